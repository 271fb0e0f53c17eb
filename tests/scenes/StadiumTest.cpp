// The stadium round the field: who sits in the stands, the ground's pictures, the big
// screen's words, the strip's wear and the chosen light.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <tuple>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/InstancedMesh.h"
#include "engine/render/RenderFrame.h"
#include "game/core/PrefKeys.h"
#include "scenes/gameplay/BigScreen.h"
#include "scenes/gameplay/GameplayTuning.h"
#include "scenes/gameplay/GroundBuilder.h"
#include "scenes/gameplay/GroundPictures.h"
#include "scenes/gameplay/PitchWear.h"
#include "scenes/gameplay/StadiumBuilder.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace scenes::gameplay;

// Checks the seats and crowd, the painted pictures, the big screen's words, the wear of the strip
// and the light, each test standing alone. Most call a builder or painter directly and inspect the
// data it returns, with no scene at all. Those that need scene objects or stored preferences make
// their own TestWorld. Pictures are probed at chosen points or scanned for colour, so the checks
// are on a few telling pixels and not on a whole stored image.
TEST(StadiumCrowd, MorePresetDetailSeatsMoreOfAVariedCrowdWithoutTouchingTheMatchsDice) {
    engine::Random::Seed(42);
    const float before = engine::Random::Value();
    // The same seed again: the next draw equals `before` only if building the seats and the crowd
    // left the shared generator alone.
    engine::Random::Seed(42);
    const std::vector<Seat> seats = StandSeats();
    const std::vector<engine::MeshInstance> crowd = SeatCrowd(seats, 1);
    EXPECT_EQ(engine::Random::Value(), before) << "seating the crowd must leave the seeded match as it was";

    int byDetail[3] = {};
    std::set<std::tuple<int, int, int>> shirts;
    std::set<int> poses;
    for (const auto& m : crowd) {
        // These are asserts because detail indexes byDetail just below; a value outside 0 to 2 has
        // to stop the test first.
        ASSERT_GE(m.detail, 0);
        ASSERT_LE(m.detail, 2);
        ++byDetail[m.detail];
        // Channels are cut to whole steps of 255, so 0.5 becomes 127 and shades closer than a step
        // may count as one shirt.
        shirts.insert(
            {static_cast<int>(m.color.r * 255), static_cast<int>(m.color.g * 255), static_cast<int>(m.color.b * 255)});
        poses.insert(m.pose);
        EXPECT_GE(m.phase, 0);
        EXPECT_LT(m.phase, 1);
    }
    EXPECT_GT(byDetail[0], 1000) << "thousands even on the low preset";
    // Holds only if at least one spectator has detail 1, so a preset that admits it shows more
    // people.
    EXPECT_GT(byDetail[0] + byDetail[1], byDetail[0]);
    EXPECT_GT(byDetail[2], 0);
    EXPECT_LT(crowd.size(), seats.size()) << "some seats stay empty";
    EXPECT_GE(shirts.size(), 8u);
    EXPECT_EQ(poses.size(), 3u);
    EXPECT_EQ(SeatCrowd(seats, 1).size(), crowd.size()) << "the same crowd for a seed";
    for (const Seat& s : seats) {
        // Distance from the centre along the ground; the seat's height is left out, so a high row
        // gains nothing by it.
        const float r = glm::length(glm::vec2(s.position.x, s.position.z));
        ASSERT_GT(r, kBoundaryRadius + 5) << "every seat is well behind the rope";
    }
}

TEST(StadiumCrowd, TheBuiltStadiumsCrowdIsOneBatchAndOnlyTheActiveStadiumIsDrawn) {
    testing_support::TestWorld t;
    const std::vector<StadiumObjects> stadiums = BuildStadiumSet(t.world, 2);
    ASSERT_EQ(stadiums.size(), 2u);
    EXPECT_TRUE(stadiums[0].root->activeSelf());
    EXPECT_FALSE(stadiums[1].root->activeSelf());
    ASSERT_NE(stadiums[0].crowd, nullptr);
    EXPECT_EQ(stadiums[0].crowd->look, engine::InstanceLook::Figure);
    EXPECT_GT(stadiums[0].crowd->count(), 2000u);
    ASSERT_NE(stadiums[0].bigScreen, nullptr);
    // Has to be checked before the frame is gathered below, while nothing has had cause to draw
    // the screen.
    EXPECT_FALSE(stadiums[0].bigScreen->texture->painted()) << "painted only when a renderer draws it";
    engine::GraphicsQuality::Set(engine::QualityPreset::Medium);
    const engine::RenderFrame f = engine::GatherRenderFrame(t.world, 640, 360);
    // The stands, the lamps and the crowd of the active stadium; the other's are left out.
    EXPECT_EQ(f.instanced.size(), 3u);
    EXPECT_EQ(stadiums[1].crowd->instances(), stadiums[0].crowd->instances()) << "one crowd, shared";
}

