// The window front end's main loop:
//   open the window (exit status 2 without a display), the renderer and
//   the sound; runner.prepare(); then each frame:
//     SDL events -> the engine's input; the front end's frame
//     (FrontEnd.h) with the real frame time, at most 0.1 s, which renders
//     through the engine's render hook; present; unless presenting waits
//     for the display, wait for the frame's deadline (FramePacer.h);
//   then the screenshot (--screenshot) and runner.finish().
//
// Screen: the render resolution is the window's surface size until the
// game asks for one (Screen::setResolution, as the stored "Resolution"
// does); from then on the game renders at that size, scaled into the
// window. The request is recorded, but the window stays a window: full
// screen only with --fullscreen or F11.
//
// Losing the focus lifts every finger, key and held button, and tells the
// game (Component::onFocusLost; the pause menu pauses).
//
// With --replay the window shows the recording instead of taking input,
// with a time bar to pause and jump (ReplayControls.h).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/desktop/GameWindow.h"
#include "platform/desktop/ReplayControls.h"
#include "platform/desktop/Screenshot.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/render/FramePacer.h"
#include "platform/render/FrontEnd.h"
#include "platform/render/Gl.h"
#include "platform/render/Renderer.h"
#include "platform/render/WindowApp.h"
#include "platform/run/Runner.h"
#include "platform/sound/Audio.h"
#include "platform/sound/Mixer.h"
#include "platform/ui/InputBridge.h"
#include "platform/ui/Screen.h"

namespace tv {

namespace {

constexpr float kLongestFrame = 0.1f;

// Undoes what the front end hooked into the engine, which outlives it.
struct EngineHooks {
    Engine& engine;
    ~EngineHooks() {
        engine.renderHook = nullptr;
        engine.audio().device = nullptr;
        engine.screen().apply = nullptr;
    }
};

}  // namespace

int runWindow(Engine& engine, Runner& runner) {
    const RunOptions& opt = runner.options();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        std::cerr << "torvane: cannot start SDL: " << SDL_GetError() << "\n";
        return 2;
    }
    struct SdlQuit {
        ~SdlQuit() { SDL_Quit(); }
    } sdlQuit;

    GameWindow window;
    WindowOptions wo;
    wo.fullscreen = opt.fullscreen;
    std::string error;
    bool noDisplay = false;
    if (!window.open(wo, error, noDisplay)) {
        if (noDisplay)
            std::cerr << "torvane: no display to open a window on; run it on a desktop, under "
                         "xvfb-run (xvfb-run -a -s \"-screen 0 1280x720x24\" torvane), or with "
                         "--headless\n";
        else
            std::cerr << "torvane: " << error << "\n";
        return 2;
    }
    Renderer renderer;
    struct ReleaseGl {
        Renderer& r;
        ~ReleaseGl() { r.release(); }
    } releaseGl{renderer};
    if (!renderer.init(engine.log(), error)) {
        std::cerr << "torvane: the renderer does not work here: " << error << "\n";
        return 2;
    }
    engine.log().engine("window: " + gl::describeDriver());

    EngineHooks hooks{engine};
    Mixer mixer;
    SdlAudio audio;
    mixer.load(engine.audio().bank());
    if (audio.open(mixer, error)) {
        engine.audio().device = [&mixer](std::string_view sound, float volume) {
            mixer.setVolume(volume);
            mixer.play(sound, SDL_GetTicks64() / 1000.0);
        };
    } else {
        engine.log().engine("window: no audio device (" + error + "); running silently");
    }

    Screen& screen = engine.screen();
    Viewport layout;
    bool resolutionAsked = false;
    auto refreshLayout = [&] {
        window.windowSize(layout.windowW, layout.windowH);
        window.drawableSize(layout.drawableW, layout.drawableH);
        // A minimised window has no surface: the game keeps its last size.
        if (!resolutionAsked && layout.drawableW > 0 && layout.drawableH > 0) {
            screen.width = layout.drawableW;
            screen.height = layout.drawableH;
        }
        screen.fullScreen = window.fullscreen();
        layout.targetW = screen.width;
        layout.targetH = screen.height;
    };
    screen.apply = [&](int w, int h, bool) {
        if (w < 16 || h < 16 || w > 8192 || h > 8192) {
            engine.log().engine("window: resolution " + std::to_string(w) + " x " +
                                std::to_string(h) + " refused");
            return;
        }
        resolutionAsked = true;
        screen.width = w;
        screen.height = h;
        layout.targetW = w;
        layout.targetH = h;
    };
    refreshLayout();
    engine.renderHook = [&] { renderer.render(engine, layout); };

    InputBridge& input = runner.input();
    if (int rc = runner.prepare(); rc != 0) return rc;
    ReplayControls replay(engine, runner);
    if (runner.replaying() && opt.replayStartFrame > 0) replay.seek(opt.replayStartFrame);

    using Clock = FramePacer::Clock;
    const float fps = opt.fps > 0 ? opt.fps : 60;
    FramePacer pacer(fps);
    auto frameStart = Clock::now();
    pacer.start(frameStart);
    float dt = 1.0f / fps;
    bool replayEnded = false;
    for (bool first = true;; first = false) {
        if (!first) {
            auto now = Clock::now();
            dt = std::clamp(std::chrono::duration<float>(now - frameStart).count(), 0.0f,
                            kLongestFrame);
            frameStart = now;
        }
        SDL_Event e;
        InputBridge::Events ev;
        while (SDL_PollEvent(&e))
            if (!runner.replaying() || !replay.handle(e, layout)) input.handle(e, layout, ev);
        if (ev.quit || replay.restartAt() >= 0) break;
        if (ev.toggleFullscreen) window.setFullscreen(!window.fullscreen());
        refreshLayout();
        bool more = true;
        if (replay.paused() || replayEnded)
            renderer.render(engine, layout);
        else
            more = frontEndFrame(engine, runner, mixer, dt, ev.focusLost && !runner.replaying());
        if (runner.replaying()) {
            // The last frame stays on show until the window is closed.
            if (!more && runner.replayDone()) {
                more = true;
                replayEnded = true;
            }
            replay.draw(layout, window);
        }
        window.present();
        if (!more) break;
        if (!window.vsync()) std::this_thread::sleep_until(pacer.next(Clock::now()));
    }

    int status = 0;
    if (!opt.screenshotFile.empty()) {
        // Draw the final state once more: the back buffer is undefined
        // after a swap, and the run may have ended before a frame.
        refreshLayout();
        renderer.render(engine, layout);
        if (runner.replaying()) replay.draw(layout, window);
        std::vector<std::uint8_t> rgb;
        if (!renderer.readPixels(layout.drawableW, layout.drawableH, rgb) ||
            !writePng(opt.screenshotFile, layout.drawableW, layout.drawableH, rgb)) {
            std::cerr << "torvane: cannot write screenshot " << opt.screenshotFile << "\n";
            status = 2;
        }
    }
    runner.restartAt = replay.restartAt();
    int rc = runner.finish();
    return status != 0 ? status : rc;
}

}  // namespace tv
