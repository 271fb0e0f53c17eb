#pragma once
// The mini game's 3D side: the long ground with its distance lines, the target flag,
// the people with their mini-game animation graphs, the ball templates and the zones.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Color.h"

namespace scenes::minigame {

inline constexpr const char* kStruckBall = "MiniGameBall";
inline constexpr const char* kBowledBall = "MiniGameBowledBall";

// The struck ball's material: one for the whole process, so the bounce bought in one
// visit is still on the ball in the next.
const std::shared_ptr<engine::PhysicMaterial>& BallPhysics();

void RegisterBallTemplates();
void BuildLongGround(engine::World& world);

struct People {
    engine::GameObject* batsman = nullptr;
    engine::GameObject* bowler = nullptr;
    engine::GameObject* ballInHand = nullptr;
};
People BuildPeople(engine::World& world);

// A flag on a pole `height` metres tall, standing on the ground; with `acrossGround` > 0
// a line of that length runs from its foot across the ground (the finish line).
engine::GameObject& BuildFlag(engine::World& world, const char* name, engine::Color cloth, float height,
                              float acrossGround = 0);

}  // namespace scenes::minigame
