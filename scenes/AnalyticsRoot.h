#pragma once
// The persistent analytics root: the facade every screen reports through and the
// session-length milestones. Built once, in the start-up scene; it survives every scene load.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

engine::GameObject& BuildAnalyticsRoot(engine::World& world);

}  // namespace scenes
