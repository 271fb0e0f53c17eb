#pragma once
// The batting scene "Gameplay": the ground, the players, the zones the ball reacts
// to, the cameras and the controllers of a match.
namespace engine {
class World;
}

namespace scenes {

void BuildGameplay(engine::World& world);

// The template "Ball" every delivery is made from.
void RegisterBallTemplate();

}  // namespace scenes
