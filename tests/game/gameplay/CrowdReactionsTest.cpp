// The crowd in the stands answers the match's moments in time with its sounds, and settles.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/gameplay/CrowdReactions.h"
#include "game/gameplay/MatchEvents.h"
#include "tests/support/TestWorld.h"

namespace {

// Names the calls on CrowdMoods, so the tables below can hold a sequence of them as data.
enum class Moment { GoodShot, Four, Six, Wicket, CelebrationOver };

void Tell(CrowdMoods& moods, Moment m) {
    switch (m) {
        case Moment::GoodShot:
            moods.GoodShot();
            break;
        case Moment::Four:
            moods.Boundary(4);
            break;
        case Moment::Six:
            moods.Boundary(6);
            break;
        case Moment::Wicket:
            moods.Wicket();
            break;
        case Moment::CelebrationOver:
            moods.CelebrationOver();
            break;
    }
}

// Each case starts from a new CrowdMoods and plays its moments in order, so the table spells out
// which mood gives way. A ripple yields to a boundary or a wicket, but a later good shot replaces
// neither standing nor a groan, and the end of a celebration seats a standing crowd without
// touching a groan.
TEST(CrowdMoods, EachMomentInTurnLeavesTheCrowdInItsMood) {
    const struct {
        const char* name;
        std::vector<Moment> moments;
        CrowdMood mood;
    } cases[] = {
        {"nothing yet", {}, CrowdMood::Seated},
        {"a good shot", {Moment::GoodShot}, CrowdMood::Ripple},
        {"a good shot to the rope", {Moment::GoodShot, Moment::Four}, CrowdMood::Standing},
        {"a six", {Moment::Six}, CrowdMood::Standing},
        {"the boundary's cheer is not cut back to a ripple", {Moment::Six, Moment::GoodShot}, CrowdMood::Standing},
        {"the celebration over", {Moment::Four, Moment::CelebrationOver}, CrowdMood::Seated},
        {"a wicket", {Moment::GoodShot, Moment::Wicket}, CrowdMood::Groan},
        {"a groan is not cut short by a shot", {Moment::Wicket, Moment::GoodShot}, CrowdMood::Groan},
        {"a celebration's end does not stop a groan", {Moment::Wicket, Moment::CelebrationOver}, CrowdMood::Groan},
    };
    for (const auto& c : cases) {
        CrowdMoods moods;
        for (Moment m : c.moments) Tell(moods, m);
        EXPECT_EQ(moods.mood(), c.mood) << c.name;
    }
}

TEST(CrowdMoods, EveryReactionSettlesBackIntoTheSeatsInItsTime) {
    const struct {
        Moment moment;
        float seconds;
    } cases[] = {{Moment::GoodShot, CrowdMoods::kRippleSeconds},
                 {Moment::Six, CrowdMoods::kStandingSeconds},
                 {Moment::Wicket, CrowdMoods::kGroanSeconds}};
    for (const auto& c : cases) {
        CrowdMoods moods;
        Tell(moods, c.moment);
        // The two steps bracket the end of the reaction: 0.1 s before it the mood still holds, and
        // 0.1 s after it the crowd is seated.
        moods.Advance(c.seconds - 0.1f);
        EXPECT_NE(moods.mood(), CrowdMood::Seated) << c.seconds;
        moods.Advance(0.2f);
        EXPECT_EQ(moods.mood(), CrowdMood::Seated) << c.seconds;
    }
}

TEST(CrowdMoods, StandingForASixIsBiggerThanAFourAndAGroanPutsHandsOnHeads) {
    // One second lets the motion ease in before it is compared. The reactions must last longer
    // than that, or the crowd would be measured on its way back to its seats.
    auto settled = [](Moment m) {
        CrowdMoods moods;
        Tell(moods, m);
        moods.Advance(1);
        return moods.Motion();
    };
    const engine::InstanceMotion seated = CrowdMoods().Motion();
    const engine::InstanceMotion four = settled(Moment::Four), six = settled(Moment::Six);
    const engine::InstanceMotion groan = settled(Moment::Wicket), ripple = settled(Moment::GoodShot);
    EXPECT_GT(four.lift, seated.lift) << "up out of their seats";
    EXPECT_GT(six.armsUp, four.armsUp);
    EXPECT_GT(six.bob, four.bob);
    EXPECT_GT(ripple.bob, seated.bob);
    EXPECT_LT(ripple.armsUp, four.armsUp);
    EXPECT_GT(groan.handsOnHead, 0.3f);
    // Arms are compared with exactly zero: a groan raises hands to heads and must not mix in any
    // of the cheering pose.
    EXPECT_EQ(groan.armsUp, 0);
    // Eased in: a moment after the six the crowd is still getting up.
    CrowdMoods rising;
    rising.Boundary(6);
    rising.Advance(0.1f);
    EXPECT_GT(rising.Motion().lift, seated.lift);
    EXPECT_LT(rising.Motion().lift, six.lift);
}

// Goes through the signals rather than calling the moods, so it covers the link from match event
// to mood to the motion written on the mesh.
TEST(CrowdReaction, TheMatchsMomentsMoveTheCrowdsFigures) {
    testing_support::TestWorld t;
    auto& figures = t.Object("Crowd").AddComponent<engine::InstancedMesh>();
    auto& reaction = t.Object("Crowd Reaction").AddComponent<CrowdReaction>();
    reaction.crowds.emplace_back(&figures);
    // The frames let the reaction start before any signal is raised, and give a seated motion to
    // compare with.
    t.Frames(2);
    const engine::InstanceMotion seated = figures.motion;
    // The banner's text decides the response: "GOOD" sets off a ripple, while "TOO EARLY" further
    // down must leave the crowd as it is.
    MatchEvents::banner.Emit("GOOD");
    t.Seconds(1);
    EXPECT_EQ(reaction.moods.mood(), CrowdMood::Ripple);
    MatchEvents::boundaryScored.Emit(6);
    t.Seconds(1);
    EXPECT_EQ(reaction.moods.mood(), CrowdMood::Standing);
    EXPECT_GT(figures.motion.lift, seated.lift);
    MatchEvents::celebrationEnded.Emit();
    MatchEvents::banner.Emit("TOO EARLY");  // no cheer for a miss
    // One frame is enough because the seat is taken at once. Had the miss been cheered, the mood
    // would read Ripple here instead of Seated.
    t.Frames(1);
    EXPECT_EQ(reaction.moods.mood(), CrowdMood::Seated);
    MatchEvents::wicketFell.Emit();
    t.Seconds(1);
    EXPECT_EQ(reaction.moods.mood(), CrowdMood::Groan);
    EXPECT_GT(figures.motion.handsOnHead, 0);
}

}  // namespace
