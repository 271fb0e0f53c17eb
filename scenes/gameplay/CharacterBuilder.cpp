/*
 * Builds the batsman, the bowler and the umpire. Batsman and bowler come in two forms: primitive
 * parts, or the cricketer model when it is available. In both forms the same clips turn the same
 * named pivots, "Arms" and "Arms/Bat", so those names and their nesting must not change. With the
 * model, a figure component is also given the animator and the clip's timings, so that model and
 * clips share one clock.
 */
#include "scenes/gameplay/CharacterBuilder.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/economy/CharacterLook.h"
#include "game/gameplay/BatsmanFigure.h"
#include "game/gameplay/BowlerFigure.h"
#include "game/gameplay/UmpireFigure.h"
#include "scenes/gameplay/CricketerModel.h"
#include "scenes/gameplay/GameplayTuning.h"
#include "scenes/gameplay/GroundBuilder.h"

namespace scenes::gameplay {
namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vec3;

const Color kSkin = Color::Hex(0x8d5a3b);
const Color kWhites = Color::Hex(0xf4f4f0);
const Color kFieldingKit = Color::Hex(0x1d5fa8);
const Color kHair = Color::Hex(0x1b1208);

// The kit's patterns over the body, each shown only for its pattern (CharacterLook):
// two hoops, a sash, three stripes down the front, the right half and a collar.
void KitPatternParts(engine::World& world, GameObject& root, const Color& trim) {
    // A little larger than the body's 0.42 by 0.28, so the hoops show outside it instead of being
    // buried.
    for (float y : {1.3f, 1.1f})
        Part(world, "Hoop", PrimitiveType::Cylinder, trim, {0, y, 0}, {0.435f, 0.05f, 0.29f}, &root).visible = false;
    engine::MeshRenderer& sash =
        Part(world, "Sash", PrimitiveType::Box, trim, {0, 1.2f, 0.14f}, {0.08f, 0.42f, 0.02f}, &root);
    sash.transform().SetLocalEulerAngles({0, 0, 35});
    sash.visible = false;
    for (float x : {-0.1f, 0.0f, 0.1f})
        Part(world, "Stripe", PrimitiveType::Box, trim, {x, 1.2f, 0.142f}, {0.025f, 0.36f, 0.01f}, &root).visible =
            false;
    Part(world, "Half", PrimitiveType::Box, trim, {0.1f, 1.2f, 0.142f}, {0.2f, 0.36f, 0.012f}, &root).visible = false;
    // Stays visible, unlike the patterns above; it starts in the kit colour that Figure passes as
    // `trim`.
    Part(world, "Collar", PrimitiveType::Cylinder, trim, {0, 1.5f, 0}, {0.2f, 0.04f, 0.16f}, &root);
}

// A player of a handful of parts; "Arms" is a pivot at the shoulders.
// With the cricketer model the parts are left out: only the pivots the logic animates stay.
GameObject& Figure(engine::World& world, const std::string& name, const Vec3& at, float yaw, const Color& kit,
                   const Color& cap, bool parts) {
    GameObject& root = world.CreateObject(name);
    root.transform().SetPosition(at);
    root.transform().SetEulerAngles({0, yaw, 0});
    if (!parts) {
        // The same place as in the primitive figure, so one set of clips fits both.
        world.CreateObject("Arms", &root.transform()).transform().SetLocalPosition({0, 1.45f, 0.05f});
        return root;
    }
    for (float side : {-0.12f, 0.12f})
        Part(world, "Leg", PrimitiveType::Capsule, kit, {side, 0.45f, 0}, {0.16f, 0.45f, 0.16f}, &root);
    // The body casts the player's soft shadow on the grass.
    Part(world, "Body", PrimitiveType::Capsule, kit, {0, 1.2f, 0}, {0.42f, 0.38f, 0.28f}, &root).groundShadow = true;
    Part(world, "Head", PrimitiveType::Sphere, kSkin, {0, 1.72f, 0}, Vec3(0.23f), &root);
    Part(world, "Cap", PrimitiveType::Sphere, cap, {0, 1.78f, 0.01f}, {0.245f, 0.16f, 0.245f}, &root);
    KitPatternParts(world, root, kit);
    Part(world, "Hair", PrimitiveType::Sphere, kHair, {0, 1.7f, -0.05f}, {0.235f, 0.2f, 0.2f}, &root);
    Part(world, "Beard", PrimitiveType::Sphere, kHair, {0, 1.63f, 0.07f}, {0.17f, 0.1f, 0.12f}, &root).visible = false;
    GameObject& arms = world.CreateObject("Arms", &root.transform());
    arms.transform().SetLocalPosition({0, 1.45f, 0.05f});
    for (float side : {-0.27f, 0.27f})
        Part(world, "Arm", PrimitiveType::Capsule, kit, {side, -0.25f, 0}, {0.11f, 0.32f, 0.11f}, &arms);
    return root;
}

// Adds parameters and transitions to the two states of BatsmanSwingController. Batting is a flag,
// not a trigger: the shot state is kept for as long as it is true, and clearing it blends back to
// the stance over 0.2 s.
std::shared_ptr<AnimatorController> BatsmanController() {
    Swing swing;
    swing.seconds = kSwingSeconds;
    swing.strike = kSwingStrike;
    auto c = BatsmanSwingController(swing);
    c->AddFloat("Blend");
    c->AddBool("Batting");
    c->AddTrigger("Disoppoint");
    c->AddTrigger("Celebrate");
    c->AddTransition("Stance", "Shot").When("Batting");
    c->AddTransition("Shot", "Stance").WhenNot("Batting").Blend(0.2f);
    return c;
}

std::shared_ptr<AnimatorController> BowlerController() {
    RunUp runUp;
    // The body runs 0.3 to the side of the release point. Facing 180 degrees turns the ball's
    // local x of 0.3 into -0.3, which puts the ball on the release line.
    runUp.x = kRelease.x + 0.3f;
    runUp.startZ = kRunUpStartZ;
    runUp.releaseZ = kRelease.z;
    runUp.seconds = kRunUpSeconds;
    runUp.followThroughSeconds = kFollowThroughSeconds;
    return BowlerRunUpController(runUp);
}

}  // namespace

