// The game's own window loop, frame cap on (60 per second), while the
// player holds fire in level 50 of the main level: the frame rate a player
// sees. Run it under Xvfb for the software GL figure:
//   xvfb-run -a -s "-screen 0 1280x720x24" build/rel/bench_window
// Each benchmark run plays 25 s and times the frames after the first 3 s;
// its argument is the graphics quality (1 low, 2 medium, 3 high).
//   median_fps    one over the median frame interval
//   worst300_fps  the slowest stretch of 300 frames in a row
//   p99_ms        the 99th percentile frame interval
// The label names the GL renderer. Without a display it says so and exits 0.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "combat/playerHealthbar.h"
#include "platform/core/Engine.h"
#include "platform/render/WindowApp.h"
#include "platform/run/Runner.h"
#include "platform/store/Store.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kPlaySeconds = 25;
constexpr double kSettleSeconds = 3;
constexpr std::size_t kStretch = 300;

// Notes the wall-clock time of every update, and keeps the player alive.
class FrameClock : public tv::Component {
  public:
    static void describe(tv::Schema<FrameClock>&) {}
    void update() override {
        playerHealthbar::Health = 1e9f;
        store().setInt("PlayerHealth", 1000000);
        if (stamps) stamps->push_back(Clock::now());
    }
    std::vector<Clock::time_point>* stamps = nullptr;
};

bool displayAvailable() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (d && *d) || (w && *w);
}

void BM_WindowFiring(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<Clock::time_point> stamps;
        std::string renderer;
        int status = 0;
        {
            tv::EngineOptions eo;
            eo.headless = false;
            if (const char* env = std::getenv("TORVANE_CONTENT"); env && *env) eo.contentDir = env;
            tv::Engine engine(eo);
            engine.log().setSink([&](std::string_view line) {
                if (renderer.empty() && line.starts_with("engine: window: "))
                    renderer = line.substr(16);
            });
            registerGameComponents(engine.registry());
            engine.registry().add<FrameClock>("FrameClock");
            engine.setStore(tv::makeMemoryStore());
            engine.onSceneLoaded = [&](const std::string&) {
                engine.createObject("FrameClock").add<FrameClock>()->stamps = &stamps;
            };
            std::string script =
                (std::filesystem::temp_directory_path() / "torvane-bench-window.txt");
            if (FILE* f = std::fopen(script.c_str(), "w")) {
                std::fputs("1.0 down FireBtn\n", f);
                std::fclose(f);
            }
            tv::RunOptions ro;
            ro.headless = false;
            ro.fps = 60;
            ro.seconds = kPlaySeconds;
            ro.scene = "MainLevel";
            ro.sets = {{"CurrentLevel", "50"},
                       {"TotalLevelsUnlocked", "50"},
                       {"GraphicsQuality", std::to_string(state.range(0))}};
            ro.scriptFile = script;
            tv::Runner runner(engine, ro);  // no openStore: the engine's memory store
            status = tv::runWindow(engine, runner);
            std::remove(script.c_str());
        }
        if (status != 0) {
            state.SkipWithError("the window run failed");
            return;
        }
        std::vector<double> gaps;
        Clock::time_point settle =
            stamps.empty() ? Clock::time_point{}
                           : stamps.front() + std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(kSettleSeconds));
        std::vector<Clock::time_point> kept;
        for (auto t : stamps)
            if (t >= settle) kept.push_back(t);
        for (std::size_t i = 1; i < kept.size(); ++i)
            gaps.push_back(std::chrono::duration<double>(kept[i] - kept[i - 1]).count());
        if (gaps.size() < kStretch) {
            state.SkipWithError("too few frames");
            return;
        }
        double worst = 1e9;
        for (std::size_t i = 0; i + kStretch < kept.size(); ++i)
            worst = std::min(
                worst, double(kStretch) /
                           std::chrono::duration<double>(kept[i + kStretch] - kept[i]).count());
        std::vector<double> sorted = gaps;
        std::sort(sorted.begin(), sorted.end());
        state.counters["median_fps"] = 1 / sorted[sorted.size() / 2];
        state.counters["worst300_fps"] = worst;
        state.counters["p99_ms"] = 1000 * sorted[sorted.size() * 99 / 100];
        state.counters["frames"] = double(gaps.size());
        state.SetLabel(renderer);
    }
}
BENCHMARK(BM_WindowFiring)
    ->DenseRange(1, 3)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(2)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (!displayAvailable()) {
        std::printf(
            "bench_window: no display; run it under xvfb-run -a -s \"-screen 0 1280x720x24\". "
            "Skipped.\n");
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
