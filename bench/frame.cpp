// One headless frame of a scene of 2,000 objects, each with one trivial
// component, while 500 deferred calls wait.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/EngineInternals.h"

namespace {

// The component does next to no work of its own, so the time measured is mostly what the engine
// spends on each object.
class Spinner : public tv::Component {
  public:
    static void describe(tv::Schema<Spinner>& s) { s.op("Tick", &Spinner::Tick); }
    void update() override { angle += deltaTime() * 10.0f; }
    void Tick() { ++ticks; }
    float angle = 0;
    int ticks = 0;
};

void BM_HeadlessFrame(benchmark::State& state) {
    tv::Engine engine;
    engine.log().setSink(nullptr);
    engine.registry().add<Spinner>("Spinner");
    tv::Json objects = tv::Json::array();
    for (int i = 0; i < 2000; ++i) {
        std::string name = "O";
        name += std::to_string(i);
        // Fifty to a row: object 73 stands at (23, 0, 1) and the last, 1999, at (49, 0, 39), so no
        // two share a place.
        objects.push_back({{"name", name},
                           {"position", {i % 50, 0, i / 50}},
                           {"components", {{{"type", "Spinner"}}}}});
    }
    if (!engine.loadSceneFromJson("Bench", {{"objects", objects}})) {
        // SkipWithError only marks the run as failed; the return is what leaves the function.
        state.SkipWithError("scene did not load");
        return;
    }
    int n = 0;
    for (auto* root : engine.roots()) {
        // The test reads n before raising it, so the body sees 1 to 500 and the delays run from
        // 1,000,001 to 1,000,500.
        if (n++ >= 500) break;
        // Far in the future: they stay pending for the whole run.
        root->get<Spinner>()->invoke("Tick", 1e6f + static_cast<float>(n));
    }
    // Only this loop is timed; building the scene and queueing the calls stay outside.
    for (auto _ : state) engine.frame(1.0f / 60);
    state.counters["pending_calls"] =
        static_cast<double>(tv::EngineInternals::scheduler(engine).size());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
