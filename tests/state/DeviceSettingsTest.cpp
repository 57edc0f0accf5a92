// A phone player's settings: each button steps its setting, stores it under
// its own key, names it on its label and applies it at once (the control
// size and the left hand on the screen, the vibration switch, the look
// speed); a scene that starts applies what is stored, and stored values
// out of range read as the nearest allowed one.
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "platform/ui/Haptics.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Ui.h"
#include "state/DeviceSettings.h"
#include "support/Fixture.h"

namespace {

const char* kOptions = R"({"objects": [
  {"name": "Size", "components": [{"type": "Text"}]},
  {"name": "Hand", "components": [{"type": "Text"}]},
  {"name": "Look", "components": [{"type": "Text"}]},
  {"name": "Buzz", "components": [{"type": "Text"}]},
  {"name": "Logic", "components": [{"type": "DeviceSettings", "controlSizeText": "/Size",
    "handText": "/Hand", "lookText": "/Look", "vibrationText": "/Buzz"}]}]})";

struct Options : EngineFixture {
    Options() { registerComponents(registerStateComponents); }
    void open() {
        load(kOptions);
        frame();
    }
    DeviceSettings& settings() { return comp<DeviceSettings>("/Logic"); }
    std::string label(const char* path) { return comp<tv::Text>(path).text; }
};

TEST(DeviceSettings, EachButtonStepsStoresNamesAndApplies) {
    Options o;
    o.open();
    EXPECT_EQ(o.label("/Size"), "CONTROLS: NORMAL");
    EXPECT_EQ(o.label("/Hand"), "RIGHT-HANDED");
    EXPECT_EQ(o.label("/Look"), "LOOK SPEED: 100%");
    EXPECT_EQ(o.label("/Buzz"), "VIBRATION: ON");
    const char* sizes[] = {"CONTROLS: LARGE", "CONTROLS: LARGEST", "CONTROLS: NORMAL"};
    const float scales[] = {1.15f, 1.3f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        o.settings().CycleControlSize();
        EXPECT_EQ(o.label("/Size"), sizes[i]);
        EXPECT_EQ(o.engine.screen().controlScale, scales[i]);
        EXPECT_EQ(o.store().getInt("ControlSize"), (i + 1) % 3);
    }
    o.settings().ToggleLeftHanded();
    EXPECT_TRUE(o.engine.screen().mirrored);
    EXPECT_EQ(o.label("/Hand"), "LEFT-HANDED");
    EXPECT_EQ(o.store().getInt("LeftHanded"), 1);
    const int looks[] = {150, 200, 50, 75, 100};
    for (int want : looks) {
        o.settings().CycleLookSensitivity();
        EXPECT_EQ(o.store().getInt("LookSensitivity"), want);
        EXPECT_FLOAT_EQ(DeviceSettings::LookScale, want / 100.0f);
    }
    o.settings().ToggleVibration();
    EXPECT_FALSE(o.engine.haptics().enabled);
    EXPECT_EQ(o.label("/Buzz"), "VIBRATION: OFF");
    EXPECT_EQ(o.store().getInt("Vibration"), 0);
    const int before = o.engine.haptics().pulses();
    o.settings().ToggleVibration();  // switched on, it pulses once to be felt
    EXPECT_EQ(o.engine.haptics().pulses(), before + 1);
}

TEST(DeviceSettings, AStartingSceneAppliesWhatIsStoredNearestAllowed) {
    Options o;
    o.store().setInt("ControlSize", 7);
    o.store().setInt("LeftHanded", 1);
    o.store().setInt("LookSensitivity", 130);
    o.store().setInt("Vibration", 0);
    o.open();
    EXPECT_EQ(o.engine.screen().controlScale, 1.3f);
    EXPECT_TRUE(o.engine.screen().mirrored);
    EXPECT_FLOAT_EQ(DeviceSettings::LookScale, 1.5f);
    EXPECT_FALSE(o.engine.haptics().enabled);
    EXPECT_EQ(o.label("/Look"), "LOOK SPEED: 150%");
}

}  // namespace
