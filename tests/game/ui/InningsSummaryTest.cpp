// The innings summary: each scoring shot a line from the crease in the direction it
// went, coloured by its runs, boundaries marked, and the innings' figures beside it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/menus/InningsSummaryListner.h"
#include "game/records/InningsLog.h"
#include "game/records/WagonWheel.h"
#include "tests/support/TestWorld.h"

namespace {

const engine::Vec3 kCrease{0, 0.8f, -8.6f};

// Where each ball ended, from the crease (x, z metres), and what it scored.
struct Ball {
    float x, z;
    int runs;
    bool boundary;
    float angle;  // expected, degrees
};
const Ball kBalls[] = {
    {0, 30, 2, false, 0},     // straight down the ground
    {40, 40, 4, true, 45},    // towards +x
    {-30, 0, 1, false, -90},  // square on the other side
    {0, -20, 0, false, 180},  // a dot ball: no line
    {-50, 50, 6, true, -45},
};

void PlayInnings() {
    InningsLog::Begin("FiveOversMatch");
    int ball = 0;
    for (const Ball& b : kBalls) {
        InningsLog::Faced(++ball);
        InningsLog::Graded(b.runs > 0 ? 3 : 0);
        InningsLog::Scored(b.runs, b.boundary, kCrease + engine::Vec3(b.x, 0, b.z), kCrease);
    }
    InningsLog::End();
}

TEST(InningsSummary, EveryScoringShotIsALineInItsDirectionColouredByItsRuns) {
    PlayInnings();
    const std::vector<WagonWheel::Line> lines = WagonWheel::Lines(InningsLog::Current());
    ASSERT_EQ(lines.size(), 4u);  // the dot ball draws nothing
    size_t i = 0;
    for (const Ball& b : kBalls) {
        if (b.runs == 0) continue;
        const WagonWheel::Line& line = lines[i++];
        EXPECT_NEAR(line.angleDegrees, b.angle, 0.01f) << b.x << "," << b.z;
        EXPECT_EQ(line.mark, b.boundary ? b.runs : 0);
        EXPECT_EQ(line.color, WagonWheel::ColorFor(b.runs, b.boundary && b.runs == 4, b.boundary && b.runs == 6));
        if (b.boundary) EXPECT_EQ(line.reach, 1.0f);  // to the rope
    }
    EXPECT_LT(lines[0].reach, lines[1].reach);
    // Ones, twos, fours and sixes each have a colour of their own.
    EXPECT_NE(WagonWheel::ColorFor(1, false, false), WagonWheel::ColorFor(2, false, false));
    EXPECT_NE(WagonWheel::ColorFor(4, true, false), WagonWheel::ColorFor(6, false, true));
    EXPECT_NE(WagonWheel::ColorFor(4, false, false), WagonWheel::ColorFor(4, true, false));  // four run is no four
}

TEST(InningsSummary, TheScreenFillsItselfFromTheInningsWheneverItIsShown) {
    testing_support::TestWorld t;
    engine::UiFactory::CreateCanvas(t.world);
    engine::GameObject& screen = *t.world.Find("Canvas");
    auto& summary = screen.AddComponent<InningsSummaryListner>();
    summary.wheel = engine::UiFactory::CreateRect(screen, "Wheel", engine::Vec2(0), engine::Vec2(0));
    summary.wheelRadius = 200;
    summary.runsText = engine::UiFactory::CreateText(screen, "Runs", "", engine::Vec2(0), engine::Vec2(100), 20);
    summary.strikeRateText = engine::UiFactory::CreateText(screen, "SR", "", engine::Vec2(0), engine::Vec2(100), 20);
    summary.bestText = engine::UiFactory::CreateText(screen, "Best", "", engine::Vec2(0), engine::Vec2(100), 20);
    summary.gradeBar = engine::UiFactory::CreateRect(screen, "Bar", engine::Vec2(0), engine::Vec2(500, 20));
    for (size_t g = 0; g < summary.gradeSegments.size(); ++g)
        summary.gradeSegments[g] =
            engine::UiFactory::CreateImage(summary.gradeBar->gameObject(), "G", engine::Vec2(0), engine::Vec2(0, 20));
    screen.SetActive(false);
    t.Frames(1);

    PlayInnings();
    screen.SetActive(true);
    EXPECT_EQ(summary.runsText->text, "13");
    EXPECT_EQ(summary.strikeRateText->text, "260.0");  // 13 runs off 5 balls
    EXPECT_EQ(summary.bestText->text, "70.7 m");       // the six, 50 m across and 50 m down
    // Four lines and two boundary marks; each line turned to its shot's direction.
    ASSERT_EQ(summary.lines().size(), 6u);
    EXPECT_NEAR(std::remainder(summary.lines()[1]->transform().localEulerAngles().z + 45.0f, 360.0f), 0, 0.01f);
    EXPECT_EQ(summary.lines()[3]->GetComponent<engine::Image>()->color, WagonWheel::ColorFor(6, false, true));
    // Four perfect swings and one too early: the bar's segments share its width so.
    EXPECT_NEAR(summary.gradeSegments[3]->gameObject().GetComponent<engine::UiRect>()->sizeDelta().x, 400, 0.01f);
    EXPECT_NEAR(summary.gradeSegments[0]->gameObject().GetComponent<engine::UiRect>()->sizeDelta().x, 100, 0.01f);
    EXPECT_FALSE(summary.gradeSegments[1]->gameObject().activeSelf());

    // Shown again after another innings: it shows that one, and only that one.
    InningsLog::Begin("Chellenges");
    InningsLog::Faced(1);
    InningsLog::Scored(1, false, kCrease + engine::Vec3(0, 0, 10), kCrease);
    screen.SetActive(false);
    t.Frames(1);
    screen.SetActive(true);
    t.Frames(1);
    EXPECT_EQ(summary.runsText->text, "1");
    EXPECT_EQ(summary.lines().size(), 1u);
}

}  // namespace
