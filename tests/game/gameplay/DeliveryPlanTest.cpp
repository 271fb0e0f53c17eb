// What the varied bowlers plan: each kind's pace in its range on normal, spinners pitching
// it up and turning it their way, and the difficulties scaling pace and movement.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "game/gameplay/DeliveryPlan.h"

namespace {

// Draws 500 balls from each kind and holds every one to that kind's own limits, so the ranges are
// read from the table of bowlers and not repeated here. The fixed seed makes the draws repeatable.
TEST(DeliveryPlan, EveryKindBowlsInItsRangeWithItsOwnMovementOnNormal) {
    engine::Random::Seed(7);
    for (const BowlerKind& kind : AllBowlers()) {
        std::set<Length> lengths;
        int slower = 0;
        for (int i = 0; i < 500; ++i) {
            const Delivery d = PlanDelivery(kind, Difficulty::Normal);
            EXPECT_EQ(d.bowler, kind.type);
            EXPECT_GE(d.speedKmh, kind.minKmh) << kind.id;
            EXPECT_LE(d.speedKmh, kind.maxKmh) << kind.id;
            const LengthRange range = MetresFromStumps(d.length);
            EXPECT_GE(d.metresFromStumps, range.min) << kind.id;
            EXPECT_LE(d.metresFromStumps, range.max) << kind.id;
            lengths.insert(d.length);
            // The flag adds 0 or 1, so this counts the slower balls.
            slower += d.slower;
            if (kind.spinner) {
                EXPECT_EQ(d.swingDeg, 0) << kind.id << ": a spinner's ball goes straight until it pitches";
                // The product is positive only when both have the same sign: a turn of -4 with a
                // side of -1 gives 4. It also rules out a ball that does not turn at all.
                EXPECT_GT(d.turnDeg * kind.turnSide, 0) << kind.id << " turns its own way";
                EXPECT_LE(std::abs(d.turnDeg), kind.maxTurnDeg) << kind.id;
                EXPECT_NE(d.length, Length::Yorker) << kind.id;
                EXPECT_NE(d.length, Length::Bouncer) << kind.id;
            } else {
                EXPECT_EQ(d.turnDeg, 0) << kind.id;
                // Swing has a lower limit as well: with a maximum of 2 degrees, a ball must swing
                // at least 0.6 one way or the other.
                EXPECT_GE(std::abs(d.swingDeg), 0.3f * kind.maxSwingDeg) << kind.id;
                EXPECT_LE(std::abs(d.swingDeg), kind.maxSwingDeg) << kind.id;
                EXPECT_LE(std::abs(d.seamDeg), kind.maxSeamDeg) << kind.id;
            }
        }
        // Spinners are barred from two of the five lengths above, which leaves three. The set must
        // fill up, so a length that is never drawn fails here.
        EXPECT_EQ(lengths.size(), kind.spinner ? 3u : 5u) << kind.id << " bowls every length it has";
        // More than 20 in 500 means over 4 percent of the balls.
        if (kind.slowerBalls) EXPECT_GT(slower, 20) << kind.id << " mixes in slower balls";
        if (!kind.slowerBalls) EXPECT_EQ(slower, 0) << kind.id;
    }
}

// Easy bowls slower and straighter than normal, hard moves it more; over many balls.
TEST(DeliveryPlan, TheDifficultyScalesPaceAndMovement) {
    struct Totals {
        double speed = 0, swing = 0;
    };
    // Each difficulty restarts from the same seed and bowls the same number of balls, so the sums
    // can be compared directly as if they were averages. Swing is summed without its sign, or left
    // and right would cancel out.
    const auto totals = [](Difficulty difficulty) {
        engine::Random::Seed(11);
        Totals t;
        for (int i = 0; i < 400; ++i) {
            const Delivery d = PlanDelivery(Bowler(BowlerType::FastMedium), difficulty);
            t.speed += d.speedKmh;
            t.swing += std::abs(d.swingDeg);
        }
        return t;
    };
    const Totals easy = totals(Difficulty::Easy), normal = totals(Difficulty::Normal), hard = totals(Difficulty::Hard);
    EXPECT_LT(easy.speed, normal.speed);
    // Equal pace is accepted between normal and hard, whereas swing must strictly grow.
    EXPECT_LE(normal.speed, hard.speed);
    EXPECT_LT(easy.swing, normal.swing);
    EXPECT_LT(normal.swing, hard.swing);
}

TEST(DeliveryPlan, EveryKindOpensOversAtEveryDifficulty) {
    for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        engine::Random::Seed(3);
        std::set<BowlerType> seen;
        // The set keeps one entry per kind, so its size reaches the full number of bowlers only if
        // each was drawn at least once in 300 tries.
        for (int i = 0; i < 300; ++i) seen.insert(DrawBowler(difficulty));
        EXPECT_EQ(seen.size(), AllBowlers().size()) << static_cast<int>(difficulty);
    }
}

}  // namespace

namespace {

// The higher the challenge level, the more of the fast men.
TEST(DeliveryPlan, TheLaddersClimbDrawsFasterBowlers) {
    // Counts the fast bowlers in 2000 draws, restarting the seed each time so that only the climb
    // differs between calls. Difficulty stays at Easy, which keeps its effect out of the
    // comparison.
    const auto fastShare = [](float climb) {
        engine::Random::Seed(21);
        int fast = 0;
        for (int i = 0; i < 2000; ++i) fast += DrawBowler(Difficulty::Easy, climb) == BowlerType::Fast;
        return fast;
    };
    EXPECT_LT(fastShare(0), fastShare(0.5f));
    EXPECT_LT(fastShare(0.5f), fastShare(1));
}

}  // namespace

namespace {

// The quicker and shorter, the higher it kicks; spin by its kind; never wild.
TEST(DeliveryPlan, BounceGrowsWithPaceAndShortness) {
    // The order of the table is the test: a new case must go where its bounce belongs. Pace alone
    // does not decide it, as leg spin at 80 km/h stands above a medium bowler's good length at
    // 120. The last two rows differ only in length.
    struct Case {
        BowlerType kind;
        Length length;
        float kmh;
    };
    // Each case bounces more than the one before it.
    const Case rising[] = {
        {BowlerType::Medium, Length::Yorker, 115}, {BowlerType::OffSpin, Length::Good, 85},
        {BowlerType::Medium, Length::Good, 120},   {BowlerType::LegSpin, Length::Good, 80},
        {BowlerType::Fast, Length::Good, 148},     {BowlerType::Fast, Length::Bouncer, 148},
    };
    // Starting at 0 lets the first case pass the comparison, so only the fixed limits of 0.85 and
    // 1.2 hold it.
    float last = 0;
    for (const Case& c : rising) {
        const float b = BounceOf(Bowler(c.kind), c.length, c.kmh);
        EXPECT_GT(b, last) << Bowler(c.kind).id << " " << LengthId(c.length);
        EXPECT_GE(b, 0.85f);
        EXPECT_LE(b, 1.2f);
        last = b;
    }
    engine::Random::Seed(3);
    const Delivery d = PlanDelivery(Bowler(BowlerType::Fast), Difficulty::Normal);
    EXPECT_FLOAT_EQ(d.bounce, BounceOf(Bowler(BowlerType::Fast), d.length, d.speedKmh)) << "the plan carries it";
}

}  // namespace
