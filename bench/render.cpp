// The renderer's worst case: bench/content/scenes/RenderBench.json (100
// vehicles of eight parts, 240 bullets, 10 looping explosions, a full HUD)
// drawn at 1280 x 720 in a real window, and presented. Run it under Xvfb for
// the software GL figure:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench_render
// A scene of the game instead: TORVANE_CONTENT=content TORVANE_BENCH_SCENE=MainLevel.
// "fps" is frames per second of wall-clock time; the label names the GL
// renderer. Without a display it says so and exits 0.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "GameComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/desktop/GameWindow.h"
#include "platform/render/Gl.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Screen.h"

namespace {

tv::GameWindow* gWindow = nullptr;
tv::Renderer* gRenderer = nullptr;

struct BenchScene {
    tv::Engine engine{contentOptions()};
    tv::Viewport layout;
    bool loaded = false;
    static tv::EngineOptions contentOptions() {
        tv::EngineOptions o;
        o.contentDir = TORVANE_BENCH_CONTENT;
        if (const char* env = std::getenv("TORVANE_CONTENT"); env && *env) o.contentDir = env;
        return o;
    }
    BenchScene() {
        engine.log().setSink(nullptr);
        registerGameComponents(engine.registry());
        gWindow->windowSize(layout.windowW, layout.windowH);
        gWindow->drawableSize(layout.drawableW, layout.drawableH);
        layout.targetW = engine.screen().width = layout.drawableW;
        layout.targetH = engine.screen().height = layout.drawableH;
        const char* scene = std::getenv("TORVANE_BENCH_SCENE");
        loaded = engine.loadSceneNow(scene && *scene ? scene : "RenderBench");
    }
};

void finishFrame() {
    gWindow->present();
    glFinish();
}

// A whole frame: the engine's frame (effects advance) with its rendering.
void BM_GameFrame(benchmark::State& state) {
    BenchScene s;
    if (!s.loaded) {
        state.SkipWithError("RenderBench did not load");
        return;
    }
    s.engine.renderHook = [&] { gRenderer->render(s.engine, s.layout); };
    for (auto _ : state) {
        s.engine.frame(1.0f / 60);
        finishFrame();
    }
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["models"] = double(gRenderer->scene().batch().modelCount());
    state.counters["sprites"] = double(gRenderer->scene().batch().sprites().size());
    state.counters["triangles"] = double(gRenderer->scene().triangles());
    state.SetLabel(tv::gl::describeDriver());
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// Rendering alone, the scene standing still.
void BM_RenderOnly(benchmark::State& state) {
    BenchScene s;
    if (!s.loaded) {
        state.SkipWithError("RenderBench did not load");
        return;
    }
    s.engine.frame(1.0f / 60);
    for (auto _ : state) {
        gRenderer->render(s.engine, s.layout);
        finishFrame();
    }
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The floor: a cleared frame presented, nothing drawn.
void BM_PresentOnly(benchmark::State& state) {
    for (auto _ : state) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        finishFrame();
    }
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PresentOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
    tv::GameWindow window;
    tv::WindowOptions options;
    options.resizable = false;
    options.title = "Torvane render benchmark";
    std::string error;
    bool noDisplay = false;
    if (!window.open(options, error, noDisplay)) {
        std::printf(
            "bench_render: cannot open a window (%s); run it on a display or under "
            "xvfb-run -a -s \"-screen 0 1280x720x24\". Skipped.\n",
            error.c_str());
        return 0;
    }
    tv::Log log;
    log.setSink(nullptr);
    tv::Renderer renderer;
    if (!renderer.init(log, error)) {
        std::printf("bench_render: the renderer does not start: %s\n", error.c_str());
        return 1;
    }
    gWindow = &window;
    gRenderer = &renderer;
    std::printf("GL renderer: %s\n", tv::gl::describeDriver().c_str());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    renderer.release();
    return 0;
}
