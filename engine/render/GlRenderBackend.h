#pragma once
// Draws frames with OpenGL 3.3 core into the current context: a sky gradient, lit
// meshes (sun, sky/ground fill, a little specular, distance haze) and soft ground blobs.
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

class GlRenderBackend : public RenderBackend {
public:
    // Null, with the reason in `error`, when no GL 3.3 context is current.
    static std::unique_ptr<GlRenderBackend> Create(std::string* error);
    ~GlRenderBackend() override;

    void Draw(const RenderFrame& frame) override;
    const char* name() const override { return "opengl"; }
    int lastDrawCalls() const;

private:
    struct Impl;
    explicit GlRenderBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
