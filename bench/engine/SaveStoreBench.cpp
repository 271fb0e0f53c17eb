// Sustained writes and explicit saves of the real save store.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/save/SqlitePrefStore.h"

namespace {

// mkdtemp overwrites the six X's inside `pattern`, so it needs the string's writable buffer, and
// on success `pattern` itself holds the new directory's path.
std::string FreshDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cricket-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern : "/tmp";
}

void BM_PrefWrite(benchmark::State& state) {
    const std::string dir = FreshDir();
    {
        // The inner block destroys the store before its directory is removed.
        engine::SqlitePrefStore store(dir + "/prefs.db");
        int32_t coins = 0;
        // The counter gives each write a value different from the last, so no iteration sets what
        // is already there.
        for (auto _ : state) store.SetInt("TotalCash", ++coins);
        state.SetItemsProcessed(state.iterations());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefWrite);

void BM_PrefSave(benchmark::State& state) {
    const std::string dir = FreshDir();
    {
        engine::SqlitePrefStore store(dir + "/prefs.db");
        int32_t n = 0;
        for (auto _ : state) {
            // A new value before each Save gives it a change to store; the measured time covers
            // both calls.
            store.SetInt("TimeSpend", ++n);
            store.Save();
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefSave)->Unit(benchmark::kMicrosecond);

void BM_PrefRead(benchmark::State& state) {
    const std::string dir = FreshDir();
    {
        engine::SqlitePrefStore store(dir + "/prefs.db");
        store.SetInt("SoundManager", 1);
        // DoNotOptimize uses the result, so the compiler cannot drop the read. The key is set
        // beforehand, so the lookup finds a value and does not fall back to 0.
        for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("SoundManager", 0));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefRead);

}  // namespace
