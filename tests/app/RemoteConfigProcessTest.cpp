// The remote configuration as the real game takes it at start-up: the switches of
// tests/data/remote-config.json bring the over-completed popup after the sixth ball and
// the tutorial's skip button at its set step; without them neither shows; a document in
// the configuration folder is read too; bad device settings cost one log line, not the adverts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/engine/save/TempDir.h"
#include "tests/support/ProcessRun.h"

namespace {

using Json = nlohmann::json;

// Runs the built game as a separate process for each scenario and judges it from outside, by its
// exit code, its log and the event trace it writes. A test launches through Cricket, checks the
// exit code, then loads the trace with Trace and questions it with Find and Count. Trace positions
// stand for time, so comparing two indexes proves which event came first. All runs of a test share
// one temporary folder, so a second run needs a trace name of its own.
std::string Data(const std::string& name) {
    return ((std::filesystem::path(CRICKET_SOURCE_DIR) / "tests") / "data" / name).string();
}

class RemoteConfigProcess : public ::testing::Test {
protected:
    testing_support::ProcessResult Cricket(const std::string& args) {
        // A configuration folder of the test's own, so no document of the machine's is read.
        return testing_support::RunCricket(dir.Path().string(), args,
                                           "SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME='" + Config() + "'");
    }
    // Only names the folder and doesn't create it, so a run finds no document there unless the
    // test puts one in first.
    std::string Config() const { return (dir.Path() / "config").string(); }
    // Expects one JSON value per line. A cut-off or blank line makes parse throw, which fails the
    // test instead of passing over a damaged trace.
    std::vector<Json> Trace(const std::string& name) const {
        std::vector<Json> lines;
        std::istringstream in(testing_support::ReadText(dir.File(name)));
        for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
        return lines;
    }
    // Position of the first line with these fields, or -1.
    static int Find(const std::vector<Json>& trace, const Json& fields) {
        for (size_t i = 0; i < trace.size(); ++i) {
            bool all = true;
            // A line may have more fields than asked for, but each value is compared whole, nested
            // objects included. contains must come first: reading an absent key of a const object
            // is undefined in nlohmann::json.
            for (auto& [k, v] : fields.items()) all = all && trace[i].contains(k) && trace[i][k] == v;
            if (all) return static_cast<int>(i);
        }
        return -1;
    }
    // Uses the same matching rule as Find but goes through the whole trace, so a test can demand
    // exactly one event or none.
    static int Count(const std::vector<Json>& trace, const Json& fields) {
        int n = 0;
        for (const Json& line : trace) {
            bool all = true;
            for (auto& [k, v] : fields.items()) all = all && line.contains(k) && line[k] == v;
            n += all;
        }
        return n;
    }
    // The fixed seed keeps runs comparable, and eight balls carry the innings past the sixth, so
    // there is a seventh delivery for the popup to come before.
    std::string Innings(const std::string& trace, const std::string& extra) {
        return "--headless --bot 0.9 --seed 1 --balls 8 --fast --trace " + dir.File(trace) + " " + extra;
    }

