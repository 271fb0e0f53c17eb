// The live cuts: behind the bowler while he runs in, side-on at the shot, from high
// above while a struck ball is up, and the match's own cameras otherwise.
#include <gtest/gtest.h>

#include "game/gameplay/BroadcastCameras.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;
using View = BroadcastView;

// Checks the choice of view as a function of the moment and the view already showing, with no
// frames run.
TEST(BroadcastCameras, CutsByWhatTheBallAndTheBowlerDo) {
    testing_support::TestWorld t;
    auto& cuts = t.Object("Broadcast").AddComponent<BroadcastCameras>();
    // The table's two run-in cases lie on either side of this value: at 20 the cut goes behind the
    // bowler, at 12 it returns to the match view.
    cuts.cutBackZ = 14;
    struct Case {
        const char* name;
        BroadcastCameras::Moment m;
        View current;
        View want;
    };
    // The current view matters as well as the moment. With the ball at height 4 and 2.0 s after
    // the shot, High stays High but Match stays Match, so the high view is held there but not
    // entered.
    const Case cases[] = {
        {"the bowler at his mark", {false, 0, {}, false, 24}, View::Match, View::Match},
        {"running in, far out", {false, 0, {}, true, 20}, View::Match, View::BehindBowler},
        {"running in, near his release", {false, 0, {}, true, 12}, View::BehindBowler, View::Match},
        {"just struck", {true, 0.1, {0, 1, -9}, false, 9}, View::Match, View::SideOn},
        {"struck, climbing", {true, 0.8, {0, 12, 10}, false, 9}, View::SideOn, View::High},
        {"struck along the ground", {true, 0.8, {0, 0.3f, 10}, false, 9}, View::SideOn, View::Match},
        {"coming down, still up", {true, 2.0, {0, 4, 40}, false, 9}, View::High, View::High},
        {"as high, never watched from above", {true, 2.0, {0, 4, 40}, false, 9}, View::Match, View::Match},
        {"down", {true, 2.5, {0, 1, 45}, false, 9}, View::High, View::Match},
        {"over the rope", {true, 3.0, {0, 20, 70}, false, 9}, View::High, View::Match},
    };
    for (const Case& c : cases) EXPECT_EQ(cuts.Choose(c.m, c.current), c.want) << c.name;
}

}  // namespace
