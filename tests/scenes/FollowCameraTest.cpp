// The ball-following camera in the real batting scene, as the bot's innings drive it:
// every frame it shows, it stands inside the stands and above the turf, clear of the
// players, with the ball in the picture and some ground under the sky.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/BattingBot.h"
#include "app/MatchSetup.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/InstancedMesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/gameplay/FieldngManager.h"
#include "game/gameplay/GameManager.h"
#include "tests/support/MatchWorld.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kW = 1280, kH = 720;
constexpr float kPlayerClearance = 4;  // metres the scene's follow camera keeps from a player

// What is wrong with one frame of the follow camera, if anything.
struct Faults {
    int frames = 0;
    int inStand = 0, belowTurf = 0, nearPlayer = 0, ballOutOfView = 0, onlySky = 0;
    std::string first;  // the first fault seen, with its frame

    int total() const { return inStand + belowTurf + nearPlayer + ballOutOfView + onlySky; }
    void Note(int& counter, const std::string& what) {
        if (counter++ == 0 && first.empty()) first = what;
    }
};

// A box the camera must stay out of: a unit cube under `world`, and what owns it.
struct Solid {
    const GameObject* owner;
    engine::Mat4 world;
};

// Inside a box primitive (a unit cube placed by `world`), grown by `margin` metres.
bool InsideBox(const engine::Mat4& world, const Vec3& p, float margin) {
    const Vec3 local = Vec3(glm::inverse(world) * glm::vec4(p, 1));
    for (int i = 0; i < 3; ++i)
        if (std::abs(local[i]) >= 0.5f + margin / glm::length(Vec3(world[i]))) return false;
    return true;
}

// Metres from p to a standing player's body (feet to the top of the head).
float ToPlayer(const GameObject& player, const Vec3& p) {
    const Vec3 feet = player.transform().position();
    const Vec3 nearest(feet.x, std::clamp(p.y, feet.y, feet.y + 1.9f), feet.z);
    return glm::distance(p, nearest);
}

// The stands of every stadium and the sight screens: boxes the camera must stay out of.
std::vector<Solid> Solids(const engine::World& world) {
    std::vector<Solid> out;
    for (const auto* part : world.FindObjectsOfType<engine::MeshRenderer>(true))
        if (part->gameObject().name() == "Sight Screen")
            out.push_back({&part->gameObject(), part->transform().localToWorldMatrix()});
    // The stands, the pavilion and the towers are copies of a box in the stadiums' batches.
    for (const auto* batch : world.FindObjectsOfType<engine::InstancedMesh>(true))
        if (batch->mesh == engine::PrimitiveType::Box && batch->look == engine::InstanceLook::Solid)
            for (const engine::MeshInstance& copy : *batch->instances())
                out.push_back({&batch->gameObject(), batch->transform().localToWorldMatrix() * copy.model});
    return out;
}

void Check(GameManager& game, const std::vector<Solid>& solids, Faults& faults, int frame, float playerClearance) {
    GameObject* cameraObject = game.ballFollowCamera.get();
    if (!cameraObject || !cameraObject->activeInHierarchy()) return;
    auto* follow = cameraObject->GetComponent<engine::FollowCamera>();
    GameObject* ball = follow ? follow->target.get() : nullptr;
    if (!ball || ball->pendingDestroy() || !ball->CompareTag("Ball")) return;
    ++faults.frames;
    const auto* camera = cameraObject->GetComponent<engine::Camera>();
    const Vec3 p = cameraObject->transform().position();
    std::ostringstream at;
    at << "frame " << frame << " camera (" << p.x << ", " << p.y << ", " << p.z << ")";

    for (const Solid& solid : solids)
        if (solid.owner->activeInHierarchy() && InsideBox(solid.world, p, camera->nearClipPlane)) {
            faults.Note(faults.inStand, at.str() + " inside a part of " + solid.owner->name());
            break;
        }
    if (p.y < camera->nearClipPlane) faults.Note(faults.belowTurf, at.str() + " below the turf");

    std::vector<const GameObject*> players{game.Player.get(), game.Bowler.get()};
    for (GameObject* o : game.world().FindGameObjectsWithTag("fielder")) players.push_back(o);
    for (const GameObject* player : players)
        if (player && player->activeInHierarchy() && ToPlayer(*player, p) < playerClearance) {
            faults.Note(faults.nearPlayer,
                        at.str() + " " + std::to_string(ToPlayer(*player, p)) + " m from " + player->name());
            break;
        }

    const Vec3 b = ball->transform().position();
    const Vec3 s = camera->WorldToScreenPoint(b, kW, kH);
    if (s.z <= camera->nearClipPlane || s.x < 0 || s.x > kW || s.y < 0 || s.y > kH)
        faults.Note(faults.ballOutOfView, at.str() + " ball at screen (" + std::to_string(s.x) + ", " +
                                              std::to_string(s.y) + ", " + std::to_string(s.z) + ")");
    if (glm::distance(p, b) < 1) faults.Note(faults.ballOutOfView, at.str() + " on top of the ball");
    // The bottom of the picture shows the ground.
    if (camera->ScreenPointToRay({kW / 2, kH - 1}, kW, kH).direction.y >= 0)
        faults.Note(faults.onlySky, at.str() + " only sky");
}

Faults PlayInnings(uint64_t seed, int balls, float playerClearance) {
    testing_support::TestWorld t;
    engine::Random::Seed(seed);
    t.prefs.SetInt(PrefKeys::TutorialManager, 5);
    app::SetUpInnings("", balls, std::nullopt);
    testing_support::BuildMatch(t);
    auto& bot = t.Object("Batting Bot").AddComponent<app::BattingBot>();
    bot.skill = 0.8f;
    bot.balls = balls;
    bot.reviveAfterWicket = true;
    Faults faults;
    t.Frames(1);
    const std::vector<Solid> solids = Solids(t.world);
    EXPECT_GT(solids.size(), 30u);
    for (int frame = 0; frame < 60 * 60 * 10 && !t.world.quitRequested(); ++frame) {
        t.Frames(1);
        if (GameManager* game = GameManager::instance.get()) Check(*game, solids, faults, frame, playerClearance);
    }
    return faults;
}

// Seeded innings with sixes, fours and fielded balls; before these limits the camera
// sat in the stands, within two metres of a fielder or the bowler, or showed only sky.
TEST(FollowCamera, StaysInsideTheStandsAboveTheTurfClearOfPlayersWithTheBallInView) {
    for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Faults f = PlayInnings(seed, 18, kPlayerClearance - 0.01f);
        EXPECT_GT(f.frames, 60 * 10);  // the camera followed a good many balls
        EXPECT_EQ(f.inStand, 0) << f.first;
        EXPECT_EQ(f.belowTurf, 0) << f.first;
        EXPECT_EQ(f.nearPlayer, 0) << f.first;
        EXPECT_EQ(f.ballOutOfView, 0) << f.first;
        EXPECT_EQ(f.onlySky, 0) << f.first;
        // Process-wide match state carries over between innings: start each alike.
        Constants::ballNumber = 0;
        Constants::totalBoundaries = 0;
        Constants::isFindDistance = Constants::isBallPlayed = Constants::isBallGrounded = false;
        Constants::waitForNextShot = false;
    }
}

}  // namespace
