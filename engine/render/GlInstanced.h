#pragma once
// Draws a frame's InstancedMesh batches, one call a batch, the copies' attributes uploaded once
// and again only when the batch's copies are replaced: with glDrawElementsInstanced, or on a
// software renderer (which runs each copy through its whole pipeline) with the copies written
// out into one mesh. Needs a current GL 3.3 context.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

class GlInstancedDrawer {
public:
    GlInstancedDrawer() = default;
    ~GlInstancedDrawer();
    GlInstancedDrawer(const GlInstancedDrawer&) = delete;
    GlInstancedDrawer& operator=(const GlInstancedDrawer&) = delete;

    bool Init(std::string* error);
    // In the depth and cull state of the opaque meshes; returns the draw calls made.
    int Draw(const RenderFrame& frame, const Mat4& viewProjection);
    // Whether a batch went up since the last call.
    bool uploaded() { return std::exchange(uploaded_, false); }

private:
    struct Mesh {
        unsigned vbo = 0, ebo = 0;
        int indexCount = 0;
    };
    struct Batch {
        std::weak_ptr<const std::vector<MeshInstance>> source;
        Mat4 parent{1};
        int detail = -1;
        unsigned vao = 0, buffer = 0, indices = 0;
        int count = 0;
        int indexCount = 0;  // written-out copies
        size_t bytes = 0;
        int unseenFrames = 0;
    };
    const Mesh& MeshOf(PrimitiveType type, bool coarse);
    Batch& BatchOf(const InstancedDraw& draw, int detail);
    void Release(Batch& b);
    void Account();

    unsigned program_ = 0;
    bool writeOut_ = false;  // a software renderer
    bool uploaded_ = false;
    std::map<int, Mesh> meshes_;  // by type, coarse ones after
    std::map<const void*, Batch> batches_;
};

}  // namespace engine
