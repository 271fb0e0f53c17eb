#pragma once
// The batting ground made of primitives: outfield, rope, pitch with creases and
// wickets, stadium rings, and the physics surfaces and volumes the ball reacts to.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"

namespace scenes::gameplay {

engine::MeshRenderer& Part(engine::World& world, const char* name, engine::PrimitiveType type,
                           const engine::Color& color, const engine::Vec3& position, const engine::Vec3& scale,
                           engine::GameObject* parent = nullptr);

// The sky of each stadium environment, in the order ChangeEnvironemnt shows them.
std::vector<engine::EnvironmentSettings> Skies();

// One flat ring of the ground, between two distances from the pitch's centre (metres).
struct GroundRing {
    const char* name;
    engine::Color color;
    float inner;  // 0 for the middle disc
    float outer;
};
// The grass stripes from the middle out, the rope just outside the boundary and the
// surround under the stands: side by side, each starting where the one before ends.
std::vector<GroundRing> GroundRings();

// Grass, rope, the "Ground" surface and the "Boundary" volume.
void BuildField(engine::World& world);

// The time of day the player chose (0 day, 1 evening, 2 floodlit night), as an index of Skies().
int ChosenTimeOfDay();

// One stadium per sky; the first is active.
std::vector<engine::GameObject*> BuildStadiums(engine::World& world, int count);

struct PitchObjects {
    engine::GameObject* bowlerWicket = nullptr;
    engine::MeshRenderer* strip = nullptr;  // the pitch itself, with its picture
};
// The strip with its creases, the "Pitch" trigger and the bowler's end stumps and bails.
PitchObjects BuildPitch(engine::World& world);

}  // namespace scenes::gameplay
