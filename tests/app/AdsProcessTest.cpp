// `cricket --script` on a new save whose player is past the first-run tutorial (a fresh
// one opens on the tutorial, with no objective screen) watching the objective screen's
// free-bat advert, with the house adverts as --ads-config has them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/save/TempDir.h"
#include "tests/support/ProcessRun.h"

namespace {

using testing_support::ProcessResult;

// The main menu's beat-your-best tile leads into an innings.
#define INTO_AN_INNINGS "until-screen 0 20\nclick BeatYourBestButton\n"

// The literals join into one script, so each step has to bring its own line end.
constexpr const char* kFreeBatScript = INTO_AN_INNINGS
    "until-screen 16 20\n"
    "wait 1\n"
    "click WATCH AD\n"
    "ad-watch\n";

// Each test has its own folder, where Run leaves the script, the advert config, the save and the
// trace. The other helpers read those files, so Run has to come first.
class AdsProcess : public ::testing::Test {
public:
    // Starts the game twice on one store: first to mark the tutorial as done, then to play the
    // script. Only the second result is returned. An empty config leaves --ads-config off the
    // command line.
    ProcessResult Run(const std::string& script, const std::string& config) {
        testing_support::WriteBytes(dir.File("script.txt"), script);
        std::string more;
        if (!config.empty()) {
            testing_support::WriteBytes(dir.File("ads.json"), config);
            more = " --ads-config " + dir.File("ads.json");
        }
        const ProcessResult past = testing_support::RunCricket(
            dir.Path().string(), "--store " + dir.File("S") + " --prefs-set TutorialManager int 5");
        // ASSERT_EQ cannot be used in a function that returns a value, so a failed preparation is
        // recorded and the script still runs.
        EXPECT_EQ(past.exitCode, 0) << past.output;
        return testing_support::RunCricket(dir.Path().string(),
                                           "--headless --fast --store " + dir.File("S") + " --script " +
                                               dir.File("script.txt") + " --trace " + dir.File("trace.jsonl") + more,
                                           "SDL_AUDIODRIVER=dummy");
    }
    // "op" of every rewarded advert event, and the retry delays.
    std::vector<std::string> RewardedOps(std::vector<int>* delays = nullptr) const {
        std::vector<std::string> ops;
        std::istringstream lines(testing_support::ReadText(dir.File("trace.jsonl")));
        for (std::string line; std::getline(lines, line);) {
            auto j = nlohmann::json::parse(line);
            // On this non-const object operator[] adds a null for a missing key, so a line without
            // a kind is skipped instead of failing.
            if (j["ev"] != "ad" || j["kind"] != "rewarded") continue;
            ops.push_back(j["op"]);
            if (delays && j["op"] == "retry") delays->push_back(j["delay"]);
        }
        return ops;
    }
    std::string Prefs() {
        return testing_support::RunCricket(dir.Path().string(), "--store " + dir.File("S") + " --prefs-dump").output;
    }
    // Searches the dump as text: a value of 1 has to turn up after the key and before the brace
    // that closes its entry. When no such value follows, find gives npos, which is less than
    // nothing, so the answer is false.
    bool HasBat1() {
        const std::string dump = Prefs();
        const size_t at = dump.find("\"Bat1\"");
        return at != std::string::npos && dump.find("\"value\": 1", at) < dump.find('}', at);
    }

protected:
    testing_support::TempDir dir;
};

// Other ops may lie between the wanted ones. With ops load, retry, loaded and wanted load, loaded,
// i goes 1, 1, 2 and the answer is true.
bool InOrder(const std::vector<std::string>& ops, const std::vector<std::string>& wanted) {
    size_t i = 0;
    for (const std::string& op : ops)
        if (i < wanted.size() && op == wanted[i]) ++i;
    return i == wanted.size();
}

TEST_F(AdsProcess, AWatchedFreeBatAdvertPaysTheBat) {
    const ProcessResult r = Run(kFreeBatScript, "");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(InOrder(RewardedOps(), {"load", "loaded", "show", "displayed", "reward", "hidden"}));
    EXPECT_TRUE(HasBat1()) << Prefs();
    EXPECT_EQ(r.output.find("house-rewarded"), std::string::npos) << "unit ids are never logged";
    EXPECT_EQ(r.output.find("house-sdk-key"), std::string::npos);
}

TEST_F(AdsProcess, AnAdvertClosedBeforeItsRewardPointPaysNothing) {
    const ProcessResult r = Run(kFreeBatScript, R"({"units":{"rewarded":{"close_at":3}}})");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto ops = RewardedOps();
    EXPECT_TRUE(InOrder(ops, {"show", "displayed", "hidden"}));
    // InOrder passes over ops it was not asked for, so the absence of a reward needs its own
    // count.
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "reward"), 0);
    EXPECT_FALSE(HasBat1());
}

TEST_F(AdsProcess, NoFillShowsTheNoAdvertPopupAndRetriesWithBackOff) {
    const ProcessResult r = Run(INTO_AN_INNINGS
                                "until-screen 16 20\n"
                                "wait 1\n"
                                "click WATCH AD\n"
                                "click NoVideoOkButton\n"
                                "wait 16\n",
                                R"({"units":{"rewarded":{"fill":false}}})");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<int> delays;
    const auto ops = RewardedOps(&delays);
    EXPECT_TRUE(InOrder(ops, {"load_failed", "retry", "unavailable"}));
    // Further retries may follow, so only the first three delays are compared, and this check
    // keeps begin() + 3 inside the vector. They add up to 2 + 4 + 8 = 14, which the script's wait
    // of 16 covers.
    ASSERT_GE(delays.size(), 3u);
    EXPECT_EQ(std::vector<int>(delays.begin(), delays.begin() + 3), (std::vector<int>{2, 4, 8}));
    EXPECT_FALSE(HasBat1());
}

TEST_F(AdsProcess, AnAdsConfigThatDoesNotReadStopsTheRun) {
    // The config is well-formed JSON, so the refusal has to come from the unit's name, which the
    // output must give with its path.
    const ProcessResult r = Run(kFreeBatScript, R"({"units":{"billboard":{}}})");
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("units.billboard"), std::string::npos) << r.output;
}

}  // namespace
