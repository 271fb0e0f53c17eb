#pragma once
// A small scene of the ground built from primitives, opened with `--scene Preview` to
// look at the renderer and the interface widgets on their own: outfield, pitch with
// creases, stumps, a ball on its way down the pitch, sky, and a panel with a working
// button and slider.
namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kPreview = "Preview";

void BuildPreview(engine::World& world);

}  // namespace scenes