// `strike` has to fall between 0 and `seconds`, as the middle pose and the strike event are both
// placed there. Only the two states are made; the caller adds the transitions that join them.
std::shared_ptr<AnimatorController> BatsmanSwingController(const Swing& s) {
    auto stance = std::make_shared<AnimationClip>("Stance", 1.0f, true);
    // One key is enough to hold the pose, and it brings arms and bat back to rest after a shot.
    stance->Euler("Arms", 0, {0, 0, 0}).Euler("Arms/Bat", 0, {0, 0, -12});
    auto shot = std::make_shared<AnimationClip>("Shot", s.seconds);
    shot->Euler("Arms", 0, {0, 0, 0})
        .Euler("Arms", s.strike, {0, -80, 0})
        .Euler("Arms", s.seconds, {0, s.armsEndYaw, 0})
        .Euler("Arms/Bat", 0, {-100, 0, -12})
        .Euler("Arms/Bat", s.strike, {-20, 0, -12})
        .Euler("Arms/Bat", s.seconds, {s.batEndPitch, 0, -12})
        .Event(s.strike, s.strikeEvent);
    if (s.endEvent) shot->Event(s.seconds, s.endEvent);
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Stance", stance);
    c->AddState("Shot", shot);
    return c;
}

// The state's name is also the trigger that starts it, so it must differ from "Idle". With
// releaseZ 8.8, a run-up of 2.2 s and a follow-through of 0.8 s, he reaches z 9.2 at 2.2 s, where
// the release event fires, and ends at z 6.3 after 3 s.
std::shared_ptr<AnimatorController> BowlerRunUpController(const RunUp& r) {
    const Vec3 start{r.x, 0, r.startZ};
    const Vec3 crease{r.x, 0, r.releaseZ + 0.4f};
    const Vec3 followThrough{r.x + 0.3f, 0, r.releaseZ - 2.5f};
    const float end = r.seconds + r.followThroughSeconds;
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    // The empty path is the animated object itself, so going back to Idle also puts the bowler
    // back at his mark.
    idle->Position("", 0, start).Euler("Arms", 0, {0, 0, 0});
    if (r.idleEvent) idle->Event(0.05f, r.idleEvent);
    auto bowl = std::make_shared<AnimationClip>(r.state, end);
    // The arm starts its delivery turn 0.35 s before the release, so `seconds` must be longer than
    // that. The last angle is written as -300, not as the equal 60, so that the arm goes on round
    // in the same direction instead of swinging back.
    bowl->Position("", 0, start)
        .Position("", r.seconds, crease)
        .Position("", end, followThrough)
        .Euler("Arms", 0, {0, 0, 0})
        .Euler("Arms", r.seconds - 0.35f, {40, 0, 0})
        .Euler("Arms", r.seconds, {-160, 0, 0})
        .Euler("Arms", end, {-300, 0, 0})
        .Event(r.seconds, r.releaseEvent);
    auto c = std::make_shared<AnimatorController>();
    c->AddTrigger(r.state);
    c->AddTrigger("Idle");
    c->AddState("Idle", idle);
    c->AddState(r.state, bowl);
    c->AddTransition("Idle", r.state).When(r.state);
    // Taken from any state, so a run-up can be broken off half way; the bowling state has no other
    // way out.
    c->AddAnyStateTransition("Idle").When("Idle");
    return c;
}

