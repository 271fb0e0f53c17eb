/*
 * Drives balls into the batsman's wicket through the physics and checks what follows: the traced
 * outcome, the freed pieces, the sounds, the camera and the end of the innings. WicketScene joins
 * the real wicket to the batting controller, and its helpers place a ball in front of the stumps
 * and count trace events or sounds after simulated time has run. Other tests call OutManager and
 * Stumps directly to measure the kick each piece gets and what a reset restores. The last lets a
 * weak bot bat until it is out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <nlohmann/json.hpp>

#include "app/BattingBot.h"
#include "app/MatchSetup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/BallManager.h"
#include "game/gameplay/OutManager.h"
#include "game/gameplay/Stumps.h"
#include "scenes/gameplay/GameplayTuning.h"
#include "scenes/gameplay/WicketBuilder.h"
#include "tests/game/gameplay/GameplayFixture.h"
#include "tests/support/MatchWorld.h"

namespace {

using engine::Rigidbody;
using engine::Vec3;
using testing_support::GameplayFixture;

// The batting controller with the scene's real wicket, a sound manager, a batsman and
// the follow camera.
struct WicketScene : GameplayFixture {
    OutManager* out = nullptr;
    engine::GameObject* batsman = nullptr;
    engine::FollowCamera* follow = nullptr;

    WicketScene() {
        engine::GameObject& sound = Object("Sound Manager");
        auto& manager = sound.AddComponent<SoundManager>();
        manager.playSound = Object("effects", &sound).AddComponent<engine::AudioSource>();
        manager.playSoundForCommentry = Object("reactions", &sound).AddComponent<engine::AudioSource>();
        manager.playMusic = Object("music", &sound).AddComponent<engine::AudioSource>();
        SoundManager::FillDefaultClips(manager);
        prefs.SetInt(PrefKeys::SoundManager, 1);

        out = scenes::gameplay::BuildBatsmanWicket(world).outManager;
        batsman = &Object("Batsman");
        engine::GameObject& camera = Object("Ball Follow Camera");
        follow = &camera.AddComponent<engine::FollowCamera>();
        game->_outManager = out;
        game->Player = *batsman;
        game->ballFollowCamera = camera;
        Frames(1);
    }

    Rigidbody& Piece(size_t i) { return *out->allWills.at(i); }

    // Bowls a ball and puts it just short of the middle stump, coming on at `speed`.
    engine::GameObject& BallAtTheStumps(float x = 0, float speed = 15) {
        game->BallBowling();
        engine::GameObject& ball = *game->ballCloneToDestroy;
        // The ball starts 0.7 m in front of the stumps. At the default 15 m/s it covers that in
        // about 0.05 s, so a wait of 0.2 s leaves room for the hit and its results.
        ball.transform().SetPosition({x, 0.35f, -kStumpZ + 0.7f});
        ball.GetComponent<Rigidbody>()->SetVelocity({0, 0, -speed});
        return ball;
    }
    std::vector<const engine::AudioEvent*> Effects() {
        std::vector<const engine::AudioEvent*> played;
        // The source is matched by the name of the object that carries it, so renaming the
        // "effects" child in the constructor would leave this list empty.
        for (const auto& e : world.Service<engine::AudioSystem>().events())
            if (e.source == "effects" && e.kind == engine::AudioEvent::Kind::Play) played.push_back(&e);
        return played;
    }
    // An empty kind counts the event whatever its kind. Comparing both counts shows that a wicket
    // was the sole outcome, not one among several.
    size_t Count(const std::string& ev, const std::string& kind = "") {
        size_t n = 0;
        for (const auto& e : Events(ev))
            if (kind.empty() || e["kind"] == kind) ++n;
        return n;
    }
    // The batsman's stumps stand at the negative end, so tests use -kStumpZ and add to it to move
    // towards the bowler.
    static constexpr float kStumpZ = scenes::gameplay::kHalfPitch;
};

TEST(Wicket, UntouchedBallReachingTheStumpsBreaksTheWicket) {
    WicketScene t;
    engine::log::LogCapture logs;
    engine::GameObject& ball = t.BallAtTheStumps();
    // An unstruck ball is held by both references. After a hit ballClone is empty and
    // ballCloneToDestroy alone still leads to the ball.
    EXPECT_EQ(t.game->ballClone.get(), t.game->ballCloneToDestroy.get());
    const size_t objects = t.world.ObjectCount();
    // Counted now because the ball is destroyed during the wait below, after which the reference
    // to it must not be used.
    const size_t ballObjects = 1 + ball.transform().childCount();
    // Raised beforehand so that finding it false afterwards shows the wicket cleared it.
    Constants::isFindDistance = true;
    t.Seconds(0.2);

    EXPECT_EQ(t.Count("outcome", "wicket"), 1u);
    EXPECT_EQ(t.Count("outcome"), 1u);
    EXPECT_TRUE(t.game->wicketDown);
    EXPECT_TRUE(GameManager::InningsOver());
    EXPECT_FALSE(Constants::isFindDistance);
    // The one ball went, and nothing else with it.
    EXPECT_FALSE(t.game->ballCloneToDestroy);
    EXPECT_EQ(t.world.ObjectCount(), objects - ballObjects);
    EXPECT_EQ(t.CommentaryIds(), std::vector<std::string>{"wicket_out1"});
    EXPECT_EQ(t.follow->followDistance, 3);
    EXPECT_EQ(t.follow->followHeight, 0.5f);
    EXPECT_EQ(t.follow->target.get(), t.batsman);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FALSE(t.Piece(i).isKinematic()) << i;
        // Speed and spin are added together, so a piece that mostly topples counts as moving as
        // well as one that flies.
        EXPECT_GT(glm::length(t.Piece(i).velocity()) + glm::length(t.Piece(i).angularVelocity()), 0.5f) << i;
    }

    // The roar follows the break by 0.4 s. The break falls within the first 0.2 s, so 0.6 s in all
    // is enough to have both, as the last two effects played.
    t.Seconds(0.4);
    auto effects = t.Effects();
    ASSERT_GE(effects.size(), 3u);
    const auto* broke = effects[effects.size() - 2];
    const auto* roar = effects.back();
    EXPECT_EQ(broke->clip, "wicket_break");
    EXPECT_EQ(roar->clip, "crowd_out2");
    // The delay may be out by one frame at 60 a second, plus rounding.
    EXPECT_NEAR(roar->time - broke->time, 0.4, 1.0 / 60 + 1e-6);
    EXPECT_EQ(t.Count("celebration"), 1u);
    EXPECT_TRUE(logs.Lines().empty());
}

TEST(Wicket, StruckBallThatStillReachesTheStumpsIsOut) {
    WicketScene t;
    // A speed of 0 keeps the ball from running on to the stumps before the shot is played.
    t.BallAtTheStumps(0.0f, 0);
    Constants::isFindDistance = true;
    t.detector->distance = 3.0f;  // an okay shot
    t.game->ShotTheBall();
    t.Seconds(0.1);
    ASSERT_TRUE(Constants::isBallPlayed);
    // The hit has emptied ballClone, so the dismissal checked below has to work without it.
    ASSERT_FALSE(t.game->ballClone);
    // Off the inside edge and back onto the stumps.
    engine::GameObject& ball = *t.game->ballCloneToDestroy;
    ball.transform().SetPosition({0.1f, 0.3f, -WicketScene::kStumpZ + 0.6f});
    // It covers the 0.6 m in 0.05 s while drifting 0.05 m sideways, from x = 0.1 to about 0.05,
    // and so still meets the stumps.
    ball.GetComponent<Rigidbody>()->SetVelocity({-1, 0, -12});
    t.Seconds(0.2);
    EXPECT_EQ(t.Count("outcome", "wicket"), 1u);
    EXPECT_FALSE(t.game->ballCloneToDestroy);
    EXPECT_FALSE(t.Piece(0).isKinematic());
}

TEST(Wicket, BallPassingWideOfTheStumpsIsNotOut) {
    WicketScene t;
    t.BallAtTheStumps(0.25f);
    t.Seconds(0.3);
    EXPECT_EQ(t.Count("outcome", "wicket"), 0u);
    for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(t.Piece(i).isKinematic());
}

TEST(Wicket, NoFurtherDeliveryAfterAWicketUntilBeatYourBestCarriesOn) {
    WicketScene t;
    t.BallAtTheStumps();
    t.Seconds(0.2);
    ASSERT_EQ(t.Count("outcome", "wicket"), 1u);
    // The next-ball reset a boundary schedules starts no run-up (which would show the
    // pitching marker).
    auto& marker = t.Object("Ball Tip Pointer")
                       .AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Disc, engine::Color::Hex(0xffe14d));
    // Hidden first, so a visible marker later can come only from a run-up having started.
    marker.visible = false;
    t.game->ballTipPointer = marker.gameObject();
    // The bowled ball was destroyed with the wicket, so the reset is called on a BallManager of
    // its own.
    t.Object("Old Ball").AddComponent<BallManager>().ResetBowlers();
    t.Seconds(1);
    EXPECT_FALSE(marker.visible);
    EXPECT_EQ(t.Count("delivery"), 1u);
    EXPECT_TRUE(GameManager::InningsOver());

    // Beat your best: the reward stands the wicket up again and the innings goes on.
    t.Seconds(2);
    t.game->ResetBeatYourBest();
    EXPECT_FALSE(GameManager::InningsOver());
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(t.Piece(i).isKinematic()) << i;
        // No frame runs between the reset and this check, so the positions can be compared
        // exactly.
        EXPECT_EQ(t.Piece(i).transform().position(), t.out->allWillsStartPositions[i]) << i;
    }
    t.BallAtTheStumps();
    t.Seconds(0.2);
    // The trace keeps the first wicket too, so two in all means one more since the reset.
    EXPECT_EQ(t.Count("outcome", "wicket"), 2u);
}

TEST(Wicket, ResetPutsBackOnlyThePiecesWithAStartPosition) {
    WicketScene t;
    // Leaves the last two of the five pieces without a start position to return to.
    t.out->allWillsStartPositions.resize(3);
    t.out->WicketOut();
    t.Seconds(0.5);
    std::vector<Vec3> flown;
    for (size_t i = 0; i < 5; ++i) flown.push_back(t.Piece(i).transform().position());
    t.out->WicketReset();
    // Frames must pass here: they show the restored pieces holding still and give the other two
    // time to move on from where they were recorded.
    t.Frames(2);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(t.Piece(i).isKinematic()) << i;
        EXPECT_LT(glm::length(t.Piece(i).transform().position() - t.out->allWillsStartPositions[i]), 1e-5f) << i;
        EXPECT_EQ(t.Piece(i).transform().rotation(), engine::kIdentity) << i;
        EXPECT_EQ(t.Piece(i).velocity(), Vec3(0)) << i;
    }
    for (size_t i = 3; i < 5; ++i) {
        EXPECT_FALSE(t.Piece(i).isKinematic()) << i;
        EXPECT_NE(t.Piece(i).transform().position(), flown[i]) << i;  // still falling or rolling
    }
}

struct KickCase {
    Vec3 force;    // in the wicket's own forward/right/up
    int min, end;  // the force's size, end exclusive
    Vec3 torque;   // the same, per newton metre
};

// Five free balls of 2 kg as the pieces, away from each other, without gravity; the
// wicket turned and each piece turned again, so that its own frame, the wicket's and
// the world's all differ.
TEST(Wicket, EachPieceGetsItsKickInItsOwnFrameAndItsSpinInTheWorld) {
    GameplayFixture t;
    engine::GameObject& root = t.Object("Wicket");
    root.transform().SetEulerAngles({0, 90, 0});
    auto& out = root.AddComponent<OutManager>();
    constexpr float kMass = 2;
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& piece = t.Object("Piece", &root);
        piece.transform().SetPosition({static_cast<float>(3 * i), 10, 0});
        piece.transform().SetLocalEulerAngles({30, 0, 0});
        auto& body = piece.AddComponent<Rigidbody>();
        body.SetMass(kMass);
        body.SetUseGravity(false);
        body.SetAngularDrag(0);
        body.SetKinematic(true);
        piece.AddComponent<engine::SphereCollider>(0.5f);
        out.allWills.push_back(body);
    }
    t.Frames(1);
    const Vec3 f = root.transform().forward(), r = root.transform().right(), u = root.transform().up();
    // One row for each piece, in the order of allWills. Only the direction of the torque is
    // compared below, so its size here does not affect the result.
    const KickCase table[] = {
        {-f, 50, 100, f * 50.0f},  {-r, 100, 110, r * 100.0f}, {r, 30, 70, f * 30.0f},
        {-u, 50, 100, u * 200.0f}, {-u, 50, 100, u * 200.0f},
    };
    // Taken before the kick, because the spin turns the pieces during the frames that follow.
    std::vector<engine::Quat> turned;
    for (int i = 0; i < 5; ++i) turned.push_back(out.allWills[i]->transform().rotation());
    out.WicketOut();
    t.Frames(3);  // at least one physics step; the kick acts in the first only
    for (size_t i = 0; i < 5; ++i) {
        const Rigidbody& body = *out.allWills[i];
        // The force vector is read as components in the piece's own frame, so the piece's rotation
        // turns it once more. The torque below is compared as it stands, in world directions.
        const Vec3 axis = glm::normalize(turned[i] * table[i].force);
        const Vec3 dv = body.velocity();
        EXPECT_GT(glm::dot(glm::normalize(dv), axis), 0.9999f) << i;
        // Recovers the force from the speed gained in one 0.02 s physics step. A 2 kg piece
        // leaving at 0.5 m/s was pushed with 0.5 * 2 / 0.02 = 50 N.
        const float newtons = glm::length(dv) * kMass / 0.02f;
        EXPECT_GE(newtons, table[i].min - 0.01f) << i;
        // Sizes are whole numbers and the end is excluded, so a row of 50 to 100 allows 99 at
        // most.
        EXPECT_LE(newtons, table[i].end - 1 + 0.01f) << i;
        const Vec3 spin = body.angularVelocity();
        EXPECT_GT(glm::dot(glm::normalize(spin), glm::normalize(table[i].torque)), 0.9999f) << i;
    }
}

TEST(Stumps, EachActivationDrawsABreakForceAndTheBreakThrowsAllAlongForward) {
    GameplayFixture t;
    engine::GameObject& root = t.Object("Stumps");
    root.transform().SetEulerAngles({0, -90, 0});
    auto& stumps = root.AddComponent<Stumps>();
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& piece = t.Object("Stump");
        piece.transform().SetPosition({0, 10, static_cast<float>(3 * i)});
        auto& body = piece.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetKinematic(true);
        piece.AddComponent<engine::SphereCollider>(0.5f);
        stumps.wickets.push_back(piece);
    }
    std::map<int, int> draws;
    for (int i = 0; i < 300; ++i) {
        // Switching the object off and on is what draws a new ranVal. Nothing else in the loop
        // could change it.
        root.SetActive(false);
        root.SetActive(true);
        ASSERT_GE(stumps.ranVal, 950);
        ASSERT_LE(stumps.ranVal, 1499);
        ++draws[stumps.ranVal];
    }
    // The range holds 550 values, so over a hundred different ones in 300 draws shows a fresh draw
    // rather than a few repeated numbers.
    EXPECT_GT(draws.size(), 100u);
    // Slowed down first, so that a scale of 1 afterwards is the work of WicketsBreak.
    engine::Time::SetTimeScale(0.5f);
    const int force = stumps.ranVal;
    stumps.WicketsBreak();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    t.Frames(3);
    for (auto& wicket : stumps.wickets) {
        const Rigidbody& body = *wicket->GetComponent<Rigidbody>();
        EXPECT_FALSE(body.isKinematic());
        // All the pieces share the one drawn force, applied for a single 0.02 s step. A draw of
        // 1000 gives each 20 m/s along the root's forward.
        EXPECT_LT(glm::length(body.velocity() - root.transform().forward() * (force * 0.02f)), 1e-3f);
        EXPECT_GT(glm::dot(glm::normalize(body.angularVelocity()), root.transform().forward()), 0.9999f);
    }
}

TEST(Wicket, LowSkillBotInningsEndsInAWicketAndBowlsNoMore) {
    testing_support::TestWorld t;
    engine::Random::Seed(3);
    engine::Trace::OpenMemory();
    // The tutorial's steps run from 0 to 4, so a stored 5 is past them and the innings is an
    // ordinary one.
    t.prefs.SetInt(PrefKeys::TutorialManager, 5);
    t.prefs.SetInt(PrefKeys::SoundManager, 1);
    app::SetUpInnings("", 30, std::nullopt);
    testing_support::BuildMatch(t);
    auto& bot = t.Object("Batting Bot").AddComponent<app::BattingBot>();
    bot.skill = 0.2f;
    bot.balls = 30;
    // The limit is 72000 frames, twenty minutes of play at 60 a second, so an innings that never
    // ends fails the next check instead of hanging.
    for (int frame = 0; frame < 60 * 60 * 20 && !t.world.quitRequested(); ++frame) t.Frames(1);
    EXPECT_TRUE(t.world.quitRequested());
    int deliveries = 0, wickets = 0, afterWicket = 0;
    for (const auto& line : engine::Trace::Lines()) {
        auto j = nlohmann::json::parse(line);
        if (j["ev"] == "delivery") {
            ++deliveries;
            // Trace lines are in the order things happened, so a delivery met once a wicket has
            // been counted was bowled after it.
            if (wickets) ++afterWicket;
        }
        if (j["ev"] == "outcome" && j["kind"] == "wicket") ++wickets;
    }
    engine::Trace::Close();
    EXPECT_EQ(wickets, 1);
    // Fewer than the thirty balls allowed means the wicket ended the innings, not the ball limit.
    EXPECT_LT(deliveries, 30);
    EXPECT_EQ(afterWicket, 0);
}

}  // namespace
