// The browser front end: the page's canvas (#canvas) with a WebGL 2
// context, its touch, mouse and key events, Web Audio, and a frame loop
// driven by the browser's animation frames (emscripten_set_main_loop_arg),
// sharing the desktop window's renderer, input bridge, mixer and frame
// (FrontEnd.h).
//
//   size       the canvas is drawn at its CSS size times the device pixel
//              ratio, capped at 2 (Module.tvPixelRatioCap; 0 for none),
//              checked every frame, so resizes and rotations follow; the UI
//              is drawn at that resolution, and the 3D view at a fraction
//              of it that drops a step when frames run late (below about
//              45 a second) and climbs back when they are on time again,
//              sparing a phone's GPU and battery (Module.tvRender says what
//              is drawn). The 1280 x 720 UI canvas is fitted and centred
//              (Viewport.h) and told the screen's safe area
//              (Module.tvSafeArea, CSS pixels from the left, top, right and
//              bottom edges, kept by the page). A resolution the game asks
//              for is recorded but not applied: a phone's screen is what
//              it is.
//   upright    a canvas taller than wide (the phone held upright, where the
//              page says "Turn your phone") tells the game it lost the
//              focus (a level pauses through its pause menu) and draws
//              nothing until it is turned back
//   touch      each touch is a finger with the browser's identifier; the
//              events are consumed (preventDefault), so the browser makes
//              no mouse events or gestures of them
//   keys       KeyA..KeyZ, Digit0..Digit9, arrows, Space, Enter, Tab,
//              Escape and F1..F12 by their engine names; the browser's back
//              key ("GoBack", "BrowserBack") is the back key, "Escape"
//   gamepads   the first pad with the browser's standard mapping is read
//              each frame (the Gamepad API) and given to the input bridge
//              by its standard names (InputBridge.h); when it goes, what
//              it held is let go
//   vibration  the game's vibrations (Haptics.h) are the browser's
//              navigator.vibrate, where there is one
//   focus      a hidden page or a window that loses the focus tells the
//              game at once (Engine::focusLost: the level pauses), as focus
//              loss does on the desktop
//   the page   Module.tvScene(name) is called as each scene loads, and
//              Module.tvEnded(status) when the run is over (quit); the
//              exported tv_page_dump(page, what) gives the scene ("scene"),
//              the store ("store") as the headless runner dumps them, the
//              run's recording so far ("recording") or the placed UI
//              ("layout", UiReport.h); Module.tvPaused(on) is called when
//              the game's clock stops or starts again; Module.tvClock is
//              the game's unscaled time in seconds after each frame
//   reports    a problem report is offered as a download
//              (torvane-report-FRAME.txt) through Module.tvDownload
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/Engine.h"
#include "platform/render/FrontEnd.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiReport.h"
#include "platform/render/WindowApp.h"
#include "platform/run/Runner.h"
#include "platform/sound/Audio.h"
#include "platform/sound/Mixer.h"
#include "platform/ui/Haptics.h"
#include "platform/ui/InputBridge.h"
#include "platform/ui/Screen.h"
#include "platform/web/WebAudio.h"

