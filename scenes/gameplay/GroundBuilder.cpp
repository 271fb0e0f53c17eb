/*
 * Builds the batting ground from primitives, keeping what is seen apart from what the ball
 * touches. Part makes the drawn pieces, while separate objects with colliders carry the Ground,
 * Boundary and Pitch tags. BuildField draws the rings that GroundRings works out, so their edges
 * are computed in one place. ChosenTimeOfDay returns an index into the list from Skies, so the
 * order of that list matters.
 */
#include "scenes/gameplay/GroundBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PlaneCollider.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "scenes/gameplay/GameplayTuning.h"
#include "scenes/gameplay/GroundPictures.h"
#include "scenes/gameplay/StadiumBuilder.h"
#include "scenes/gameplay/WicketBuilder.h"

namespace scenes::gameplay {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vec3;

// Same thickness as kLine in GroundPictures.cpp: the popping crease boxes lie over the painted
// creases, so change both together.
constexpr float kCreaseLine = 0.05f;
// The boundary volume: a tall cylinder (a capsule) over the field; leaving it is crossing the rope.
constexpr float kBoundaryVolumeHeight = 600;

constexpr float kRopeWidth = 0.4f;
// Measured from kBoundaryRadius, not from the rope's outer edge: the surround runs from 65.4 m to
// 125 m.
constexpr float kSurroundWidth = 60;  // from the rope out, under the stands

const Color kGrassLight = Color::Hex(0x4f9a3e);
const Color kGrassDark = Color::Hex(0x43893a);
const Color kSurround = Color::Hex(0x35702f);
const Color kCrease = Color::Hex(0xf6f4ec);
// The mowing stripes run straight across the ground, this wide each.
constexpr float kMowingStripe = 5.5f;
constexpr float kMowingShade = 0.9f;  // the darker stripes, mown the other way

}  // namespace

// Position and scale are local to the parent; with no parent the object stands at the top level.
// The renderer is returned so that callers can go on to set its texture, hole or lighting. No
// collider is added here.
engine::MeshRenderer& Part(engine::World& world, const char* name, PrimitiveType type, const Color& color,
                           const Vec3& position, const Vec3& scale, GameObject* parent) {
    GameObject& o = world.CreateObject(name, parent ? &parent->transform() : nullptr);
    o.transform().SetLocalPosition(position);
    o.transform().SetLocalScale(scale);
    return o.AddComponent<engine::MeshRenderer>(type, color);
}

// A field left unset keeps the default of EnvironmentSettings, as the day's fog does. Keep the
// first three in place, because ChosenTimeOfDay returns their indices.
std::vector<engine::EnvironmentSettings> Skies() {
    std::vector<engine::EnvironmentSettings> skies(4);
    // Day.
    skies[0].skyTop = Color::Hex(0x2f6fc4);
    skies[0].skyHorizon = Color::Hex(0xcfe3f2);
    skies[0].groundColor = Color::Hex(0x3d5a2e);
    skies[0].sunDirection = engine::Environment::SunFromAngles(48, 215);
    skies[0].sunIntensity = 0.85f;
    skies[0].ambientIntensity = 0.6f;
    skies[0].cloudCover = 0.6f;
    // Evening.
    skies[1].skyTop = Color::Hex(0x3a4f8f);
    skies[1].skyHorizon = Color::Hex(0xf2b27a);
    skies[1].sunColor = Color::Hex(0xffc58a);
    skies[1].sunDirection = engine::Environment::SunFromAngles(14, 250);
    skies[1].sunIntensity = 0.8f;
    skies[1].ambientIntensity = 0.5f;
    skies[1].cloudCover = 0.5f;
    skies[1].cloudBrightness = 0.95f;
    skies[1].fogStart = 70;
    skies[1].exposure = 1.1f;
    // Floodlit night.
    skies[2].skyTop = Color::Hex(0x0b1330);
    skies[2].skyHorizon = Color::Hex(0x2a3a66);
    skies[2].sunColor = Color::Hex(0xe8eeff);
    skies[2].sunDirection = engine::Environment::SunFromAngles(70, 180);
    skies[2].sunIntensity = 0.9f;
    skies[2].ambientIntensity = 0.3f;
    skies[2].groundColor = Color::Hex(0x1a2a1a);
    // The floodlights light the field; the stands beyond fade into the dark.
    skies[2].fogStart = 40;
    skies[2].fogEnd = 320;
    skies[2].cloudCover = 0.3f;
    skies[2].cloudBrightness = 0.22f;
    skies[2].exposure = 1.15f;
    // Overcast.
    skies[3].skyTop = Color::Hex(0x7d8794);
    skies[3].skyHorizon = Color::Hex(0xc9ced4);
    skies[3].sunDirection = engine::Environment::SunFromAngles(55, 160);
    skies[3].sunIntensity = 0.45f;
    skies[3].ambientIntensity = 0.75f;
    skies[3].cloudCover = 0.9f;
    skies[3].cloudBrightness = 0.85f;
    return skies;
}

