#include "engine/render/RenderFrame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// Blobs fade out over this height above the ground, in metres.
constexpr float kShadowFadeHeight = 4.0f;

}  // namespace

RenderFrame GatherRenderFrame(const World& world, int width, int height) {
    RenderFrame frame;
    frame.width = width;
    frame.height = height;
    frame.environment = Environment::Current(world);
    if (const Camera* camera = Camera::Active(world)) {
        frame.hasCamera = true;
        frame.view = camera->ViewMatrix();
        frame.projection = camera->ProjectionMatrix(height > 0 ? static_cast<float>(width) / height : 1.0f);
        frame.cameraPosition = camera->transform().position();
        frame.skyBackground = camera->background == Camera::Background::Sky;
        frame.clearColor = camera->backgroundColor;
    }
    for (const MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>()) {
        if (!r->enabled() || !r->visible || r->color.a <= 0) continue;
        const Transform& t = r->transform();
        frame.items.push_back({r->mesh, t.localToWorldMatrix(), r->color, r->lit});
        if (r->groundShadow) {
            const Vec3 p = t.position();
            const Vec3 s = t.lossyScale();
            const float height = std::max(p.y, 0.0f);
            const float opacity = 0.45f * std::clamp(1.0f - height / kShadowFadeHeight, 0.0f, 1.0f);
            if (opacity > 0) frame.shadows.push_back({{p.x, 0, p.z}, 0.6f * std::max(s.x, s.z) + 0.1f * height, opacity});
        }
    }
    return frame;
}

}  // namespace engine
