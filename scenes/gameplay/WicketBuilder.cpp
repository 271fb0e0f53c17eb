/*
 * Assembles a wicket from five numbered pieces; the number decides each one's place, model, mass
 * and collider, so layout, look and build loop must agree on it. The batsman's wicket is a parent
 * carrying the trigger box and the OutManager, with the pieces as children on kinematic bodies.
 */
#include "scenes/gameplay/WicketBuilder.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/OutManager.h"
#include "scenes/gameplay/GameplayTuning.h"
#include "scenes/gameplay/GroundBuilder.h"

namespace scenes::gameplay {
namespace {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vec3;

const engine::Color kStumpColor = engine::Color::Hex(0xeadbb4);
// Leaves half a stump's width beyond each outer centre, so the three stumps span exactly
// kWicketWidth from edge to edge.
constexpr float kStumpGap = (kWicketWidth - kStumpDiameter) / 2;  // centre to centre
// With centres half a gap either side of the middle, each bail runs from 0.05 to 0.95 of a gap, so
// the two never meet.
constexpr float kBailLength = kStumpGap * 0.9f;

bool IsBail(int i) { return i >= 3; }

}  // namespace

Vec3 WicketPieceCentre(int i) {
    switch (i) {
        case 0:
            return {0, kStumpHeight / 2, 0};
        case 1:
            return {-kStumpGap, kStumpHeight / 2, 0};
        case 2:
            return {kStumpGap, kStumpHeight / 2, 0};
        case 3:
            // The last 0.001 holds the bail just clear of the stumps' tops.
            return {-kStumpGap / 2, kStumpHeight + kBailDiameter / 2 + 0.001f, 0};
        default:
            return {kStumpGap / 2, kStumpHeight + kBailDiameter / 2 + 0.001f, 0};
    }
}

void WicketPieceLook(engine::World& world, int i, GameObject& piece) {
    if (!IsBail(i)) {
        Part(world, "Stump", PrimitiveType::Cylinder, kStumpColor, {0, 0, 0},
             {kStumpDiameter, kStumpHeight / 2, kStumpDiameter}, &piece);
        return;
    }
    // The capsule model stands along y; the bail lies across the stumps, along x.
    Part(world, "Bail", PrimitiveType::Capsule, kStumpColor, {0, 0, 0}, {kBailDiameter, kBailLength / 2, kBailDiameter},
         &piece)
        .transform()
        .SetLocalEulerAngles({0, 0, 90});
}

BatsmanWicket BuildBatsmanWicket(engine::World& world) {
    GameObject& wicket = world.CreateObject("Stumps");
    // Set before the pieces are added, because their world positions are recorded below as
    // starting places.
    wicket.transform().SetPosition({0, kPitchTop, -kHalfPitch});
    const float top = kStumpHeight + kBailDiameter;
    const float m = kWicketTriggerMargin;
    // The margin widens the sides and the top but not the bottom: the raised centre keeps the
    // box's base at the stumps' feet.
    wicket.AddComponent<engine::BoxCollider>(Vec3(kWicketWidth + 2 * m, top + m, kStumpDiameter + 2 * m))
        .SetCenter({0, (top + m) / 2, 0});
    wicket.GetComponent<engine::BoxCollider>()->SetTrigger(true);
    auto& out = wicket.AddComponent<OutManager>();

    for (int i = 0; i < kWicketPieces; ++i) {
        GameObject& piece = world.CreateObject(IsBail(i) ? "Bail" : "Stump", &wicket.transform());
        piece.transform().SetLocalPosition(WicketPieceCentre(i));
        WicketPieceLook(world, i, piece);
        auto& body = piece.AddComponent<engine::Rigidbody>();
        body.SetKinematic(true);
        if (IsBail(i)) {
            body.SetMass(kBailMass);
            body.SetAngularDrag(kBailAngularDrag);
            piece.AddComponent<engine::CapsuleCollider>(kBailDiameter / 2, kBailLength, 0);
        } else {
            body.SetMass(kStumpMass);
            body.SetAngularDrag(kStumpAngularDrag);
            piece.AddComponent<engine::CapsuleCollider>(kStumpDiameter / 2, kStumpHeight, 1);
        }
        // Both lists grow together, so one index means the same piece in each.
        out.allWills.push_back(body);
        out.allWillsStartPositions.push_back(piece.transform().position());
    }
    return {&wicket, &out};
}

}  // namespace scenes::gameplay