// The stored value is clamped, so 7 gives 2 and -1 gives 0. The overcast sky, index 3, is never
// returned.
int ChosenTimeOfDay() { return std::clamp(Constants::GetPref(PrefKeys::TimeOfDay), 0, 2); }

std::vector<GroundRing> GroundRings() {
    std::vector<GroundRing> rings;
    // Stripes of equal width, light in the middle and at the rope.
    constexpr int kStripes = 7;
    // Counts down so that the rings come out from the middle: i = 6 ends at 65/7, about 9.3 m, and
    // i = 0 ends at the rope, 65 m. Even values of i are light, so the number of stripes must stay
    // odd for both the middle and the last ring to be light.
    for (int i = kStripes - 1; i >= 0; --i) {
        const float outer = kBoundaryRadius * (1.0f - static_cast<float>(i) / kStripes);
        // The same expression as the outer edge of the ring before it (i + 1), so the two meet
        // exactly, with no gap or overlap.
        const float inner = kBoundaryRadius * (1.0f - static_cast<float>(i + 1) / kStripes);
        rings.push_back({"Outfield", i % 2 ? kGrassDark : kGrassLight, i == kStripes - 1 ? 0 : inner, outer});
    }
    rings.push_back({"Boundary Rope", kCrease, kBoundaryRadius, kBoundaryRadius + kRopeWidth});
    rings.push_back({"Surround", kSurround, kBoundaryRadius + kRopeWidth, kBoundaryRadius + kSurroundWidth});
    return rings;
}

void BuildField(engine::World& world) {
    GameObject& ground = world.CreateObject("Ground");
    ground.SetTag("Ground");
    auto& plane = ground.AddComponent<engine::PlaneCollider>();
    // Friction is passed twice, so both friction values of the material are the turf's.
    plane.SetSharedMaterial(std::make_shared<engine::PhysicMaterial>(kBallBounce, kTurfFriction, kTurfFriction));

    GameObject& boundary = world.CreateObject("Boundary");
    boundary.SetTag("Boundary");
    // The radius is the rope's inner edge. At 600 m long, the capsule's rounded ends begin at
    // least 235 m up, so the side is straight at any height a ball reaches.
    auto& volume = boundary.AddComponent<engine::CapsuleCollider>(kBoundaryRadius, kBoundaryVolumeHeight, 1);
    // As a trigger it reports the ball crossing the rope without pushing it back.
    volume.SetTrigger(true);

    for (const GroundRing& ring : GroundRings()) {
        auto& part =
            Part(world, ring.name, PrimitiveType::Disc, ring.color, {0, 0, 0}, {ring.outer * 2, 1, ring.outer * 2});
        // The hole is a fraction of the disc's outer radius, not metres: 65 / 65.4, about 0.994,
        // for the rope, and 0 for the middle disc.
        part.hole = ring.inner / ring.outer;
        part.renderOrder = 1;  // after everything standing on it
        // Only the grass rings start inside the boundary; the rope starts exactly on it, so it and
        // the surround get no stripes.
        if (ring.inner < kBoundaryRadius) {
            // One repeat holds a light and a dark stripe, 11 m in all.
            part.textureMetres = 2 * kMowingStripe;
            part.stripeShade = kMowingShade;
        }
    }
    // One screen behind each end, at z = -69 and 69. The centre is at half the 6 m height, so the
    // screen stands on the ground.
    for (float end : {-1.0f, 1.0f})
        Part(world, "Sight Screen", PrimitiveType::Box, Color::Hex(0xf2f2ee), {0, 3, end * (kBoundaryRadius + 4)},
             {14, 6, 0.4f});
}