namespace tv {

namespace {

constexpr const char* kCanvas = "#canvas";

struct Page {
    Page(Engine& e, Runner& r) : engine(e), runner(r), input(r.input()) {}
    Engine& engine;
    Runner& runner;
    Renderer renderer;
    Viewport layout;
    InputBridge& input;
    Mixer mixer;
    WebAudio audio;
    double lastFrameMs = 0;
    bool focusLost = false;
    bool ended = false;
    bool upright = false;
    bool padRead = false;  // a pad was read last frame
    int drawn = 0;         // frames drawn (Module.tvFramesDrawn)
    bool paused = false;
    // The 3D view's share of the canvas's pixels (per side), and the
    // frame times it is judged by.
    double quality = 1;
    double frameSum = 0;
    int frames = 0, onTime = 0;
    std::string lastRender;
};

constexpr double kLowestQuality = 0.5, kQualityStep = 0.15;
constexpr double kLateFrameMs = 22, kOnTimeFrameMs = 18;
constexpr int kJudgedFrames = 45, kOnTimeRounds = 4;

// Lowers the 3D view's resolution a step when the last frames ran late on
// average, and raises it after several rounds on time.
void judgeFrame(Page& p, double ms, bool adaptive) {
    if (!adaptive) {
        p.quality = 1;
        return;
    }
    p.frameSum += ms;
    if (++p.frames < kJudgedFrames) return;
    const double mean = p.frameSum / p.frames;
    p.frameSum = 0;
    p.frames = 0;
    if (mean > kLateFrameMs) {
        p.quality = std::max(kLowestQuality, p.quality - kQualityStep);
        p.onTime = 0;
    } else if (mean < kOnTimeFrameMs && ++p.onTime >= kOnTimeRounds) {
        p.quality = std::min(1.0, p.quality + kQualityStep);
        p.onTime = 0;
    }
}

void refreshLayout(Page& p) {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    // clang-format off
    const double cap = EM_ASM_DOUBLE({
        return typeof Module.tvPixelRatioCap === 'number' ? Module.tvPixelRatioCap : 2;
    });
    double inset[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
        inset[i] = EM_ASM_DOUBLE({
            const a = Module.tvSafeArea;
            return a && typeof a[$0] === 'number' ? a[$0] : 0;
        }, i);
    // clang-format on
    const double device = emscripten_get_device_pixel_ratio();
    const double ratio = cap > 0 ? std::min(device, cap) : device;
    const int w = std::max(1, static_cast<int>(std::lround(cssW * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(cssH * ratio)));
    int haveW = 0, haveH = 0;
    emscripten_get_canvas_element_size(kCanvas, &haveW, &haveH);
    if (haveW != w || haveH != h) emscripten_set_canvas_element_size(kCanvas, w, h);
    p.layout.windowW = std::max(1, static_cast<int>(std::lround(cssW)));
    p.layout.windowH = std::max(1, static_cast<int>(std::lround(cssH)));
    p.layout.drawableW = w;
    p.layout.drawableH = h;
    p.layout.targetW = std::max(1, static_cast<int>(std::lround(w * p.quality)));
    p.layout.targetH = std::max(1, static_cast<int>(std::lround(h * p.quality)));
    Screen& screen = p.engine.screen();
    screen.width = p.layout.targetW;
    screen.height = p.layout.targetH;
    p.layout.placeCanvas(screen, float(inset[0]), float(inset[1]), float(inset[2]),
                         float(inset[3]));
    EmscriptenFullscreenChangeEvent fs{};
    screen.fullScreen =
        emscripten_get_fullscreen_status(&fs) == EMSCRIPTEN_RESULT_SUCCESS && fs.isFullscreen;
    const bool upright = cssH > cssW;
    if (upright && !p.upright) p.focusLost = true;  // held upright: the level pauses
    p.upright = upright;
    std::string render = std::to_string(w) + "x" + std::to_string(h) + " " +
                         std::to_string(p.layout.targetW) + "x" + std::to_string(p.layout.targetH);
    if (render != p.lastRender) {
        p.lastRender = render;
        // clang-format off
        EM_ASM({ Module.tvRender = ({ratio: $0, width: $1, height: $2, sceneWidth: $3,
                                     sceneHeight: $4, quality: $5}); },
               ratio, w, h, p.layout.targetW, p.layout.targetH, p.quality);
        // clang-format on
    }
}

// The first connected pad with the standard mapping, as the bridge's names.
void pollPad(Page& p) {
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
    static const char* kButtons[] = {
        "A", "B", "X", "Y", "LeftShoulder", "RightShoulder", nullptr, nullptr, "Back", "Start"};
    for (int i = 0, n = emscripten_get_num_gamepads(); i < n; ++i) {
        EmscriptenGamepadEvent pad{};
        if (emscripten_get_gamepad_status(i, &pad) != EMSCRIPTEN_RESULT_SUCCESS || !pad.connected ||
            std::strcmp(pad.mapping, "standard") != 0)
            continue;
        const char* axes[] = {"LeftX", "LeftY", "RightX", "RightY"};
        for (int a = 0; a < 4 && a < pad.numAxes; ++a)
            p.input.axis(axes[a], float(a % 2 ? -pad.axis[a] : pad.axis[a]));
        if (pad.numButtons > 7) {
            p.input.axis("LeftTrigger", float(pad.analogButton[6]));
            p.input.axis("RightTrigger", float(pad.analogButton[7]));
        }
        for (int b = 0; b < 10 && b < pad.numButtons; ++b)
            if (kButtons[b]) p.input.button(kButtons[b], pad.digitalButton[b]);
        p.padRead = true;
        return;
    }
    // The pad is gone (unplugged, switched off): whatever it held lets go,
    // as on the desktop, instead of its stick walking on for ever.
    if (p.padRead) {
        p.padRead = false;
        p.input.releaseAll();
    }
}

void frame(void* arg) {
    Page& p = *static_cast<Page*>(arg);
    if (p.ended) return;
    const double now = emscripten_get_now();
    const float dt = frameSeconds((now - p.lastFrameMs) / 1000.0);
    // clang-format off
    const bool adaptive = EM_ASM_INT({ return Module.tvPixelRatioCap === 0 ? 0 : 1; }) != 0;
    // clang-format on
    if (!p.upright && p.lastFrameMs > 0) judgeFrame(p, now - p.lastFrameMs, adaptive);
    p.lastFrameMs = now;
    refreshLayout(p);
    pollPad(p);
    const bool focusLost = p.focusLost;
    p.focusLost = false;
    const bool more = frontEndFrame(p.engine, p.runner, p.mixer, dt, focusLost);
    // The page's frames come at the display's rate; the work is what the
    // frame took here (the GPU's share shows up as time in the GL calls).
    p.renderer.frameDone((emscripten_get_now() - now) / 1000.0, 1.0 / 60);
    p.audio.pump();
    // clang-format off
    EM_ASM({ Module.tvClock = $0; }, p.engine.unscaledTime());
    // clang-format on
    if (const bool paused = p.engine.timeScale() <= 0; paused != p.paused) {
        p.paused = paused;
        // clang-format off
        EM_ASM({ if (Module.tvPaused) Module.tvPaused(!!$0); }, paused);
        // clang-format on
    }
    if (!more) {
        p.ended = true;
        emscripten_cancel_main_loop();
        const int status = p.runner.finish();
        EM_ASM(
            {
                if (Module.tvEnded) Module.tvEnded($0);
            },
            status);
    }
}

std::string keyName(const EmscriptenKeyboardEvent& e) {
    const std::string code = e.code;
    const std::string key = e.key;
    if (code == "Escape" || key == "GoBack" || key == "BrowserBack" || code == "BrowserBack")
        return "Escape";
    if (code.size() == 4 && code.rfind("Key", 0) == 0) return code.substr(3);
    if (code.size() == 6 && code.rfind("Digit", 0) == 0) return code.substr(5);
    if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F' &&
        std::isdigit(static_cast<unsigned char>(code[1]))) {
        int n = std::atoi(code.c_str() + 1);
        return n >= 1 && n <= 12 ? code : "";
    }
    if (code == "Space") return "Space";
    if (code == "Enter" || code == "NumpadEnter") return "Return";
    if (code == "Tab") return "Tab";
    if (code.rfind("Arrow", 0) == 0) return code.substr(5);
    return "";
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* arg) {
    Page& p = *static_cast<Page*>(arg);
    const std::string name = keyName(*e);
    if (name.empty()) return EM_FALSE;
    if (!e->repeat) p.input.key(name, type == EMSCRIPTEN_EVENT_KEYDOWN);
    // The browser keeps its function keys (reload, full screen, tools).
    const bool functionKey = name.size() >= 2 && name[0] == 'F';
    return functionKey ? EM_FALSE : EM_TRUE;
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* arg) {
    Page& p = *static_cast<Page*>(arg);
    PointerEvent::Kind kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? PointerEvent::Kind::Down
                              : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? PointerEvent::Kind::Move
                                                                   : PointerEvent::Kind::Up;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        p.input.finger(t.identifier, kind,
                       p.layout.windowToCanvas(float(t.targetX), float(t.targetY)));
    }
    return EM_TRUE;
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* arg) {
    Page& p = *static_cast<Page*>(arg);
    if (type != EMSCRIPTEN_EVENT_MOUSEMOVE && e->button != 0) return EM_FALSE;
    PointerEvent::Kind kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? PointerEvent::Kind::Down
                              : type == EMSCRIPTEN_EVENT_MOUSEUP ? PointerEvent::Kind::Up
                                                                 : PointerEvent::Kind::Move;
    p.input.mouse(kind, p.layout.windowToCanvas(float(e->targetX), float(e->targetY)));
    return EM_TRUE;
}

// Leaving the page pauses the game now, not when the player comes back:
// hidden pages get no animation frames.
void loseFocus(Page& p) {
    p.focusLost = true;
    if (!p.ended) frame(&p);
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* arg) {
    if (e->hidden) loseFocus(*static_cast<Page*>(arg));
    return EM_FALSE;
}

EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void* arg) {
    loseFocus(*static_cast<Page*>(arg));
    return EM_FALSE;
}

EM_BOOL onContextLost(int, const void*, void* arg) {
    static_cast<Page*>(arg)->engine.log().engine("window: the WebGL context was lost");
    return EM_TRUE;
}

}  // namespace

