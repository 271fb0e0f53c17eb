#pragma once
// Everything a backend needs to draw one frame, gathered from a world: the active
// camera's matrices, the light and sky, and the visible meshes.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Environment.h"
#include "engine/render/InstancedMesh.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/ProceduralTexture.h"
#include "engine/render/QualityPreset.h"
#include "engine/render/SkinnedDraw.h"

namespace engine {

class World;

struct MeshDraw {
    PrimitiveType mesh;
    Mat4 model;
    Color color;
    bool lit;
    float hole = 0;  // Disc only; see MeshRenderer::hole
    int renderOrder = 0;
    std::shared_ptr<const TextureSource> texture = nullptr;  // see MeshRenderer::texture
    float wear = 0;
    float textureMetres = 0;
    float textureAround = 0;
    float stripeShade = 1;
    // Drawn by the pattern pass: a picture, or stripes (see MeshRenderer::stripeShade).
    bool patterned() const { return texture || (textureMetres > 0 && stripeShade < 1); }
};

// One InstancedMesh's copies, placed under its object's world transform.
struct InstancedDraw {
    PrimitiveType mesh;
    InstanceLook look;
    bool lit;
    bool coarse;
    Mat4 parent;
    std::shared_ptr<const std::vector<MeshInstance>> instances;
    InstanceMotion motion;  // still on a preset that does not animate them
};

struct ShadowBlob {
    Vec3 centre;    // on the ground
    float radius;   // metres
    float opacity;  // 0..1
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
    QualitySettings quality;
    float shade = 1;  // the picture's brightness (0..1), lowered under a dark veil in front of it
    std::vector<MeshDraw> items;
    std::vector<ShadowBlob> shadows;
    std::vector<SkinnedDraw> skinned;  // characters and what they hold
    std::vector<InstancedDraw> instanced;
    float time = 0;  // seconds of game time, for what moves on the GPU
};

// Gathers the frame `world` shows through its active camera at this drawable size, with
// the parts and blobs the current quality preset draws.
RenderFrame GatherRenderFrame(const World& world, int width, int height);

// What a backend draws of `frame.items`, in order: opaque items by render order, then
// nearest first (so what stands in front hides what is behind before it is shaded); then
// the translucent ones farthest first, so each blends over what is behind it. Items wholly
// outside the camera's view are left out; round ones that cover only a few pixels of a
// window `pixelHeight` tall are drawn with the coarse mesh.
struct DrawEntry {
    size_t item;
    bool coarse;
};
struct DrawOrder {
    std::vector<DrawEntry> opaque;
    std::vector<DrawEntry> textured;  // opaque patterned ones, drawn together after the rest
    std::vector<DrawEntry> translucent;
};
DrawOrder OrderForDrawing(const RenderFrame& frame, int pixelHeight);

// Round meshes whose radius on screen is below this many pixels are drawn coarse.
inline constexpr float kCoarseMeshPixels = 24;

}  // namespace engine
