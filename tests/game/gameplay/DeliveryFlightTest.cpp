// A varied delivery in the real batting scene: it pitches where the bowler aimed, a
// swinging ball bends before it pitches and a spinning one only after, by the angle
// planned.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <regex>
#include <vector>

#include "app/MatchSetup.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/core/PrefKeys.h"
#include "game/gameplay/DeliveryFlight.h"
#include "game/gameplay/DirectionManager.h"
#include "game/gameplay/GameManager.h"
#include "game/modes/HudManager.h"
#include "game/ui/MenuManager.h"
#include "tests/support/MatchWorld.h"
#include "tests/support/TestWorld.h"

namespace {

struct Flight {
    engine::Vec3 pitchedAt{0};
    float sidewaysEarly = 0, sidewaysAtPitch = 0, sidewaysAfter = 0;  // m/s of pitch x
    float headingBefore = 0, headingAfter = 0;                        // degrees towards pitch x +
    float risingAfter = 0;                                            // m/s up, the step after it pitched
};

struct Ground : testing_support::TestWorld {
    Ground() {
        prefs.SetInt(PrefKeys::TutorialManager, 5);
        app::SetUpInnings("", 6, std::nullopt);
        testing_support::BuildMatch(*this);
        Frames(1);
    }

    // Bowls `d` from the release point at `pitch` and follows it, a physics step a frame,
    // until a little after it pitches.
    Flight Bowl(const Delivery& d, engine::Vec3 pitch) {
        GameManager* game = GameManager::instance.get();
        const engine::Vec3 b = game->_directionManager->ballBowlingPosition->transform().position();
        engine::GameObject* ball = engine::Templates::Instantiate(world, game->ballPrefab, b, engine::kIdentity);
        DeliveryFlight& flight = DeliveryFlight::Launch(*ball, d, pitch, 9.81f);
        auto* body = ball->GetComponent<engine::Rigidbody>();
        Flight f;
        std::vector<engine::Vec3> velocities;
        float lowest = 1e9f;
        int after = -1;
        for (int step = 0; step < 200 && after < 5; ++step) {
            Frames(1, engine::Time::fixedDeltaTime());
            velocities.push_back(body->velocity());
            // Where it touched the pitch: the lowest point of its first fall.
            const engine::Vec3 at = ball->transform().position();
            if (after < 0 && at.y < lowest) {
                lowest = at.y;
                f.pitchedAt = at;
            }
            if (flight.pitched() && after < 0) {
                after = 0;
                f.risingAfter = body->velocity().y;
                f.sidewaysAtPitch = velocities[velocities.size() - 2].x;
                const engine::Vec3 v = velocities[velocities.size() - 2];
                f.headingBefore = std::atan2(v.x, -v.z) * 180 / 3.14159265f;
            } else if (after >= 0) {
                ++after;
            }
        }
        EXPECT_TRUE(flight.pitched()) << "the ball pitches";
        f.sidewaysEarly = velocities.at(1).x;
        f.sidewaysAfter = velocities.back().x;
        f.headingAfter = std::atan2(velocities.back().x, -velocities.back().z) * 180 / 3.14159265f;
        return f;
    }
};

engine::Vec3 PitchAt(float metresFromStumps, float line) {
    const GameManager* game = GameManager::instance.get();
    const engine::Vec3 stumps = game->stump->transform().position();
    return {stumps.x + line, 0.056f, stumps.z + metresFromStumps};
}

TEST(DeliveryFlight, PitchesWhereTheBowlerAimedAtAnyPaceAndLength) {
    Ground g;
    struct Aim {
        float kmh, metres, line, swing;
    };
    for (const Aim& a : {Aim{148, 1.2f, 0.1f, 0}, Aim{140, 5, -0.2f, 2}, Aim{120, 8, 0.3f, -4}, Aim{80, 4, 0, 0}}) {
        Delivery d;
        d.speedKmh = a.kmh;
        d.swingDeg = a.swing;
        const engine::Vec3 pitch = PitchAt(a.metres, a.line);
        const Flight f = g.Bowl(d, pitch);
        // Within a step's travel along the pitch and a few centimetres across it.
        EXPECT_NEAR(f.pitchedAt.z, pitch.z, a.kmh / 3.6f * 0.02f + 0.1f) << a.kmh << " km/h at " << a.metres << " m";
        EXPECT_NEAR(f.pitchedAt.x, pitch.x, 0.1f) << a.kmh << " km/h at " << a.metres << " m";
    }
}

TEST(DeliveryFlight, SwingBendsItBeforeThePitchAndSpinTurnsItOnlyAfter) {
    Ground g;
    Delivery swing;
    swing.speedKmh = 130;
    swing.swingDeg = 3;
    const Flight s = g.Bowl(swing, PitchAt(5, 0));
    EXPECT_GT(s.sidewaysAtPitch - s.sidewaysEarly, 0.5f) << "it moves towards +x more and more in the air";
    EXPECT_NEAR(s.headingAfter, s.headingBefore, 0.5f) << "and goes on as it was off the pitch";

    Delivery spin;
    spin.speedKmh = 82;
    spin.turnDeg = -8;
    const Flight t = g.Bowl(spin, PitchAt(4, 0.2f));
    EXPECT_NEAR(t.sidewaysAtPitch, t.sidewaysEarly, 0.05f) << "straight through the air";
    EXPECT_NEAR(t.headingAfter - t.headingBefore, -8, 1.0f) << "it turns by the planned angle off the pitch";
}

TEST(DeliveryFlight, ItRisesOffThePitchByItsBounce) {
    Ground g;
    Delivery d;
    d.speedKmh = 145;
    const Flight plain = g.Bowl(d, PitchAt(9.5f, 0));
    d.bounce = 1.15f;
    const Flight kicking = g.Bowl(d, PitchAt(9.5f, 0));
    ASSERT_GT(plain.risingAfter, 1.0f) << "a short ball climbs off the pitch";
    EXPECT_NEAR(kicking.risingAfter / plain.risingAfter, 1.15f, 0.03f);
    EXPECT_NEAR(kicking.headingAfter, plain.headingAfter, 0.5f) << "bounce lifts it, it does not turn it";
}

// A varied ball on the match display: its speed and its bowler's kind once it is bowled,
// with the pitch marker where the ball is planned to land.
TEST(DeliveryFlight, TheDisplayShowsTheSpeedAndKindOfAVariedBall) {
    Ground g;
    g.prefs.SetInt(PrefKeys::BowlingVariety, 1);
    GameManager* game = GameManager::instance.get();
    HudManager* hud = MenuManager::Hud();
    ASSERT_TRUE(game && hud && hud->deliveryPill && hud->deliveryText);
    EXPECT_FALSE(hud->deliveryPill->activeSelf()) << "nothing before the first varied ball";
    game->StartBowling();
    const engine::Vec3 aim = game->bowlingPitchPoint->transform().position();
    EXPECT_NEAR(aim.y, 0.056f, 1e-3f) << "the marker rides on the planned pitching spot";
    game->BallBowling();
    EXPECT_TRUE(hud->deliveryPill->activeSelf());
    EXPECT_TRUE(std::regex_match(hud->deliveryText->text,
                                 std::regex("[0-9]+ km/h (FAST|FAST-MEDIUM|MEDIUM|OFF-SPIN|LEG-SPIN)")))
        << hud->deliveryText->text;
}

}  // namespace
