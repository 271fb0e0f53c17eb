#pragma once
// Draws frames with OpenGL 3.3 core into the current context: a sky gradient, lit
// meshes (sun, sky/ground fill, a little specular, distance haze) and soft ground blobs,
// at the frame's quality (the 3D view scaled down or multisampled offscreen, then copied
// into the window).
#include <memory>
#include <string>

#include "engine/render/QualityPreset.h"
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

    // Milliseconds a test scene of two full-window layers of lit geometry takes on this
    // machine, drawn straight into the window or scaled as the low preset draws (see
    // RenderCosts). Leaves the window's back buffer cleared.
    double MeasureSceneCost(bool scaled, int width, int height);
    // Prepares the driver's shaders for drawing at `quality`, one stage (0 opaque parts, skinned
    // models and the sky, 1 ground blobs, 2 translucent parts) a call, each with a frame of a few pixels.
    static constexpr int kWarmUpStages = 3;
    void WarmUp(const QualitySettings& quality, int width, int height, int stage);

private:
    struct Impl;
    explicit GlRenderBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