    testing_support::TempDir dir;
};

const Json kPopup = {{"ev", "screen"}, {"id", 25}, {"shown", true}};

TEST_F(RemoteConfigProcess, TheOverBreakSwitchOpensThePopupAfterTheSixthBall) {
    auto r = Cricket(Innings("on.jsonl", "--remote-config " + Data("remote-config.json")));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto on = Trace("on.jsonl");
    EXPECT_GE(Find(on, {{"ev", "config"}, {"op", "fetch"}}), 0);
    const int sixth = Find(on, {{"ev", "delivery"}, {"ball", 6}});
    const int seventh = Find(on, {{"ev", "delivery"}, {"ball", 7}});
    const int popup = Find(on, kPopup);
    ASSERT_GE(sixth, 0);
    ASSERT_GE(seventh, 0) << "the innings goes on after the popup";
    // Also fails if the popup never showed: popup is then -1, while sixth is known to be at least
    // 0.
    EXPECT_LT(sixth, popup);
    EXPECT_LT(popup, seventh);
    EXPECT_EQ(Count(on, kPopup), 1);

    // Nothing names a document here and the configuration folder was never made, so the fetch has
    // nothing to read.
    r = Cricket(Innings("off.jsonl", ""));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto off = Trace("off.jsonl");
    EXPECT_EQ(Count(off, kPopup), 0) << "no remote switches: no popup";
    EXPECT_GE(Find(off, {{"ev", "config"}, {"op", "failed"}, {"reason", "error"}}), 0) << "no document: a failed fetch";
    EXPECT_GE(Find(off, {{"ev", "ad"}, {"kind", "sdk"}, {"op", "initialized"}}), 0) << "and the adverts start";
}

TEST_F(RemoteConfigProcess, TheSkipButtonShowsAtTheSetStepOfTheTutorial) {
    const std::string script = " --script " + Data("skip-tutorial.txt");
    // The two runs use different stores, S and T, so tutorial progress saved by the first can't
    // change what the second meets.
    auto r = Cricket("--headless --fast --bot 0.8 --store " + dir.File("S") + " --trace " + dir.File("on.jsonl") +
                     " --remote-config " + Data("remote-config.json") + script);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto on = Trace("on.jsonl");
    const int sliderDone = Find(on, {{"ev", "tutorial"}, {"step", 1}});
    const int started = Find(on, {{"ev", "analytics"}, {"name", "Tutorial_Playing"}});
    // The inner braces build an object, so params must equal exactly this one pair; a line with
    // further parameters would not match.
    const int pressed = Find(on, {{"ev", "analytics"}, {"params", {{"Tutorial_State", "SkipButtonPressed"}}}});
    ASSERT_GE(sliderDone, 0);
    ASSERT_GE(pressed, 0);
    EXPECT_LT(started, sliderDone) << "the tutorial started first";
    EXPECT_LT(sliderDone, pressed) << "the button comes with the slider step (StepToSkip 2), not before";

    r = Cricket("--headless --fast --bot 0.8 --store " + dir.File("T") + script);
    EXPECT_EQ(r.exitCode, 3) << "without the switch there is no skip button: " << r.output;
}

TEST_F(RemoteConfigProcess, TheConfigurationFoldersDocumentIsRead) {
    // Creates both levels at once; copy_file throws if its target folder is missing.
    std::filesystem::create_directories(Config() + "/cricket");
    std::filesystem::copy_file(Data("remote-config.json"), Config() + "/cricket/remote-config.json");
    const auto r = Cricket(Innings("t.jsonl", ""));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto trace = Trace("t.jsonl");
    EXPECT_GE(Find(trace, {{"ev", "config"}, {"op", "fetch"}, {"values", 2}}), 0);
    EXPECT_EQ(Count(trace, kPopup), 1);
}

TEST_F(RemoteConfigProcess, AnUnreadableDocumentIsAFailedFetchAndPlayGoesOn) {
    const std::string bad = dir.File("bad.json");
    // The text stops before the outermost brace closes. Its switch is on, yet the popup count
    // below must be 0, so nothing from the readable part may take effect. The temporary stream
    // closes at the end of this statement, which puts the text on disk before the game starts.
    std::ofstream(bad) << R"({"values": {"Game_Settings": {"Is_OverAd": true}},)";
    const auto r = Cricket(Innings("t.jsonl", "--remote-config " + bad));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto trace = Trace("t.jsonl");
    EXPECT_GE(Find(trace, {{"ev", "config"}, {"op", "failed"}, {"reason", "error"}}), 0);
    EXPECT_EQ(Count(trace, kPopup), 0);
    // Ball 8 is the last one asked for, so finding it shows the innings ran to its end.
    EXPECT_GE(Find(trace, {{"ev", "delivery"}, {"ball", 8}}), 0);
    EXPECT_NE(r.output.find("Remote configuration not read: " + bad), std::string::npos) << r.output;
}

TEST_F(RemoteConfigProcess, MalformedDeviceSettingsLogOneLineAndTheAdvertsStillStart) {
    const auto r = Cricket(Innings("t.jsonl", "--remote-config " + Data("remote-config-bad-device-settings.json")));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    size_t lines = 0;
    // Each search resumes one character after the previous match, so repeats are counted even when
    // they share a line.
    for (size_t at = r.output.find("Device advert settings not read"); at != std::string::npos;
         at = r.output.find("Device advert settings not read", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << r.output;
    EXPECT_NE(r.output.find("\"Android_99\" is not an operating system"), std::string::npos);
    const auto trace = Trace("t.jsonl");
    EXPECT_GE(Find(trace, {{"ev", "ad"}, {"kind", "sdk"}, {"op", "initialized"}}), 0);
    EXPECT_GE(Find(trace, {{"ev", "ad"}, {"kind", "interstitial"}, {"op", "loaded"}}), 0);
}

}  // namespace