GameObject& BuildBatsman(engine::World& world) {
    const bool modelled = CricketerAvailable();
    const Color helmet = Color::Hex(0x1f3f8f);
    GameObject& batsman = Figure(world, "Batsman", {-0.45f, kPitchTop, kBatsmanZ}, 90, kWhites, helmet, !modelled);
    GameObject* arms = batsman.transform().Find("Arms") ? &batsman.transform().Find("Arms")->gameObject() : nullptr;
    // Made in both forms, because the clips turn "Arms/Bat". With the model it stays an empty
    // pivot, and the figure is given the bat that AddCricketer returns.
    GameObject& bat = world.CreateObject("Bat", &arms->transform());
    if (modelled) {
        auto& animator = batsman.AddComponent<engine::Animator>();
        animator.SetController(BatsmanController());
        const CricketerFigure figure = AddCricketer(world, batsman, CricketerRole::Batsman, {kWhites, kWhites, helmet});
        auto& shown = batsman.AddComponent<BatsmanFigure>();
        shown.figure = figure.pose;
        shown.swing = animator;
        shown.batAttachment = figure.bat;
        shown.swingSeconds = kSwingSeconds;
        // Contact comes kStrikeAfterGrade later than the clip's strike event, so the figure is
        // given the sum.
        shown.contactSeconds = kSwingStrike + kStrikeAfterGrade;
        batsman.AddComponent<CharacterLook>().wears = CharacterLook::Wears::PlayerItems;
        return batsman;
    }
    bat.transform().SetLocalPosition({0.2f, -0.55f, 0.3f});
    Part(world, "Blade", PrimitiveType::Box, Color::Hex(0xd9b77a), {0, -0.2f, 0}, {0.11f, 0.62f, 0.04f}, &bat);
    // The bat's paint on its back face (towards the camera), each shown for its pattern.
    Part(world, "Grip", PrimitiveType::Cylinder, Color::Hex(0x2b2b2b), {0, 0.22f, 0}, {0.035f, 0.24f, 0.035f}, &bat);
    // Deeper than the blade, 0.045 against 0.04, so the paint stands out from the wood.
    Part(world, "Band", PrimitiveType::Box, kWhites, {0, -0.02f, 0}, {0.115f, 0.05f, 0.045f}, &bat).visible = false;
    Part(world, "Sticker", PrimitiveType::Box, kWhites, {0, -0.25f, 0}, {0.08f, 0.26f, 0.045f}, &bat).visible = false;
    for (float x : {-0.035f, 0.035f})
        Part(world, "BatStripe", PrimitiveType::Box, kWhites, {x, -0.22f, 0}, {0.015f, 0.5f, 0.045f}, &bat).visible =
            false;
    for (float side : {-0.12f, 0.12f})
        Part(world, "Pad", PrimitiveType::Box, Color::Hex(0xffffff), {side, 0.32f, 0.07f}, {0.15f, 0.5f, 0.06f},
             &batsman);
    batsman.AddComponent<engine::Animator>().SetController(BatsmanController());
    batsman.AddComponent<CharacterLook>().wears = CharacterLook::Wears::PlayerItems;
    return batsman;
}

BowlerObjects BuildBowler(engine::World& world) {
    BowlerObjects out;
    const bool modelled = CricketerAvailable();
    const Color cap = Color::Hex(0x8f1f2a);
    // Placed where the run-up clip starts, so he does not jump when the animator first poses him.
    GameObject& bowler = Figure(world, "Bowler", {kRelease.x + 0.3f, 0, kRunUpStartZ}, 180, kWhites, cap, !modelled);
    GameObject& arms = bowler.transform().Find("Arms")->gameObject();
    out.ballInHand = &Part(world, "Ball In Hand", PrimitiveType::Sphere, Color::Hex(0xb3141b), {0.3f, -0.6f, 0.1f},
                           Vec3(kBallRadius * 2), &arms)
                          .gameObject();
    auto& animator = bowler.AddComponent<engine::Animator>();
    animator.SetController(BowlerController());
    if (modelled) {
        const CricketerFigure figure = AddCricketer(world, bowler, CricketerRole::Bowler, {kWhites, kWhites, cap});
        auto& shown = bowler.AddComponent<BowlerFigure>();
        shown.figure = figure.pose;
        shown.logic = animator;
        shown.ballInHand = *out.ballInHand;
        shown.releaseSeconds = kRunUpSeconds;
        // The distance the clip covers by the release. The 0.4 has to match the crease offset in
        // BowlerRunUpController, or the figure would be told a different length from the one he
        // runs.
        shown.runUpMetres = kRunUpStartZ - (kRelease.z + 0.4f);
    }
    bowler.AddComponent<CharacterLook>().wears = CharacterLook::Wears::OpponentItems;
    out.bowler = &bowler;
    return out;
}

// Made only with the cricketer model; there is no primitive form, so callers must be ready for
// null.
GameObject* BuildUmpire(engine::World& world) {
    if (!CricketerAvailable()) return nullptr;
    GameObject& umpire = world.CreateObject("Umpire");
    umpire.transform().SetPosition(kUmpireSpot);
    umpire.transform().SetEulerAngles({0, 180, 0});  // watching the batsman
    const CricketerFigure figure = AddCricketer(world, umpire, CricketerRole::Umpire,
                                                {Color::Hex(0xf2f2ec), Color::Hex(0x2a2d33), Color::Hex(0xf2f2ec)});
    umpire.AddComponent<UmpireFigure>().figure = figure.pose;
    return &umpire;
}

}  // namespace scenes::gameplay
