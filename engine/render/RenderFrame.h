#pragma once
// Everything a backend needs to draw one frame, gathered from a world: the active
// camera's matrices, the light and sky, and the visible meshes.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Environment.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

class World;

struct MeshDraw {
    PrimitiveType mesh;
    Mat4 model;
    Color color;
    bool lit;
};

struct ShadowBlob {
    Vec3 centre;   // on the ground
    float radius;  // metres
    float opacity; // 0..1
};

struct RenderFrame {
    int width = 0;  // drawable size in pixels
    int height = 0;
    bool hasCamera = false;
    Mat4 view{1};
    Mat4 projection{1};
    Vec3 cameraPosition{0};
    bool skyBackground = true;
    Color clearColor;
    EnvironmentSettings environment;
    std::vector<MeshDraw> items;
    std::vector<ShadowBlob> shadows;
};

// Gathers the frame `world` shows through its active camera at this drawable size.
RenderFrame GatherRenderFrame(const World& world, int width, int height);

}  // namespace engine