// For the page and its tests: the scene or the store as text (free() it).
extern "C" EMSCRIPTEN_KEEPALIVE char* tv_page_dump(Page* p, const char* what) {
    std::string text = std::strcmp(what, "store") == 0       ? Runner::dumpStore(p->engine)
                       : std::strcmp(what, "recording") == 0 ? p->runner.recorder().text()
                       : std::strcmp(what, "layout") == 0    ? uiReport(p->engine, p->layout)
                                                             : Runner::dumpScene(p->engine);
    char* out = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

int runWindow(Engine& engine, Runner& runner) {
    // The page lives as long as the tab: so does its front end.
    Page* page = new Page(engine, runner);
    Page& p = *page;

    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;
    attrs.minorVersion = 0;
    attrs.alpha = EM_FALSE;
    attrs.depth = EM_TRUE;
    attrs.stencil = EM_FALSE;
    attrs.antialias = EM_FALSE;
    attrs.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE gl = emscripten_webgl_create_context(kCanvas, &attrs);
    if (gl <= 0) {
        engine.log().engine("window: this browser has no WebGL 2");
        return 2;
    }
    emscripten_webgl_make_context_current(gl);
    std::string error;
    if (!startRenderer(engine, p.renderer, error)) {
        engine.log().engine("window: the renderer does not work here: " + error);
        return 2;
    }

    loadSounds(engine, p.mixer);
    if (p.audio.open(p.mixer)) {
        hookAudioDevice(engine, p.mixer, [] { return emscripten_get_now() / 1000.0; });
    } else {
        engine.log().engine("window: this browser has no Web Audio; running silently");
    }
    engine.screen().apply = nullptr;
    runner.reportWriter = [](const std::string& name, const std::string& text) -> std::string {
        // clang-format off
        const int ok = EM_ASM_INT({
            if (!Module.tvDownload) return 0;
            Module.tvDownload(UTF8ToString($0), UTF8ToString($1));
            return 1;
        }, name.c_str(), text.c_str());
        // clang-format on
        return ok ? "your downloads (" + name + ")" : std::string();
    };
    engine.haptics().device = [](float seconds, float) {
        // clang-format off
        EM_ASM({ if (navigator.vibrate) try { navigator.vibrate(Math.round($0 * 1000)); } catch (e) {} },
               seconds);
        // clang-format on
    };
    engine.renderHook = [page] {
        // Upright, the page covers the game: nothing is drawn.
        if (page->upright) return;
        page->renderer.render(page->engine, page->layout);
        // clang-format off
        EM_ASM({ Module.tvFramesDrawn = $0; }, ++page->drawn);
        // clang-format on
    };
    // The page hears of each scene as it loads (the runner adds its own
    // hook after this one).
    engine.addSceneLoadedHook([](const std::string& name) {
        // clang-format off
        EM_ASM({ if (Module.tvScene) Module.tvScene(UTF8ToString($0)); }, name.c_str());
        // clang-format on
    });

    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, page, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, page, EM_TRUE, onKey);
    emscripten_set_touchstart_callback(kCanvas, page, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(kCanvas, page, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(kCanvas, page, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, page, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(kCanvas, page, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(kCanvas, page, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(kCanvas, page, EM_TRUE, onMouse);
    emscripten_set_visibilitychange_callback(page, EM_FALSE, onVisibility);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, page, EM_FALSE, onBlur);
    emscripten_set_webglcontextlost_callback(kCanvas, page, EM_FALSE, onContextLost);

    refreshLayout(p);
    if (int rc = runner.prepare(); rc != 0) return rc;
    // clang-format off
    EM_ASM({ Module.tvPage = $0; }, page);
    // clang-format on
    p.lastFrameMs = emscripten_get_now() - 1000.0 / 60;
    emscripten_set_main_loop_arg(frame, page, 0, EM_FALSE);
    return 0;
}

}  // namespace tv
