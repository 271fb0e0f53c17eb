// A payout label counting up: readers see the final number at once, the drawn value climbs
// without going past it and lands on it, and a later write to the label wins.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/CountUp.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

TEST(CountUp, DrawsAClimbingValueWhileTheLabelHoldsTheFinalOne) {
    testing_support::UiFixture ui;
    engine::Text& label = ui.Rect("Coins", nullptr, {0, 0}, {200, 50}).gameObject().AddComponent<engine::Text>();
    engine::CountUp::Start(label, 100, 350, 0.5f);
    EXPECT_EQ(label.text, "350");
    EXPECT_EQ(label.shown, "100");
    int last = 100;
    for (int frame = 0; frame < 20; ++frame) {
        ui.Frames(1, 0.02f);
        if (label.shown.empty()) break;
        const int value = std::stoi(label.shown);
        EXPECT_GE(value, last);
        EXPECT_LE(value, 350);
        last = value;
    }
    EXPECT_GT(last, 100) << "it climbed";
    ui.Frames(20, 0.02f);
    EXPECT_TRUE(label.shown.empty()) << "landed: the label's own text draws";
    EXPECT_EQ(label.text, "350");

    engine::CountUp::Start(label, 0, 80, 1.0f);
    ui.Frames(2, 0.02f);
    label.text = "WON";
    ui.Frames(1, 0.02f);
    EXPECT_TRUE(label.shown.empty()) << "a new text stops the count";
}

}  // namespace