std::vector<GameObject*> BuildStadiums(engine::World& world, int count) {
    std::vector<GameObject*> roots;
    // Keeps the order of BuildStadiumSet, so an index means the same stadium in both lists.
    for (const StadiumObjects& s : BuildStadiumSet(world, count)) roots.push_back(s.root);
    return roots;
}

PitchObjects BuildPitch(engine::World& world) {
    auto& strip = Part(world, "Pitch", PrimitiveType::Box, Color(1, 1, 1), {0, kPitchTop / 2, 0},
                       {kPitchWidth, kPitchTop, kPitchLength});
    // Its picture has the creases; the footmarks and rough show as the innings wears it.
    static const auto picture = std::make_shared<const engine::TextureSource>(PaintPitch);
    // Made on the first call and shared by later ones, so building the ground again does not
    // create another picture.
    strip.texture = picture;
    strip.wear = 0.2f;
    GameObject& pitch = strip.gameObject();
    // The bounce itself is on the ground; the strip only reports that the ball pitched.
    GameObject& pitchTrigger = world.CreateObject("Pitch Surface");
    pitchTrigger.SetTag("Pitch");
    // The box spans y from -0.05 to 0.15, so a ball touching the ground plane at y = 0 is well
    // inside it.
    pitchTrigger.transform().SetPosition({0, 0.05f, 0});
    pitchTrigger.AddComponent<engine::BoxCollider>(Vec3(kPitchWidth, 0.2f, kPitchLength)).SetTrigger(true);
    (void)pitch;

    // Only x and z of the size are used. The slab is 4 mm thick and centred 2 mm above the strip,
    // so its underside rests on the strip's top instead of sharing a plane with it and flickering.
    auto line = [&](const char* name, const Vec3& centre, const Vec3& size) {
        Part(world, name, PrimitiveType::Box, kCrease, centre + Vec3(0, kPitchTop + 0.002f, 0),
             {size.x, 0.004f, size.z})
            .lit = false;
    };
    PitchObjects out;
    out.strip = &strip;
    for (float end : {-1.0f, 1.0f}) {
        // 10.06 - 1.22 puts the creases at z = -8.84 and 8.84. Each box is 3.65 m long and so
        // sticks out 0.3 m past both sides of the strip.
        const float popping = end * (kHalfPitch - kPoppingCrease);
        // The strip's picture has the creases; the popping crease runs on over the grass.
        line("Popping Crease", {0, 0, popping}, {kPitchWidth + 0.6f, 0, kCreaseLine});
    }
    // The batsman's wicket is a physical one (WicketBuilder); this end's is only seen.
    GameObject& wicket = world.CreateObject("Bowler Stumps");
    // Raised by the strip's thickness, so the stumps stand on the pitch and not in it.
    wicket.transform().SetPosition({0, kPitchTop, kHalfPitch});
    // Piece count, positions and looks come from WicketBuilder, so this wicket follows changes
    // made there.
    for (int i = 0; i < kWicketPieces; ++i) {
        GameObject& piece = world.CreateObject("Piece", &wicket.transform());
        piece.transform().SetLocalPosition(WicketPieceCentre(i));
        WicketPieceLook(world, i, piece);
    }
    out.bowlerWicket = &wicket;
    return out;
}

}  // namespace scenes::gameplay
