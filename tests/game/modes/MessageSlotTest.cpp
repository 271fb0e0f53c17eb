#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRect.h"
#include "game/core/Constants.h"
#include "game/modes/HudManager.h"
#include "game/modes/MessageSlot.h"
#include "game/modes/UIManager.h"
#include "game/records/TimingFeedback.h"
#include "tests/game/modes/ScoringWorld.h"

namespace {

using testing_support::BallEnd;
using testing_support::ScoringWorld;
using Kind = MessageSlot::Kind;

// What the slot's faces draw, frame by frame: the texts in the order they came on, and
// whether two faces were ever up at once.
struct Watch {
    std::vector<std::string> shown;
    bool overlapped = false;

    void Frame(const MessageSlot& slot) {
        int up = 0;
        for (const MessageSlot::Face& face : slot.faces) up += face.object && face.object->activeInHierarchy() ? 1 : 0;
        overlapped |= up > 1;
        const std::string now = slot.Showing() ? slot.Showing()->text : "";
        if (!now.empty() && (shown.empty() || shown.back() != now)) shown.push_back(now);
    }
};

std::vector<std::string> Texts(const std::deque<MessageSlot::Message>& waiting) {
    std::vector<std::string> out;
    for (const auto& m : waiting) out.push_back(m.text);
    return out;
}

// A wicket ball as the match raises it: the grade, the runs popup, OUT, the bowler's
// celebration word, all within a frame. They come on one after the other, each for its
// own time, and never two at once.
TEST(MessageSlot, MessagesTakeTurnsInTheOrderTheyCame) {
    ScoringWorld s;
    s.Innings("FiveOversMatch", 30, 60);
    MessageSlot& slot = *s.ui->messages;
    s.ui->ShotIndicationFunction("GOOD");
    s.ui->ShowTimingFeedback(-12);
    s.ui->GetScoreForThisBoundary(4);
    s.ui->ShowResultMessage("OUT");
    s.ui->ShowResultMessage("WICKET!");
    EXPECT_EQ(slot.Showing()->text, "GOOD");
    EXPECT_EQ(Texts(slot.Waiting()), (std::vector<std::string>{"4", "OUT", "WICKET!"}));
    EXPECT_TRUE(s.ui->timingFeedback->activeInHierarchy());
    EXPECT_FALSE(s.ui->scoreIndication->activeSelf());

    Watch watch;
    std::vector<double> startedAt;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        const size_t before = watch.shown.size();
        watch.Frame(slot);
        if (watch.shown.size() != before) startedAt.push_back(s.world.clock().time());
        s.Frames(1);
    }
    EXPECT_EQ(watch.shown, (std::vector<std::string>{"GOOD", "4", "OUT", "WICKET!"}));
    EXPECT_FALSE(watch.overlapped);
    ASSERT_EQ(startedAt.size(), 4u);
    // Each waits exactly as long as the one before it shows.
    EXPECT_NEAR(startedAt[1] - startedAt[0], slot.FaceOf(Kind::Shot).seconds, 1.5 / 60);
    EXPECT_NEAR(startedAt[2] - startedAt[1], slot.FaceOf(Kind::Runs).seconds, 1.5 / 60);
    EXPECT_NEAR(startedAt[3] - startedAt[2], slot.FaceOf(Kind::Result).seconds, 1.5 / 60);
    EXPECT_FALSE(slot.Showing());
    for (const MessageSlot::Face& face : slot.faces) EXPECT_FALSE(face.object->activeSelf());
    // The four-run popup took its own sprite when its turn came.
    EXPECT_EQ(s.ui->scoreIndicationImage->sprite.glyph, "4");
}

