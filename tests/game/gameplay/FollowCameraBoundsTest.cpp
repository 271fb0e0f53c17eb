// The follow camera's limits on their own: where a wanted place ends up and how the
// camera turns to the ball from there.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "game/gameplay/FollowCameraBounds.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;

struct Bounded : testing_support::TestWorld {
    Bounded() {
        engine::GameObject& camera = Object("Ball Follow Camera");
        camera.AddComponent<engine::Camera>().fieldOfView = 55;
        follow = &camera.AddComponent<engine::FollowCamera>();
        bounds = &camera.AddComponent<FollowCameraBounds>();
        for (const Vec3& at : {Vec3(20, 0, 20), Vec3(0, 0, 65), Vec3(-30, 0, -40)}) {
            engine::GameObject& player = Object("Player");
            player.transform().SetPosition(at);
            bounds->players.emplace_back(player);
        }
        Frames(1);
    }
    engine::FollowCamera* follow = nullptr;
    FollowCameraBounds* bounds = nullptr;
};

float Across(const Vec3& a, const Vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

TEST(FollowCameraBounds, EveryWantedPlaceEndsInsideTheLimitsWithTheBallInThePicture) {
    struct Case {
        const char* what;
        Vec3 wanted, ball;
    };
    const Case cases[] = {
        {"in the stands behind a six", {0, 3, 90}, {0, 20, 95}},
        {"under the turf", {10, -2, 10}, {10, 0.5f, 25}},
        {"inside a fielder", {20.5f, 1.5f, 20}, {40, 1, 20}},
        {"between a fielder on the rope and the stands", {0, 1.5f, 66}, {0, 1, 50}},
        {"far below a skied ball", {0, 1.5f, 0}, {0, 40, 10}},
        {"on the ball itself", {5, 2, 5}, {5, 2, 5}},
        {"over a fielder's head", {-30, 2.5f, -40}, {-30, 0.2f, -60}},
    };
    const float halfFov = 27.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bounded t;
        const FollowCameraBounds& b = *t.bounds;
        const Vec3 p = b.Limit(c.wanted, c.ball);
        EXPECT_LE(glm::length(glm::vec2(p.x, p.z)), b.standsRadius + 1e-3f);
        EXPECT_GE(p.y, b.minHeight);
        for (const auto& player : b.players) {
            const Vec3 feet = player->transform().position();
            const Vec3 nearest(feet.x, std::clamp(p.y, feet.y, feet.y + b.playerHeight), feet.z);
            EXPECT_GE(glm::distance(p, nearest), b.playerClearance - 1e-3f) << "player at z " << feet.z;
        }
        EXPECT_GE(Across(p, c.ball), b.ballClearance - 1e-3f);
        // Turned at the ball, no further up than allowed, with the ball inside the frame.
        const Vec3 look = b.Aim(p, c.ball) * engine::axis::Forward;
        EXPECT_LE(glm::degrees(std::asin(look.y)), b.maxLookUp + 1e-3f);
        const Vec3 to = glm::normalize(c.ball - p);
        EXPECT_GT(glm::dot(glm::normalize(glm::vec2(look.x, look.z)), glm::normalize(glm::vec2(to.x, to.z))),
                  1 - 1e-5f);
        const float ballUp = glm::degrees(std::asin(to.y)) - glm::degrees(std::asin(look.y));
        EXPECT_LE(ballUp, halfFov - b.frameMargin + 1e-2f);
        EXPECT_GE(ballUp, -halfFov);
    }
}

// A place that keeps every limit is left alone, so the follow is only corrected when needed.
TEST(FollowCameraBounds, AFreePlaceIsLeftAsItIs) {
    Bounded t;
    const Vec3 wanted(5, 3.5f, -30);
    EXPECT_EQ(t.bounds->Limit(wanted, {8, 4, -10}), wanted);
}

// The follow's own target (the batsman, after a wicket) is not kept at a distance.
TEST(FollowCameraBounds, TheFollowedPlayerIsNotKeptAway) {
    Bounded t;
    const engine::GameObject* fielder = t.bounds->players[0].get();
    const Vec3 close(23, 1.5f, 20);
    EXPECT_EQ(t.bounds->Limit(close, fielder->transform().position(), fielder), close);
}

// In the scene loop the limits correct the follow's own pose every frame.
TEST(FollowCameraBounds, CorrectTheFollowEveryFrame) {
    Bounded t;
    engine::GameObject& ball = t.Object("Ball");
    ball.transform().SetPosition({0, 25, 100});
    t.follow->target = ball;
    t.follow->followDistance = 10;
    t.follow->followHeight = 1;
    t.follow->SnapToTarget();  // 10 m behind the ball: in the stands
    t.Frames(3);
    const Vec3 p = t.follow->transform().position();
    EXPECT_LE(glm::length(glm::vec2(p.x, p.z)), t.bounds->standsRadius + 1e-3f);
    EXPECT_LE(glm::degrees(std::asin((t.follow->transform().rotation() * engine::axis::Forward).y)),
              t.bounds->maxLookUp + 1e-3f);
}

}  // namespace
