#pragma once
// The GL side of procedural pictures: each TextureSource painted and uploaded the first time
// a frame draws it (mipmapped), and the opaque parts that carry one (or stripes), drawn together.
// Needs a current GL 3.3 context.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/RenderFrame.h"

namespace engine {

class GlTextureCache {
public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GL texture of `source`, uploaded now if it is new or was repainted.
    unsigned Get(const std::shared_ptr<const TextureSource>& source);
    // Whether a new texture went up since the last call.
    bool uploaded() { return std::exchange(uploaded_, false); }

private:
    struct Entry {
        std::weak_ptr<const TextureSource> source;
        unsigned texture = 0;
        size_t bytes = 0;
        int version = -1;
        int width = 0, height = 0;
    };
    std::map<const void*, Entry> entries_;
    bool uploaded_ = false;
};

class GlTexturedDrawer {
public:
    GlTexturedDrawer() = default;
    ~GlTexturedDrawer();
    GlTexturedDrawer(const GlTexturedDrawer&) = delete;
    GlTexturedDrawer& operator=(const GlTexturedDrawer&) = delete;

    bool Init(std::string* error);
    // `order.textured` of `frame`, in the opaque meshes' state; returns the draw calls made.
    int Draw(const RenderFrame& frame, const DrawOrder& order, const Mat4& viewProjection, GlTextureCache& textures);

private:
    struct Mesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int indexCount = 0;
    };
    const Mesh& MeshOf(const MeshDraw& item);

    static constexpr int kKinds = 2;  // stripes, a picture
    unsigned programs_[kKinds] = {};
    std::map<std::pair<int, float>, Mesh> meshes_;  // by type and a disc's hole
};

}  // namespace engine
