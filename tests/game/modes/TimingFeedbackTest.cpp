// How early or late a swing was, from the ball's distance and speed at the strike.
#include <gtest/gtest.h>

#include <cmath>

#include "game/records/TimingFeedback.h"

namespace {

struct Case {
    float d, speed;  // metres from the point; m/s, negative once the ball has gone past
    float ms;        // negative early
    const char* english;
};

TEST(TimingFeedback, SignAndSizeFollowTheBallsSpeed) {
    const Case cases[] = {
        {1.5f, 20, 0, "0 ms late"},       // the middle of the perfect window
        {1.74f, 20, -12, "12 ms early"},  // 0.24 m short of it at 20 m/s
        {1.4f, 20, 5, "5 ms late"},       // 0.1 m beyond it
        {1.74f, 10, -24, "24 ms early"},  // half the speed, twice the time
        {3.5f, 17.5f, -114.3f, "114 ms early"},
        {0.5f, -20, 100, "100 ms late"},  // gone 0.5 m past the point
    };
    for (const Case& c : cases) {
        const float ms = TimingFeedback::OffsetMs(c.d, c.speed);
        EXPECT_NEAR(ms, c.ms, 0.1f) << c.d << " m at " << c.speed << " m/s";
        EXPECT_EQ(TimingFeedback::Text(ms, 0), c.english);
    }
    EXPECT_TRUE(std::isnan(TimingFeedback::OffsetMs(2, 0.1f)));  // a ball at rest tells nothing
}

TEST(TimingFeedback, SaysItInHindi) {
    EXPECT_EQ(TimingFeedback::Text(-12.4f, 1), "12 ms जल्दी");
    EXPECT_EQ(TimingFeedback::Text(5, 1), "5 ms देर से");
}

}  // namespace
