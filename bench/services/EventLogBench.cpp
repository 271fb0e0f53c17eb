// An analytics event sent through the facade to the durable event log on disk: what a
// screen pays for each report, every one committed before the call returns.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/save/MemoryPrefStore.h"
#include "engine/save/PlayerPrefs.h"
#include "game/analytics/AnalyticsManager.h"
#include "services/analytics/LocalAnalytics.h"

namespace {

std::string FreshDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cricket-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern : "/tmp";
}

void BM_AnalyticsEventToLog(benchmark::State& state) {
    const std::string dir = FreshDir();
    {
        engine::MemoryPrefStore prefs;
        engine::PlayerPrefs::Use(&prefs);
        engine::World world;
        services::LocalAnalytics local(dir + "/prefs.events.db");
        services::Analytics::Use(&local, &local);
        AnalyticsManager& analytics = *AnalyticsManager::Instance();
        for (auto _ : state) analytics.ButtonClicked("StoreButton_MainMenu");
        state.SetItemsProcessed(state.iterations());
        services::Analytics::Use(nullptr, nullptr);
        engine::PlayerPrefs::Use(nullptr);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AnalyticsEventToLog);

}  // namespace
