// How an instant replay spends its time: game speed up to the contact, a quarter speed
// through it, game speed after, and never outside what was recorded.
#include <gtest/gtest.h>

#include "game/gameplay/ReplayTimeline.h"

namespace {

TEST(ReplayTimeline, SlowsThroughTheContactOnly) {
    // Kept from 10 s to 16 s, struck at 12 s: shows 10.8 .. 15.5, slowed 11.7 .. 12.4.
    const ReplayTimeline t = ReplayTimeline::Around(10.0, 16.0, 12.0);
    EXPECT_DOUBLE_EQ(t.from, 10.8);
    EXPECT_DOUBLE_EQ(t.to, 15.5);
    EXPECT_DOUBLE_EQ(t.slowFrom, 11.7);
    EXPECT_DOUBLE_EQ(t.slowTo, 12.4);
    EXPECT_NEAR(t.Duration(), 0.9 + 0.7 / 0.25 + 3.1, 1e-9);
    struct Case {
        double elapsed;
        double recorded;
    };
    const Case cases[] = {
        {-1.0, 10.8},       // before the start: the start
        {0.0, 10.8},        //
        {0.5, 11.3},        // game speed before the contact
        {0.9, 11.7},        // the slowed span begins
        {0.9 + 1.2, 12.0},  // a quarter speed: 1.2 s of replay is 0.3 s of play
        {0.9 + 2.8, 12.4},  // the slowed span ends
        {0.9 + 2.8 + 1.0, 13.4},
        {t.Duration(), 15.5},
        {t.Duration() + 5, 15.5},  // after the end: the end
    };
    for (const Case& c : cases) EXPECT_NEAR(t.RecordedAt(c.elapsed), c.recorded, 1e-9) << c.elapsed;
}

TEST(ReplayTimeline, StaysInsideTheRecording) {
    struct Case {
        const char* name;
        double first, last, contact;
    };
    const Case cases[] = {
        {"a bowled ball: contact at the end", 3.0, 4.0, 4.0}, {"a short recording", 5.0, 5.1, 5.05},
        {"contact before the recording", 5.0, 6.0, 1.0},      {"contact after it", 5.0, 6.0, 9.0},
        {"nothing recorded after the start", 7.0, 7.0, 7.0},
    };
    for (const Case& c : cases) {
        const ReplayTimeline t = ReplayTimeline::Around(c.first, c.last, c.contact);
        EXPECT_GE(t.from, c.first) << c.name;
        EXPECT_LE(t.to, c.last) << c.name;
        EXPECT_LE(t.from, t.slowFrom) << c.name;
        EXPECT_LE(t.slowFrom, t.slowTo) << c.name;
        EXPECT_LE(t.slowTo, t.to) << c.name;
        EXPECT_GE(t.Duration(), 0) << c.name;
        // The shown second only ever goes forward, from the start to the end.
        double before = t.RecordedAt(0);
        EXPECT_DOUBLE_EQ(before, t.from) << c.name;
        for (double e = 0; e <= t.Duration() + 0.1; e += 0.05) {
            const double now = t.RecordedAt(e);
            EXPECT_GE(now, before - 1e-12) << c.name << " at " << e;
            before = now;
        }
        EXPECT_DOUBLE_EQ(t.RecordedAt(t.Duration()), t.to) << c.name;
    }
}

}  // namespace