TEST(PitchPicture, CreasesAreChalkedAndTheWearIsWhereFeetAndBallLand) {
    const engine::TextureImage pitch = PaintPitch();
    ASSERT_EQ(pitch.width, kPitchPictureWidth);
    ASSERT_EQ(pitch.height, kPitchPictureHeight);
    // Turns a place on the strip, x across and z along it from the centre, into its pixel. Index 0
    // is the first colour channel, high on chalk; index 3 is the fourth channel, zero where the
    // strip is unworn.
    auto at = [&](float x, float z) {
        const PicturePixel p = PitchPixel(x, z);
        return pitch.At(p.x, p.y);
    };
    for (float end : {-1.0f, 1.0f}) {
        // Measured from the centre of the pitch, with `end` choosing the side. Adding a multiple
        // of `end` goes away from the centre, as for the return crease; subtracting one goes
        // towards it, as for the footmarks.
        const float popping = end * (kHalfPitch - kPoppingCrease);
        EXPECT_GT(at(0.8f, popping)[0], 240) << "popping crease at " << end;
        EXPECT_GT(at(0.5f, end * kHalfPitch)[0], 240) << "bowling crease at " << end;
        EXPECT_GT(at(1.32f, popping + end * 0.5f)[0], 240) << "return crease at " << end;
        EXPECT_GT(at(0.25f, popping - end * 0.35f)[3], 200) << "the bowler's footmarks at " << end;
    }
    EXPECT_LT(at(0.8f, 0)[0], 240) << "no chalk mid-pitch";
    EXPECT_EQ(at(-1.4f, 0)[3], 0) << "the middle of the strip's edge does not wear";
}

TEST(PitchWear, TheStripWearsBallByBallUpToWornOut) {
    // Starts below any expected wear so that the first pass succeeds. Each step must be strictly
    // greater, so ball 29 still has to be short of the full wear reached at 30.
    float last = -1;
    for (int balls : {0, 1, 6, 12, 29, 30}) {
        const float wear = PitchWearAfter(balls);
        EXPECT_GT(wear, last) << balls;
        last = wear;
    }
    EXPECT_GT(PitchWearAfter(0), 0);
    EXPECT_FLOAT_EQ(PitchWearAfter(30), 1);
    EXPECT_FLOAT_EQ(PitchWearAfter(300), 1);
}

TEST(BoardPicture, EachBrandHasItsOwnPanelWithLettersOnIt) {
    const std::vector<std::string> brands = BoardBrands();
    ASSERT_GE(brands.size(), 6u);
    const engine::TextureImage boards = PaintBoards(brands);
    EXPECT_EQ(boards.width, kBoardPanelWidth * static_cast<int>(brands.size()));
    EXPECT_EQ(boards.height, kBoardPictureHeight);
    for (size_t i = 0; i < brands.size(); ++i) {
        // The panel's ground colour at its corner, and some other colour (the letters) inside it.
        const int x0 = static_cast<int>(i) * kBoardPanelWidth;
        // One pixel near the panel's edge gives the ground colour, so it must stay clear of
        // lettering. If a letter covered it, the count below would measure the background instead.
        const uint8_t* ground = boards.At(x0 + 4, 1);
        int ink = 0;
        // Counts pixels whose first three channels differ from the ground; the fourth is ignored.
        // The scan starts at the sampled column, so the panel's first four columns are not looked
        // at.
        for (int y = 0; y < kBoardPictureHeight; ++y)
            for (int x = x0 + 4; x < x0 + kBoardPanelWidth; ++x)
                if (std::memcmp(boards.At(x, y), ground, 3) != 0) ++ink;
        EXPECT_GT(ink, 60) << brands[i];
    }
}

TEST(BigScreen, SaysTheScoreTheLastBallAndTheReplay) {
    // In the view, a zero third number drops the "/30" after the balls and a zero fourth drops the
    // TARGET line. A last ball of -1 means none bowled yet and gives "PLAY!", while 0 is a dot
    // ball. The replay flag replaces the score lines altogether.
    const struct {
        ScoreboardView view;
        std::vector<std::string> lines;
    } cases[] = {
        {{0, 0, 0, 0, -1, false}, {"SCORE 0", "BALLS 0", "PLAY!"}},
        {{12, 5, 30, 41, 4, false}, {"SCORE 12", "BALLS 5/30", "TARGET 41", "LAST BALL FOUR!"}},
        {{13, 6, 0, 0, 1, false}, {"SCORE 13", "BALLS 6", "LAST BALL 1 RUN"}},
        {{15, 7, 0, 0, 2, false}, {"SCORE 15", "BALLS 7", "LAST BALL 2 RUNS"}},
        {{15, 8, 0, 0, 0, false}, {"SCORE 15", "BALLS 8", "LAST BALL DOT BALL"}},
        {{21, 9, 0, 0, 6, true}, {"REPLAY", "SIX!"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ScoreboardLines(c.view), c.lines) << c.lines.front();
}

TEST(TimeOfDay, TheStoredChoiceIsASkyAndAnythingElseIsDay) {
    // Values outside 0 to 2 go to the nearest end: 3 gives sky 2 and -1 gives sky 0.
    const struct {
        int stored;
        int sky;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {-1, 0}};
    for (const auto& c : cases) {
        // A new world for each case, so that no stored choice carries over to the next.
        testing_support::TestWorld t;
        t.prefs.SetInt(PrefKeys::TimeOfDay, c.stored);
        EXPECT_EQ(ChosenTimeOfDay(), c.sky) << c.stored;
    }
    testing_support::TestWorld fresh;
    EXPECT_EQ(ChosenTimeOfDay(), 0) << "day when nothing is stored";
    // Each time of day has its own light.
    const auto skies = Skies();
    EXPECT_NE(skies[0].skyTop, skies[1].skyTop);
    EXPECT_NE(skies[1].skyTop, skies[2].skyTop);
    EXPECT_GT(skies[0].cloudCover, 0);
}

}  // namespace
