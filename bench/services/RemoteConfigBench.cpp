// What reading the remote values costs at start-up: the remote-configuration document, the
// game switches and the device advert settings (the built-in ones, written as JSON).
#include <benchmark/benchmark.h>

#include "game/config/DeviceSettingsJson.h"
#include "game/config/JSONExample.h"
#include "scenes/AdsSettingsTemplate.h"
#include "services/config/RemoteConfigFile.h"

namespace {

// Adjacent literals are joined at compile time into one JSON object without line breaks. It is
// read on its own by one benchmark and embedded in a larger document by another, so it must stay a
// complete object.
const std::string kSwitches =
    R"({"StepToSkip":2,"BoundaryCount":3,"Is_SkipTutorial":true,"Is_BoundaryAd":false,"Is_OverAd":true,)"
    R"("Is_StaticAd":false,"Is_CheerLeader":true,"Is_ChangeModePopup":true,"Is_Commentary":true,"Is_English":true,)"
    R"("Is_Hindi":false})";

void BM_DeviceSettingsRead(benchmark::State& state) {
    // The JSON is written once, ahead of the loop, so only reading is timed.
    const std::string json = device_settings::Write(scenes::BuiltInDeviceSettings());
    for (auto _ : state) {
        // A new object for each iteration means every read starts from default settings and not
        // from the previous result; making and destroying it is part of the time.
        DeviceSettings settings;
        std::string error;
        benchmark::DoNotOptimize(device_settings::Read(json, settings, error));
    }
    // Total bytes read, from which the library reports throughput as well as time.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}
BENCHMARK(BM_DeviceSettingsRead);

void BM_GameSwitchesRead(benchmark::State& state) {
    for (auto _ : state) {
        // The record and both message strings are also made afresh here, so no text from an
        // earlier read piles up.
        JSONExample record;
        std::string error, warnings;
        benchmark::DoNotOptimize(JSONExample::Read(kSwitches, record, error, warnings));
    }
}
BENCHMARK(BM_GameSwitchesRead);

void BM_RemoteConfigDocumentRead(benchmark::State& state) {
    // Both settings go in as nested JSON objects, not as quoted strings: the result has the shape
    // {"values":{"Game_Settings":{...},"Device_Settings":{...},"AppOpen_OnBecomeActive":true}}.
    // The pieces carry their own commas and closing braces, so a value added here must keep them
    // balanced.
    const std::string doc = R"({"values":{"Game_Settings":)" + kSwitches + R"(,"Device_Settings":)" +
                            device_settings::Write(scenes::BuiltInDeviceSettings()) +
                            R"(,"AppOpen_OnBecomeActive":true}})";
    for (auto _ : state) {
        services::RemoteConfigDocument out;
        std::string error;
        // Reads from text already in memory, so no file access enters the figure.
        benchmark::DoNotOptimize(services::RemoteConfigDocument::ReadText(doc, out, error));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_RemoteConfigDocumentRead);

// A document of N remote values (a full 1 MiB one holds about 70,000): the time should
// grow with N, not with its square.
void BM_RemoteConfigManyKeysRead(benchmark::State& state) {
    std::string doc = R"({"values":{)";
    for (int64_t i = 0; i < state.range(0); ++i) doc += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
    doc += "}}";
    for (auto _ : state) {
        services::RemoteConfigDocument out;
        std::string error;
        benchmark::DoNotOptimize(services::RemoteConfigDocument::ReadText(doc, out, error));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RemoteConfigManyKeysRead)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

}  // namespace
