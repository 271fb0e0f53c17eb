// The session-length milestones.
#include <gtest/gtest.h>

#include "game/analytics/VelqSessionTimeManager.h"
#include "tests/support/AnalyticsLog.h"
#include "tests/support/TestWorld.h"

namespace {

using Method = VelqSessionTimeManager::SessionTimeMethods;

struct Session {
    explicit Session(Method method, int maxMinutes = 50) {
        session = &t.Object("Session").AddComponent<VelqSessionTimeManager>();
        session->sessionTimeMethod = method;
        session->maxSessionThreshold = maxMinutes;
        // One frame lets the component build its list from the maximum set above, so both settings
        // must be in place before it.
        t.Frames(1);
    }
    std::vector<std::string> Sent() const {
        std::vector<std::string> names;
        for (const auto& e : log.Events()) {
            // Checked on every read, so each test that calls Sent also proves that milestones go
            // to the analytics service without parameters.
            EXPECT_EQ(e.service, "analytics");
            EXPECT_TRUE(e.params.empty());
            names.push_back(e.name);
        }
        return names;
    }
    testing_support::TestWorld t;
    testing_support::AnalyticsLog log;
    VelqSessionTimeManager* session = nullptr;
};

TEST(SessionMilestones, TwoMinutesThenEveryFifthMinuteUpToTheLast) {
    Session s(Method::EverySecond);
    const auto& list = s.session->sessionThresholds;
    // With the default maximum of 50 there are ten multiples of five, and the 2-minute milestone
    // makes eleven.
    ASSERT_EQ(list.size(), 11u);
    const int minutes[] = {2, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50};
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].SessionThreshold, minutes[i]);
        EXPECT_EQ(static_cast<size_t>(list[i].thresholdsState), i);
        EXPECT_FALSE(list[i].isDone);
    }
    EXPECT_EQ(VelqSessionTimeManager::ThresholdName(list.back().thresholdsState), "Session_50_Plus");

    Session longer(Method::EverySecond, 62);  // past 50 the milestones are named by their number
    // 62 is not a multiple of five, so the list ends at 60: twelve multiples and the 2-minute one
    // make 13, with 60 at index 12.
    ASSERT_EQ(longer.session->sessionThresholds.size(), 13u);
    EXPECT_EQ(longer.session->sessionThresholds[12].SessionThreshold, 60);
    EXPECT_EQ(VelqSessionTimeManager::ThresholdName(longer.session->sessionThresholds[12].thresholdsState), "12");
}

TEST(SessionMilestones, AfterTwelveMinutesThreeMilestonesWereSentInOrder) {
    for (Method method : {Method::EverySecond, Method::EveryFrame}) {
        SCOPED_TRACE(static_cast<int>(method));
        Session s(method);
        s.t.Seconds(12 * 60, 0.1f);
        EXPECT_EQ(s.Sent(), (std::vector<std::string>{"Session_2_Minutes", "Session_5_Minutes", "Session_10_Minutes"}));
        // 12 minutes lie past 2, 5 and 10 but short of 15, so the index points to the fourth
        // entry, the first not yet done.
        EXPECT_EQ(s.session->currentThresholdIndex, 3);
        EXPECT_TRUE(s.session->sessionThresholds[2].isDone);
        EXPECT_FALSE(s.session->sessionThresholds[3].isDone);
        EXPECT_EQ(s.session->sessionMinutes, 12);
    }
}

TEST(SessionMilestones, OneMilestonePerCheckEvenWhenSeveralAreDue) {
    Session s(Method::EveryFrame);
    s.session->startSession = false;  // not polled: the clock runs to 11 minutes unread
    s.t.Seconds(11 * 60, 0.1f);
    // At 11 minutes three milestones are due, but a check handles only the one at the current
    // index. Three checks therefore send three events, in order.
    s.session->CheckSessionTime();
    EXPECT_EQ(s.Sent().size(), 1u);
    s.session->CheckSessionTime();
    s.session->CheckSessionTime();
    EXPECT_EQ(s.Sent(), (std::vector<std::string>{"Session_2_Minutes", "Session_5_Minutes", "Session_10_Minutes"}));
}

TEST(SessionMilestones, RealTimeCountsWhileTheGameIsFrozenAndPollingStopsAfterTheLast) {
    // A maximum of 5 leaves just the milestones at 2 and 5 minutes, so the last falls due at 300
    // seconds, well inside the 6 minutes run below.
    Session s(Method::EverySecond, 5);
    engine::Time::SetTimeScale(0);  // the pause screen is up
    s.t.Seconds(6 * 60, 0.1f);
    EXPECT_EQ(s.Sent(), (std::vector<std::string>{"Session_2_Minutes", "Session_5_Minutes"}));
    EXPECT_FALSE(s.session->startSession);
    EXPECT_EQ(s.session->sessionTime, 301);  // the check after the last milestone, then no more
}

}  // namespace