// A grade still waiting gives way to a newer one, which waits behind what came before
// it; a result word is never dropped, and the newer grade keeps its own timing.
TEST(MessageSlot, ANewerGradeReplacesAWaitingOneButNeverAResult) {
    struct Case {
        const char* name;
        std::vector<std::pair<Kind, std::string>> posts;
        std::string showing;
        std::vector<std::string> waiting;
    };
    const std::vector<Case> cases = {
        {"two quick grades",
         {{Kind::Shot, "GOOD"}, {Kind::Shot, "TOO EARLY"}, {Kind::Shot, "PERFECT"}},
         "GOOD",
         {"PERFECT"}},
        {"grades behind a result",
         {{Kind::Result, "OUT"}, {Kind::Shot, "OKAY"}, {Kind::Result, "WICKET!"}, {Kind::Shot, "TOO LATE"}},
         "OUT",
         {"WICKET!", "TOO LATE"}},
        {"results are kept",
         {{Kind::Shot, "GOOD"}, {Kind::Result, "YOU WON"}, {Kind::Result, "WHAT A WIN!"}},
         "GOOD",
         {"YOU WON", "WHAT A WIN!"}},
        {"the runs popup keeps its place",
         {{Kind::Shot, "GOOD"}, {Kind::Runs, "6"}, {Kind::Shot, "PERFECT"}},
         "GOOD",
         {"6", "PERFECT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoringWorld s;
        MessageSlot& slot = *s.ui->messages;
        for (const auto& [kind, text] : c.posts) slot.Post(kind, text);
        ASSERT_TRUE(slot.Showing());
        EXPECT_EQ(slot.Showing()->text, c.showing);
        EXPECT_EQ(Texts(slot.Waiting()), c.waiting);
    }

    ScoringWorld s;
    MessageSlot& slot = *s.ui->messages;
    s.ui->ShowResultMessage("OUT");
    s.ui->ShotIndicationFunction("GOOD");
    s.ui->ShowTimingFeedback(30);
    s.ui->ShotIndicationFunction("PERFECT");
    s.ui->ShowTimingFeedback(2);
    ASSERT_EQ(slot.Waiting().size(), 1u);
    EXPECT_EQ(slot.Waiting().front().detail, TimingFeedback::Text(2, 0));
    // Nothing shows under OUT; the later grade's own timing shows under it in its turn.
    EXPECT_FALSE(s.ui->timingFeedback->activeInHierarchy());
    ASSERT_GT(s.Until([&] { return slot.Showing() && slot.Showing()->text == "PERFECT"; }, 4), 0);
    EXPECT_TRUE(s.ui->timingFeedback->activeInHierarchy());
    EXPECT_EQ(s.ui->timingFeedbackText->text, TimingFeedback::Text(2, 0));
}

// A new innings starts with an empty slot: nothing left over from the last one shows.
TEST(MessageSlot, TheInningsResetEmptiesTheSlot) {
    ScoringWorld s;
    MessageSlot& slot = *s.ui->messages;
    s.ui->ShowResultMessage("OUT");
    s.ui->ShowResultMessage("WICKET!");
    Constants::ResetGameplayScene();
    EXPECT_FALSE(slot.Showing());
    EXPECT_TRUE(slot.Waiting().empty());
    for (const MessageSlot::Face& face : slot.faces) EXPECT_FALSE(face.object->activeSelf());
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// At the reference size and in a small window, every message face lies wholly on the
// screen and clear of each scoreboard, its chase line and the top-corner buttons.
TEST(MessageSlot, TheSlotIsClearOfTheScoreboardsAtEveryWindowSize) {
    const int sizes[][2] = {{1280, 720}, {1024, 600}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size[0]) + "x" + std::to_string(size[1]));
        engine::Screen::SetSize(size[0], size[1]);
        ScoringWorld s;
        s.Frames(1);
        std::vector<engine::Rect> boards;
        for (const engine::GameObject* board :
             {s.hud->hudForChellenges.get(), s.hud->hudForFiveOversMatch.get(), s.hud->hudForSingleWicketMatch.get(),
              s.hud->hudForBeatYourBest.get(), s.hud->hudForTutorial.get()}) {
            boards.push_back(board->GetComponent<engine::UiRect>()->ScreenRect());
            if (const engine::Transform* pill = board->transform().Find("ChasePill"))
                boards.push_back(pill->gameObject().GetComponent<engine::UiRect>()->ScreenRect());
        }
        for (const MessageSlot::Face& face : s.ui->messages->faces) {
            SCOPED_TRACE(face.object->name());
            const engine::Rect r = face.object->GetComponent<engine::UiRect>()->ScreenRect();
            EXPECT_GE(r.xMin(), 0);
            EXPECT_GE(r.yMin(), 0);
            EXPECT_LE(r.xMax(), static_cast<float>(size[0]));
            EXPECT_LE(r.yMax(), static_cast<float>(size[1]));
            for (const engine::Rect& board : boards) EXPECT_FALSE(Overlap(r, board));
        }
    }
    engine::Screen::SetSize(1280, 720);
}

}  // namespace
