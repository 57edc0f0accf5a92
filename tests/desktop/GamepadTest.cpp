// A gamepad plays the level: a virtual pad, plugged in through SDL's
// virtual joystick, goes through the desktop's pad code (SdlPads) and the
// input bridge into the game, which turns its buttons into the forms, its
// right trigger into fire and its left stick into movement; using it hides
// the on-screen controls, and a finger brings them back. The game's
// vibrations reach the pad's rumble and the count of pulses.
#include <SDL.h>
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/desktop/SdlPads.h"
#include "platform/ui/InputBridge.h"
#include "platform/ui/Haptics.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"
#include "support/Fixture.h"

namespace {

struct PadLevel : EngineFixture {
    PadLevel() : EngineFixture(options()), bridge(engine) {
        registerComponents(registerGameComponents);
        store().setInt("Loaded", 3);
        store().setInt("CurrentLevel", 1);
        std::vector<std::string> errors;
        EXPECT_TRUE(engine.loadSceneNow("MainLevel", &errors));
        for (auto& e : errors) ADD_FAILURE() << e;
        frame();
    }
    ~PadLevel() {
        if (joystick >= 0) SDL_JoystickDetachVirtual(joystick);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    static tv::EngineOptions options() {
        tv::EngineOptions o;
        o.contentDir = TORVANE_SOURCE_DIR "/content";
        return o;
    }
    // A standard pad: six axes, fifteen buttons.
    bool plugIn() {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        joystick = SDL_JoystickAttachVirtualEx(&desc);
        if (joystick < 0) return false;
        stick = SDL_JoystickOpen(joystick);
        pads.openAll();
        pump();
        return stick && pads.count() == 1;
    }
    // SDL's events to the pad code, then frames for the game.
    void pump(int n = 1) {
        for (int i = 0; i < n; ++i) {
            SDL_JoystickUpdate();
            SDL_Event e;
            while (SDL_PollEvent(&e)) pads.handle(e, bridge);
            bridge.flush();
            frame();
        }
    }
    void press(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(stick, b, down ? 1 : 0);
        pump();
    }
    void axis(SDL_GameControllerAxis a, Sint16 v) {
        SDL_JoystickSetVirtualAxis(stick, a, v);
        pump();
    }
    bool active(const std::string& path) { return obj(path).activeInHierarchy(); }

    tv::InputBridge bridge;
    tv::SdlPads pads;
    int joystick = -1;
    SDL_Joystick* stick = nullptr;
};

TEST(Gamepad, DrivesEveryFormFiresAndMoves) {
    PadLevel level;
    if (!level.plugIn()) GTEST_SKIP() << "no virtual joystick here: " << SDL_GetError();
    struct Step {
        SDL_GameControllerButton button;
        const char* form;
    };
    const Step steps[] = {{SDL_CONTROLLER_BUTTON_Y, "/Player/Bus"},
                          {SDL_CONTROLLER_BUTTON_B, "/Player/Aircroftcontroller"},
                          {SDL_CONTROLLER_BUTTON_X, "/Player/WalkingRobot"}};
    for (const Step& s : steps) {
        const int before = level.engine.haptics().pulses();
        level.press(s.button, true);
        level.press(s.button, false);
        level.pump(240);  // the transformation plays out
        EXPECT_TRUE(level.active(s.form)) << s.form;
        EXPECT_GT(level.engine.haptics().pulses(), before) << "no vibration for " << s.form;
    }
    EXPECT_TRUE(level.engine.screen().touchControlsHidden);

    // The right trigger holds fire; the left stick walks the robot.
    const tv::Vec3 start = level.obj("/Player/WalkingRobot").position();
    level.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    level.axis(SDL_CONTROLLER_AXIS_LEFTY, -32767);  // forward: SDL's y points down
    level.pump(30);
    EXPECT_FALSE(level.engine.findAllWithTag("PlayerBullet").empty());
    EXPECT_EQ(level.input().axis("Vertical"), 1.0f);
    level.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    level.axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    const tv::Vec3 moved = level.obj("/Player/WalkingRobot").position();
    EXPECT_GT(glm::length(tv::Vec2(moved.x - start.x, moved.z - start.z)), 0.5f);
    EXPECT_EQ(level.input().axis("Vertical"), 0.0f);

    // Start pauses through the pause menu; a finger brings the controls back.
    level.press(SDL_CONTROLLER_BUTTON_START, true);
    level.press(SDL_CONTROLLER_BUTTON_START, false);
    EXPECT_EQ(level.engine.timeScale(), 0.0f);
    level.bridge.finger(7, tv::PointerEvent::Kind::Down, {640, 360});
    EXPECT_FALSE(level.engine.screen().touchControlsHidden);
}

TEST(Gamepad, VibrationSwitchedOffIsNotFelt) {
    tv::Haptics h;
    int felt = 0;
    h.device = [&](float, float) { ++felt; };
    h.pulse(0.05f);
    h.enabled = false;
    h.pulse(0.05f);
    EXPECT_EQ(felt, 1);
    EXPECT_EQ(h.pulses(), 1);
}

}  // namespace
