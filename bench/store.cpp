// A save: one key written to the file store, durable when the call returns.
// Measured in a folder on a real disk (TORVANE_BENCH_DISK, default /var/tmp)
// and on tmpfs (/dev/shm), where a sync costs nothing and only the store's
// own work is left. Medians: --benchmark_repetitions=5
// --benchmark_report_aggregates_only=true. Syncs per write are counted
// outside, by hand:
//   strace -f -c -e trace=fdatasync,fsync bench_store --benchmark_filter=Disk
// divided by the iterations the run printed (the 60 setup writes are in the
// count too).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/Store.h"

namespace {

namespace fs = std::filesystem;

std::string benchFolder(const char* base) {
    return (fs::path(base) / ("torvane-store-bench-" + std::to_string(getpid()))).string();
}

void saveKeys(benchmark::State& state, const std::string& base) {
    const std::string folder = benchFolder(base.c_str());
    std::error_code ec;
    fs::remove_all(folder, ec);
    tv::Log log;
    log.setSink(nullptr);
    {
        auto store = tv::openFileStore(folder + "/prefs.sqlite", log);
        // A store about the size of a played game's: fifty levels' keys.
        for (int i = 0; i < 60; ++i) store->setInt("Level" + std::to_string(i), i);
        std::int32_t n = 0;
        for (auto _ : state) {
            store->setInt("TotalLevelsUnlocked", ++n);
        }
        if (store->getInt("TotalLevelsUnlocked") != n) state.SkipWithError("write lost");
    }
    state.SetItemsProcessed(state.iterations());
    fs::remove_all(folder, ec);
}

void BM_SaveKeyDisk(benchmark::State& state) {
    const char* disk = std::getenv("TORVANE_BENCH_DISK");
    saveKeys(state, disk && *disk ? disk : "/var/tmp");
}
BENCHMARK(BM_SaveKeyDisk)->Unit(benchmark::kMicrosecond);

void BM_SaveKeyTmpfs(benchmark::State& state) {
    saveKeys(state, "/dev/shm");
}
BENCHMARK(BM_SaveKeyTmpfs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
