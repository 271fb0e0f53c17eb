#pragma once
// One model mesh a frame draws: its posed bone palette, the colour of each shown part and
// a bounding sphere in world space to leave it out when the camera cannot see it.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

struct Model;
struct RenderFrame;

// The most bones one character's palette holds.
inline constexpr int kMaxSkinBones = 64;

// One shown primitive; parts come in the mesh's order.
struct SkinnedDrawPart {
    uint32_t primitive = 0;  // index in the mesh's primitives
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Color color;
};

struct SkinnedDraw {
    std::shared_ptr<const Model> model;  // keeps the mesh alive while it is drawn
    size_t mesh = 0;                     // index in model->meshes
    Mat4 world{1};                       // the object's (or socket's) world matrix
    std::vector<Mat4> bones;             // skinning matrices; empty: one bone, the identity
    std::vector<SkinnedDrawPart> parts;  // hidden primitives left out
    Vec3 centre{0};                      // world space
    float radius = 0;
    bool lit = true;
};

// A skinned draw the camera may see, and whether it is far enough to draw its coarse mesh.
struct SkinnedDrawEntry {
    size_t draw;
    bool coarse;
};
// Models whose bounding radius on screen is below this many pixels use their coarse mesh.
inline constexpr float kCoarseModelPixels = 56;
// The frame's skinned draws the camera may see, in a window `pixelHeight` tall.
std::vector<SkinnedDrawEntry> VisibleSkinnedDraws(const RenderFrame& frame, int pixelHeight);

}  // namespace engine
