// The game's start-up and the adverts around it, as a player meets them: the consent dialog
// on the first launch in a window (asked once, the answer kept and sent at every launch),
// and, headless, the banner of the screens that hold one and an app-open advert when the
// game comes back after losing the focus.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/save/TempDir.h"
#include "tests/support/ProcessRun.h"

namespace {

using testing_support::ProcessResult;

class StartupProcess : public ::testing::Test {
public:
    ProcessResult Run(const std::string& name, const std::string& script, const std::string& more, bool windowed) {
        testing_support::WriteBytes(dir.File(name + ".txt"), script);
        return testing_support::RunCricket(
            dir.Path().string(),
            more + " --script " + dir.File(name + ".txt") + " --trace " + dir.File(name + ".jsonl"),
            std::string("SDL_AUDIODRIVER=dummy") + (windowed ? " SDL_VIDEODRIVER=offscreen" : ""));
    }
    // "ev" events of a run's trace, as "kind op" for adverts and "consent true|false".
    std::vector<std::string> Events(const std::string& name) const {
        std::vector<std::string> out;
        std::istringstream lines(testing_support::ReadText(dir.File(name + ".jsonl")));
        for (std::string line; std::getline(lines, line);) {
            auto j = nlohmann::json::parse(line);
            if (j["ev"] == "ad") out.push_back(j["kind"].get<std::string>() + " " + j["op"].get<std::string>());
            if (j["ev"] == "consent") out.push_back(std::string("consent ") + (j["answer"] ? "true" : "false"));
        }
        return out;
    }
    static bool InOrder(const std::vector<std::string>& events, const std::vector<std::string>& wanted) {
        size_t i = 0;
        for (const std::string& e : events)
            if (i < wanted.size() && e == wanted[i]) ++i;
        return i == wanted.size();
    }
    static int Count(const std::vector<std::string>& events, const std::string& e) {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }

protected:
    testing_support::TempDir dir;
};

TEST_F(StartupProcess, TheFirstLaunchInAWindowAsksForConsentAndTheNextLaunchSendsTheAnswer) {
    const std::string store = "--store " + dir.File("S");
    ProcessResult r = Run("first", "consent decline\n", store, true);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<std::string> first = Events("first");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), "sdk key") << "nothing is sent before the answer";
    EXPECT_TRUE(InOrder(first, {"consent false", "sdk consent"}));
    EXPECT_EQ(Count(first, "sdk consent"), 1);
    const ProcessResult dump = testing_support::RunCricket(dir.Path().string(), store + " --prefs-dump");
    EXPECT_NE(dump.output.find("\"PrivacyConsentAnswer\""), std::string::npos) << dump.output;

    r = Run("second", "wait 0.5\n", store + " --headless", false);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> second = Events("second");
    // A holder hiding a banner that was never up asks the service nothing.
    std::erase(second, std::string("banner hide"));
    ASSERT_GE(second.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(second.begin(), second.begin() + 2),
              (std::vector<std::string>{"consent false", "sdk consent"}))
        << "the stored answer goes out as the adverts start";
}

TEST_F(StartupProcess, HeadlessTheMenusBannerShowsAndAnAppOpenAdvertGreetsTheReturn) {
    // A player who has been through the tutorial.
    const std::string store = "--store " + dir.File("S");
    ASSERT_EQ(testing_support::RunCricket(dir.Path().string(), store + " --prefs-set TutorialManager int 5").exitCode,
              0);
    const ProcessResult r =
        Run("adverts", "expect-banner banner on 10\nfocus-away 0.5\nad-watch 5\n", store + " --headless", false);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<std::string> events = Events("adverts");
    EXPECT_TRUE(InOrder(events, {"banner create", "banner show", "banner loaded", "app background", "app foreground",
                                 "app_open_1 show", "app_open_1 displayed", "app_open_1 hidden"}));
    EXPECT_EQ(Count(events, "app_open_1 show"), 1) << "no first-open advert on a run that goes straight on";
    EXPECT_EQ(Count(events, "sdk consent"), 0) << "a save never asked sends no answer";
    EXPECT_EQ(r.output.find("house-app-open"), std::string::npos) << "unit ids are never logged";
}

TEST_F(StartupProcess, HeadlessTheFirstLaunchShowsNoAppOpenAdvertBeforeTheTutorial) {
    // A new save: the launch goes into the tutorial's innings.
    const std::string store = "--store " + dir.File("S");
    const ProcessResult r = Run("first", "wait 2\nfocus-away 0.5\nwait 4\n", store + " --headless", false);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<std::string> events = Events("first");
    EXPECT_TRUE(InOrder(events, {"app_open_1 load", "app_open_1 loaded", "app background", "app foreground"}));
    EXPECT_EQ(Count(events, "app_open_1 show"), 0);
    EXPECT_EQ(Count(events, "app_open_1 displayed"), 0);
}

}  // namespace
