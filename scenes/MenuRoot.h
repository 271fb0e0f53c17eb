#pragma once
// The persistent interface canvas: the menu root with its screen registry, the
// in-match display and the shared batting controls. Built once, in the start-up
// scene; it survives every scene load.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

// Screen names, by registry index (0 main menu ... 25 over-completed popup).
const char* MenuScreenName(int index);

// Builds the canvas and returns its root (the object carrying MenuManager). Every
// screen starts hidden except the start-up screen 12.
engine::GameObject& BuildMenuRoot(engine::World& world);

}  // namespace scenes
