/*
 * Builds four looping scenes out of primitives and hands them, hidden, to one manager. Each scene
 * function makes a root, adds named pieces under it, keys those names in a clip and gives the clip
 * to a LegacyAnimation on the root. A piece's object name and its path in the clip therefore have
 * to stay the same. BuildCutScenes() then adds a banner to each scene, switches the scene off and
 * registers the pair, so the order of its table is the order in the manager's list.
 */
#include "scenes/gameplay/CutSceneBuilder.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRect.h"
#include "game/gameplay/CutSceneManager.h"
#include "scenes/gameplay/GameplayTuning.h"
#include "scenes/gameplay/GroundBuilder.h"

namespace scenes::gameplay {
namespace {

using engine::AnimationClip;
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vec2;
using engine::Vec3;
namespace theme = engine::theme;

// Under the menu canvas (order 10), over the scene.
constexpr int kBannerCanvasOrder = 5;
constexpr float kBannerFontSize = 72;
constexpr float kConfettiFall = 3;  // seconds from the top to the grass

const Color kFieldingKit = Color::Hex(0x1d5fa8);
const Color kSkin = Color::Hex(0x8d5a3b);
// The pieces pick their colour with `% 5`, so the number of colours and those expressions have to
// change together.
const Color kConfetti[] = {Color::Hex(0xf2b632), Color::Hex(0xffffff), Color::Hex(0x5fd17f), Color::Hex(0xe8407a),
                           Color::Hex(0x3a8dde)};

// Where the scenes play: between the batsman and the camera's aim, in full view.
constexpr Vec3 kBatsmanSpot{0, 0, kBatsmanZ + 2.5f};
constexpr Vec3 kHuddleSpot{0, 0, -3.5f};

// A fraction in [0, 1) that differs from piece to piece, without a random draw.
float Phase(int i) { return std::fmod(0.618034f * static_cast<float>(i + 1), 1.0f); }

std::string Numbered(const char* name, int i) { return name + std::to_string(i); }

GameObject& Root(engine::World& world, const char* name, const Vec3& at) {
    GameObject& root = world.CreateObject(name);
    root.transform().SetPosition(at);
    return root;
}

// Keys a piece that travels from `from` to `to` over `length` seconds on a loop,
// starting `phase` of the way along.
void Loop(AnimationClip& clip, const std::string& path, const Vec3& from, const Vec3& to, float length, float phase) {
    // The trip is cut in two so that the piece is already on its way at time 0. With a length of 3
    // and a phase of 0.25 it starts a quarter of the way along, arrives at 2.25 s, jumps back to
    // `from` a millisecond later and is at its starting point again at 3 s. The first and last
    // keys match, so the loop shows no seam.
    const Vec3 start = from + (to - from) * phase;
    const float arrive = (1 - phase) * length;
    clip.Position(path, 0, start).Position(path, arrive, to);
    // The jump back takes one millisecond. When the phase is so close to 0 that the piece arrives
    // at the very end, there is no time left for a second leg and it is left out.
    if (arrive + 0.001f < length) clip.Position(path, arrive + 0.001f, from).Position(path, length, start);
}

// The clip's paths are names below `root`, so this has to be the object whose children were keyed.
void Play(GameObject& root, std::shared_ptr<AnimationClip> clip) {
    auto& animation = root.AddComponent<engine::LegacyAnimation>();
    animation.AddClip(std::move(clip));
}

engine::Text& Banner(engine::World& world, GameObject& root, const std::string& text, const Color& color) {
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(world, "Banner", kBannerCanvasOrder);
    // Under the scene's root, the banner belongs to the scene and goes on and off with it.
    canvas.transform().SetParent(&root.transform(), false);
    engine::Text& label = engine::UiFactory::CreateText(canvas.gameObject(), "Id", text, Vec2(0, 150),
                                                        Vec2(900, kBannerFontSize + 24), kBannerFontSize);
    label.color = color;
    label.fontStyle = engine::FontStyle::Bold;
    label.wrap = false;
    label.bestFit = true;
    label.raycastTarget = false;
    // The word itself shows in the in-match message slot, in its turn with the match's other
    // messages; the scene keeps it only to say it.
    canvas.gameObject().SetActive(false);
    return label;
}

// Pieces of paper tumbling down through a box `size` wide above `root`, on their own loop.
void Confetti(engine::World& world, GameObject& root, int count, const Vec3& size, float top) {
    // The paper has a group and a clip of its own, so its three-second fall does not have to fit
    // the length of the scene's clip, such as the huddle's 0.9 s.
    GameObject& group = world.CreateObject("Confetti", &root.transform());
    auto clip = std::make_shared<AnimationClip>("Confetti", 0, true);
    for (int i = 0; i < count; ++i) {
        const std::string name = Numbered("Confetti", i);
        // Phase() minus a half lies in [-0.5, 0.5), which keeps each column inside the box. The
        // different multiples of `i` stop x, z and the starting phase from moving in step, which
        // would line the pieces up. Only the x and z of `size` are used; the height comes from
        // `top`.
        const Vec3 column{(Phase(i * 3) - 0.5f) * size.x, 0, (Phase(i * 7) - 0.5f) * size.z};
        Part(world, name.c_str(), PrimitiveType::Box, kConfetti[i % 5], column + Vec3(0, top, 0),
             Vec3(0.12f, 0.01f, 0.08f), &group)
            .lit = false;
        Loop(*clip, name, column + Vec3(0, top, 0), column, kConfettiFall, Phase(i));
        clip->Euler(name, 0, {0, 0, 0}).Euler(name, kConfettiFall, {360 * (1 + Phase(i * 2)), 540, 180});
    }
    Play(group, clip);
}

// A fielder with his arms up, leaping on a loop.
void Jumper(engine::World& world, GameObject& root, AnimationClip& clip, int i, const Vec3& at) {
    const std::string name = Numbered("Jumper", i);
    GameObject& body = world.CreateObject(name, &root.transform());
    body.transform().SetLocalPosition(at);
    // The turn depends on the position set just before it: each man faces the middle of the ring
    // from where he stands.
    body.transform().LookAt(root.transform().position());
    Part(world, "Body", PrimitiveType::Capsule, kFieldingKit, {0, 1.2f, 0}, {0.42f, 0.38f, 0.28f}, &body);
    Part(world, "Head", PrimitiveType::Sphere, kSkin, {0, 1.72f, 0}, Vec3(0.23f), &body);
    for (float side : {-1.0f, 1.0f}) {
        auto& arm = Part(world, side < 0 ? "LeftArm" : "RightArm", PrimitiveType::Capsule, kFieldingKit,
                         {0.27f * side, 1.8f, 0}, {0.11f, 0.32f, 0.11f}, &body);
        arm.transform().SetLocalEulerAngles({0, 0, -20 * side});
    }
    for (float side : {-0.12f, 0.12f})
        Part(world, side < 0 ? "LeftLeg" : "RightLeg", PrimitiveType::Capsule, kFieldingKit, {side, 0.45f, 0},
             {0.16f, 0.45f, 0.16f}, &body);
    // Leaps start 0, 0.15 or 0.3 s into the loop, so the men do not rise together; the fourth
    // shares the first one's timing. The latest leap lands at 0.3 + 0.5 = 0.8 s, and a larger
    // offset must still land before the closing key at 0.9 s. The extra 0.01 s keeps the second
    // key apart from the one at time 0 when the offset is 0.
    const float offset = 0.15f * static_cast<float>(i % 3);
    clip.Position(name, 0, at)
        .Position(name, offset + 0.01f, at)
        .Position(name, offset + 0.25f, at + Vec3(0, 0.45f, 0))
        .Position(name, offset + 0.5f, at)
        .Position(name, 0.9f, at);
}

GameObject& WicketHuddle(engine::World& world) {
    GameObject& root = Root(world, "WicketCelebration", kHuddleSpot);
    auto clip = std::make_shared<AnimationClip>("Huddle", 0.9f, true);
    for (int i = 0; i < 4; ++i) {
        // Quarter turns put the four men evenly on a circle of radius 1.1, and the added 0.4
        // radians turns the ring so that nobody stands exactly on an axis.
        const float a = 6.2831853f * static_cast<float>(i) / 4 + 0.4f;
        Jumper(world, root, *clip, i, {1.1f * std::cos(a), 0, 1.1f * std::sin(a)});
    }
    Play(root, clip);
    Confetti(world, root, 18, {3.5f, 0, 3.5f}, 3.5f);
    return root;
}

GameObject& ConfettiShower(engine::World& world) {
    GameObject& root = Root(world, "WinCelebration", kBatsmanSpot);
    auto clip = std::make_shared<AnimationClip>("Shower", 0, true);
    Confetti(world, root, 40, {5, 0, 4}, 4.5f);
    // Two spotlights sweep across the crease, crossing at the batsman.
    for (int i = 0; i < 2; ++i) {
        const std::string name = Numbered("Spotlight", i);
        const float side = i == 0 ? -1.0f : 1.0f;
        Part(world, name.c_str(), PrimitiveType::Disc, Color::Hex(0xfff1b0), {2 * side, 0.04f, 0}, {2.2f, 1, 2.2f},
             &root)
            .lit = false;
        // The two discs swap sides in 1.2 s and return by 2.4 s, so their last key equals the
        // first and the sweep repeats without a jump.
        clip->Position(name, 0, {2 * side, 0.04f, 0})
            .Position(name, 1.2f, {-2 * side, 0.04f, -1})
            .Position(name, 2.4f, {2 * side, 0.04f, 0});
    }
    Play(root, clip);
    return root;
}

GameObject& Fireworks(engine::World& world) {
    GameObject& root = Root(world, "WinFireworks", kBatsmanSpot + Vec3(0, 0, 4));
    auto clip = std::make_shared<AnimationClip>("Fireworks", 0, true);
    // A gold trophy turning on its plinth.
    GameObject& trophy = world.CreateObject("Trophy", &root.transform());
    Part(world, "Plinth", PrimitiveType::Box, Color::Hex(0x1d2f54), {0, 0.25f, 0}, {0.8f, 0.5f, 0.8f}, &trophy);
    Part(world, "Stem", PrimitiveType::Cylinder, theme::kGoldDeep, {0, 0.75f, 0}, {0.12f, 0.25f, 0.12f}, &trophy);
    Part(world, "Cup", PrimitiveType::Sphere, theme::kGold, {0, 1.2f, 0}, {0.6f, 0.5f, 0.6f}, &trophy);
    // A whole turn ends in the position it began in, so the trophy does not jump when the clip
    // starts again.
    clip->Euler("Trophy", 0, {0, 0, 0}).Euler("Trophy", 3, {0, 360, 0});
    // Shells climb, then burst into a ring of sparks that spreads and fades to nothing.
    constexpr int kShells = 5, kSparks = 8;
    for (int s = 0; s < kShells; ++s) {
        const std::string shell = Numbered("Shell", s);
        const Vec3 ground{-4 + 2 * static_cast<float>(s), 0, 3 + Phase(s) * 2};
        const Vec3 burst = ground + Vec3(0, 5 + 2 * Phase(s * 3), 0);
        // Shells go up half a second apart, and everything below is timed from `start`. Shell 2
        // leaves the ground at 1.0 s, bursts at 1.8 s, and its sparks are gone at 2.8 s.
        const float start = 0.5f * static_cast<float>(s);
        Part(world, shell.c_str(), PrimitiveType::Sphere, kConfetti[s % 5], ground, Vec3(0.15f), &root).lit = false;
        clip->Position(shell, 0, ground).Position(shell, start, ground).Position(shell, start + 0.8f, burst);
        // The shell keeps its size until the burst and shrinks to nothing in the next 0.01 s, just
        // as the sparks begin to grow from the same point.
        clip->Scale(shell, 0, Vec3(0.15f)).Scale(shell, start + 0.8f, Vec3(0.15f)).Scale(shell, start + 0.81f, Vec3(0));
        for (int k = 0; k < kSparks; ++k) {
            // All sparks are direct children of the root, so the shell's name goes into theirs, as
            // in \"Shell2Spark5\", to keep every path in the clip distinct.
            const std::string spark = Numbered((shell + "Spark").c_str(), k);
            const float a = 6.2831853f * static_cast<float>(k) / kSparks;
            const Vec3 out = burst + Vec3(1.6f * std::cos(a), 1.6f * std::sin(a), 0);
            Part(world, spark.c_str(), PrimitiveType::Sphere, kConfetti[(s + k) % 5], burst, Vec3(0), &root).lit =
                false;
            clip->Position(spark, 0, burst).Position(spark, start + 0.8f, burst).Position(spark, start + 1.8f, out);
            // Sparks exist from the start at zero scale, which keeps them unseen while they wait
            // at the burst point. They swell within 0.05 s and then shrink as they travel
            // outwards.
            clip->Scale(spark, 0, Vec3(0))
                .Scale(spark, start + 0.8f, Vec3(0))
                .Scale(spark, start + 0.85f, Vec3(0.2f))
                .Scale(spark, start + 1.8f, Vec3(0));
        }
    }
    // The last shell starts at 2.0 s and its sparks end at 3.8 s, so four seconds holds the whole
    // display with a short pause before it repeats. More shells or later starts need a longer
    // clip.
    clip->SetLength(4);
    Play(root, clip);
    return root;
}

GameObject& RainCloud(engine::World& world) {
    GameObject& root = Root(world, "Disappointment", kBatsmanSpot);
    auto clip = std::make_shared<AnimationClip>("Rain", 0, true);
    GameObject& cloud = world.CreateObject("Cloud", &root.transform());
    cloud.transform().SetLocalPosition({0, 4, 0});
    for (int i = 0; i < 6; ++i) {
        // The six puffs are spaced from -1.5 to 1.5 and overlap into one cloud. As children of
        // \"Cloud\" they follow its drift without keys of their own.
        const float x = -1.5f + 0.6f * static_cast<float>(i);
        Part(world, Numbered("Puff", i).c_str(), PrimitiveType::Sphere, Color::Hex(0x5d6470),
             {x, 0.2f * Phase(i), 0.3f * (Phase(i * 2) - 0.5f)}, Vec3(1.1f + 0.4f * Phase(i * 3)), &cloud);
    }
    clip->Position("Cloud", 0, {-0.3f, 4, 0}).Position("Cloud", 2, {0.3f, 4.1f, 0}).Position("Cloud", 4, {-0.3f, 4, 0});
    for (int i = 0; i < 30; ++i) {
        const std::string drop = Numbered("Drop", i);
        const Vec3 column{(Phase(i * 3) - 0.5f) * 3.4f, 0, (Phase(i * 7) - 0.5f) * 1.2f};
        Part(world, drop.c_str(), PrimitiveType::Box, Color::Hex(0x9fb8d8), column + Vec3(0, 3.5f, 0),
             {0.015f, 0.25f, 0.015f}, &root)
            .lit = false;
        Loop(*clip, drop, column + Vec3(0, 3.5f, 0), column, 0.7f, Phase(i));
    }
    // A grey pool of gloom round the batsman's feet.
    Part(world, "Gloom", PrimitiveType::Disc, Color::Hex(0x2b2f36, 0.8f), {0, 0.04f, 0}, {2.4f, 1, 2.4f}, &root).lit =
        false;
    clip->SetLength(4);
    Play(root, clip);
    return root;
}

}  // namespace

CutSceneManager& BuildCutScenes(engine::World& world) {
    GameObject& managerObject = world.CreateObject("Cut Scene Manager");
    CutSceneManager& manager = managerObject.AddComponent<CutSceneManager>();
    struct Entry {
        GameObject& scene;
        const char* banner;
        Color color;
    };
    // The position in this table becomes the scene's index in the manager's list, so new scenes
    // belong at the end unless the code that picks them by number changes too. The scenes are
    // built here, in the order they are listed.
    const Entry entries[] = {
        {WicketHuddle(world), "WICKET!", theme::kDanger},
        {ConfettiShower(world), "WHAT A WIN!", theme::kGold},
        {Fireworks(world), "CHAMPION!", theme::kGold},
        {RainCloud(world), "SO CLOSE...", theme::kTextMuted},
    };
    for (const Entry& e : entries) {
        // The banner is attached while the scene is still active; switching the root off
        // afterwards hides pieces and banner together.
        engine::Text& id = Banner(world, e.scene, e.banner, e.color);
        e.scene.SetActive(false);
        manager.cutsceneInfo.push_back({id, e.scene});
    }
    return manager;
}

}  // namespace scenes::gameplay
