/*
 * Builds the mini game's 3D side in a given world: the ground, the flags and the two players at
 * once, and the two balls as registered templates, so a ball is made when its template is asked
 * for. The run-up, swing and ball physics take their numbers from named constants, and the same
 * constants place the players, so animation and positions agree. The builders return plain
 * references or pointers to the objects they made.
 */
#include "scenes/minigame/MiniGameWorld.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/minigame/BallManagerMiniGame.h"
#include "game/minigame/PlayerAnimation_MiniGame.h"
#include "scenes/gameplay/CharacterBuilder.h"
#include "scenes/gameplay/GroundBuilder.h"
#include "scenes/minigame/MiniGameTuning.h"

namespace scenes::minigame {
namespace {

using engine::AnimatorController;
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vec3;
using gameplay::Part;

const Color kGrassLight = Color::Hex(0x55a243);
const Color kGrassDark = Color::Hex(0x47913b);
const Color kLine = Color::Hex(0xf6f4ec);
const Color kBallColor = Color::Hex(0xf2f2f2);  // a white ball shows against the grass from far away

// Both balls come from this one recipe. With `struck` the ball is white, glows and carries
// BallManagerMiniGame; without it the ball is red and has just its physics.
GameObject& Ball(engine::World& world, const char* name, float mass, bool struck) {
    GameObject& ball = world.CreateObject(name);
    ball.SetTag("Ball");
    Part(world, "Leather", PrimitiveType::Sphere, struck ? kBallColor : Color::Hex(0xb3141b), {0, 0, 0},
         Vec3(kBallRadius * 2), &ball)
        .groundShadow = true;
    auto& body = ball.AddComponent<engine::Rigidbody>();
    body.SetMass(mass);
    body.SetDrag(kBallDrag);
    body.SetAngularDrag(kBallAngularDrag);
    ball.AddComponent<engine::SphereCollider>(kBallRadius);
    if (struck) {
        // A ball 10 m from the camera is a few pixels: a soft glow keeps it in sight.
        auto& glow = Part(world, "Glow", PrimitiveType::Sphere, Color::Hex(0xfff2b0), {0, 0, 0}, Vec3(0.35f), &ball);
        glow.lit = false;
        ball.AddComponent<BallManagerMiniGame>();
    }
    return ball;
}

// "Shot" has three jobs here: the trigger that leaves Stance, the state it enters and the event at
// the strike. Going back to Stance needs the separate trigger "Idle".
std::shared_ptr<AnimatorController> BatsmanGraph() {
    gameplay::Swing swing;
    swing.seconds = kSwingSeconds;
    swing.strike = kSwingStrike;
    swing.armsEndYaw = -150;
    swing.batEndPitch = 50;
    swing.strikeEvent = "Shot";
    swing.endEvent = "ResetBatsman";
    auto c = gameplay::BatsmanSwingController(swing);
    c->AddTrigger("Shot");
    c->AddTrigger("Idle");
    c->AddTransition("Stance", "Shot").When("Shot");
    c->AddTransition("Shot", "Stance").When("Idle").Blend(0.2f);
    return c;
}

std::shared_ptr<AnimatorController> BowlerGraph() {
    gameplay::RunUp runUp;
    // x and startZ repeat the spot where BuildPeople puts the bowler. Change both places together,
    // or his run-up no longer begins where he stands.
    runUp.x = kRelease.x + 0.3f;
    runUp.startZ = kBowlerStartZ;
    runUp.releaseZ = kReleaseZ;
    runUp.seconds = kRunUpSeconds;
    runUp.followThroughSeconds = kFollowThroughSeconds;
    runUp.state = "Bowl";
    runUp.releaseEvent = "Bowl";
    runUp.idleEvent = "ResetBowler";
    return gameplay::BowlerRunUpController(runUp);
}

}  // namespace

const std::shared_ptr<engine::PhysicMaterial>& BallPhysics() {
    // Made on the first call, so kStartBounce is applied once; later calls return the same object
    // with whatever bounce it has been given since.
    static const auto material =
        std::make_shared<engine::PhysicMaterial>(kStartBounce, kGroundFriction, kGroundFriction);
    return material;
}

void RegisterBallTemplates() {
    engine::Templates::Register(
        kStruckBall, [](engine::World& w) -> GameObject& { return Ball(w, kStruckBall, kStruckBallMass, true); });
    engine::Templates::Register(
        kBowledBall, [](engine::World& w) -> GameObject& { return Ball(w, kBowledBall, kBowledBallMass, false); });
}

// The collider sits on its own object and the drawn parts hang under another, so the look can
// change without touching the physics.
void BuildLongGround(engine::World& world) {
    GameObject& ground = world.CreateObject("Ground");
    ground.SetTag("Ground");
    ground.AddComponent<engine::PlaneCollider>().SetSharedMaterial(
        std::make_shared<engine::PhysicMaterial>(kGroundBounce, kGroundFriction, kGroundFriction));

    // Stripes across the ground, each one flat box: a few dozen cheap parts in all.
    GameObject& grass = world.CreateObject("Long Ground");
    int i = 0;
    // z is a stripe's near edge and the part is centred half a length on: a start of 0 and a
    // length of 10 give centres 5, 15, 25. The last stripe runs past kGroundEnd if the lengths do
    // not divide evenly.
    for (float z = kGroundStart; z < kGroundEnd; z += kStripeLength, ++i) {
        auto& stripe = Part(world, "Stripe", PrimitiveType::Plane, i % 2 ? kGrassDark : kGrassLight,
                            {0, 0, z + kStripeLength / 2}, {kGroundWidth, 1, kStripeLength}, &grass);
        stripe.renderOrder = 1;
    }
    Part(world, "Surround", PrimitiveType::Disc, Color::Hex(0x35702f), {0, -0.02f, 140}, {900, 1, 900}, &grass)
        .renderOrder = 1;
    Part(world, "Strip", PrimitiveType::Box, Color::Hex(0xcdb98a), {0, 0.01f, 10}, {3.05f, 0.02f, 24}, &grass);
    for (float z = kMarkEvery; z < kGroundEnd; z += kMarkEvery) {
        auto& mark =
            Part(world, "Distance Line", PrimitiveType::Box, kLine, {0, 0.012f, z}, {40, 0.004f, 0.25f}, &grass);
        mark.lit = false;
    }
}

GameObject& BuildFlag(engine::World& world, const char* name, Color cloth, float height, float acrossGround) {
    GameObject& flag = world.CreateObject(name);
    // The cloth starts at the pole and ends level with its top: at a height of 2 it is 1.2 wide
    // and spans y 1.4 to 2.
    Part(world, "Cloth", PrimitiveType::Box, cloth, {height * 0.3f, height * 0.85f, 0},
         {height * 0.6f, height * 0.3f, 0.04f}, &flag)
        .lit = false;
    Part(world, "Pole", PrimitiveType::Cylinder, Color::Hex(0xe8e8e8), {0, height / 2, 0},
         {0.05f * height, height / 2, 0.05f * height}, &flag);
    // Shifting the centre by half the length makes the line end at the foot: 40 runs from x -40 to
    // 0.
    if (acrossGround > 0)
        Part(world, "Line", PrimitiveType::Box, cloth, {-acrossGround / 2, 0.015f, 0}, {acrossGround, 0.005f, 0.5f},
             &flag)
            .lit = false;
    return flag;
}

// Takes both players from the gameplay builders, then gives them this scene's places, graphs and
// animation component. Each must come with an Animator, which is used straight away.
People BuildPeople(engine::World& world) {
    People out;
    GameObject& batsman = gameplay::BuildBatsman(world);
    batsman.transform().SetPosition({kBatsman.x - 0.45f, 0, kBatsman.z});
    // The mini game's own graph: trigger "Shot" swings, the strike calls Shot, the end ResetBatsman.
    batsman.GetComponent<engine::Animator>()->SetController(BatsmanGraph());
    batsman.AddComponent<PlayerAnimation_MiniGame>();
    out.batsman = &batsman;

    const gameplay::BowlerObjects bowler = gameplay::BuildBowler(world);
    bowler.bowler->transform().SetPosition({kRelease.x + 0.3f, 0, kBowlerStartZ});
    bowler.bowler->GetComponent<engine::Animator>()->SetController(BowlerGraph());
    bowler.bowler->AddComponent<PlayerAnimation_MiniGame>().ballInHand = bowler.ballInHand;
    out.bowler = bowler.bowler;
    out.ballInHand = bowler.ballInHand;
    return out;
}

}  // namespace scenes::minigame
