#pragma once
// The sky behind everything: the horizon-to-top gradient, the sun and its glow, and clouds
// drifting over it as the environment's cloud cover asks. Needs a current GL 3.3 context.
#include <memory>
#include <string>

#include "engine/render/RenderFrame.h"

namespace engine {

class GlTextureCache;

class GlSky {
public:
    GlSky() = default;
    ~GlSky();
    GlSky(const GlSky&) = delete;
    GlSky& operator=(const GlSky&) = delete;

    bool Init(std::string* error);
    // Fills what the opaque meshes left (depth at the far plane); returns the draw calls made.
    int Draw(const RenderFrame& frame, const Mat4& viewProjection, GlTextureCache& textures);

private:
    unsigned program_ = 0;
    unsigned vao_ = 0, vbo_ = 0;
    std::shared_ptr<const TextureSource> clouds_;
};

}  // namespace engine
