#pragma once
// The practice scene "Activity": a ground of its own with the running, pick-up,
// throwing, keeping, catching and bowling drills, played one at a time.
namespace engine {
class World;
}

namespace scenes {

void BuildActivity(engine::World& world);

}  // namespace scenes
