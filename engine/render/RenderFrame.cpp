/*
 * Turns a world into a RenderFrame, then sorts that frame's mesh items for drawing.
 * GatherRenderFrame copies the settings, camera, meshes, blobs, skinned draws and instanced copies
 * into one struct, reading the quality first because later steps filter by it. OrderForDrawing
 * needs only that struct and a pixel height. It returns indices into frame.items, so they hold
 * only while that list stays unchanged.
 */
#include "engine/render/RenderFrame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraMath.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/InstancedMesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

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
    frame.quality = GraphicsQuality::CurrentSettings();
    if (const Camera* camera = Camera::Active(world)) {
        frame.hasCamera = true;
        frame.view = camera->ViewMatrix();
        // A height of zero would divide by zero, so the aspect ratio falls back to 1.
        frame.projection = camera->ProjectionMatrix(height > 0 ? static_cast<float>(width) / height : 1.0f);
        frame.cameraPosition = camera->transform().position();
        frame.skyBackground = camera->background == Camera::Background::Sky;
        frame.clearColor = camera->backgroundColor;
    }
    for (const MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>()) {
        if (!r->enabled() || !r->visible || r->color.a <= 0 || r->detail > frame.quality.detail) continue;
        const Transform& t = r->transform();
        frame.items.push_back({r->mesh, t.localToWorldMatrix(), r->color, r->lit, r->hole, r->renderOrder, r->texture,
                               r->wear, r->textureMetres, r->textureAround, r->stripeShade});
        if (r->groundShadow && frame.quality.shadowBlobs) {
            const Vec3 p = t.position();
            const Vec3 s = t.lossyScale();
            const float height = std::max(p.y, 0.0f);
            // At 1 m up the opacity is 0.45 * 0.75, about 0.34, and from 4 m on there is no blob.
            // The radius grows by 0.1 m per metre of height, so a blob spreads as it fades.
            const float opacity = 0.45f * std::clamp(1.0f - height / kShadowFadeHeight, 0.0f, 1.0f);
            if (opacity > 0)
                frame.shadows.push_back({{p.x, 0, p.z}, 0.6f * std::max(s.x, s.z) + 0.1f * height, opacity});
        }
    }
    GatherSkinnedDraws(world, frame);
    for (const InstancedMesh* m : world.FindObjectsOfType<InstancedMesh>()) {
        if (!m->enabled() || !m->count()) continue;
        InstanceMotion motion = m->motion;
        // Only the local copy is reset; the component keeps its motion for a preset that animates
        // it.
        if (!frame.quality.animatedInstances) motion = {};
        frame.instanced.push_back(
            {m->mesh, m->look, m->lit, m->coarse, m->transform().localToWorldMatrix(), m->instances(), motion});
    }
    frame.time = static_cast<float>(world.clock().time());
    return frame;
}

DrawOrder OrderForDrawing(const RenderFrame& frame, int pixelHeight) {
    DrawOrder order;
    const Mat4 viewProjection = frame.projection * frame.view;
    glm::vec4 planes[6];
    FrustumPlanes(viewProjection, planes);
    // Pixels per metre of radius at one metre away.
    const float pixelsPerRadian = frame.projection[1][1] * static_cast<float>(pixelHeight) * 0.5f;

    // Indexed by item, not by place in a draw list. Items out of view keep 0, which no sort reads
    // because they enter no list.
    std::vector<float> distance(frame.items.size());
    for (size_t i = 0; i < frame.items.size(); ++i) {
        const MeshDraw& item = frame.items[i];
        const Vec3 centre(item.model[3]);
        // The longest axis column gives the largest scale, so the sphere still holds a mesh
        // stretched along one axis: scale (1, 3, 1) triples the radius.
        const float scale = std::max(
            {glm::length(Vec3(item.model[0])), glm::length(Vec3(item.model[1])), glm::length(Vec3(item.model[2]))});
        const float radius = PrimitiveBoundingRadius(item.mesh) * scale;
        bool outside = false;
        // Being wholly behind one plane is enough to leave an item out: with radius 2, a value of
        // -1 stays and -3 goes.
        for (const glm::vec4& p : planes)
            if (glm::dot(Vec3(p), centre) + p.w < -radius) outside = true;
        if (outside) continue;
        distance[i] = glm::distance(centre, frame.cameraPosition);
        // The first test avoids dividing by zero and keeps the full mesh when the camera is inside
        // the sphere. At 1000 pixels per radian, a 0.5 m radius 25 m away covers 20 pixels, under
        // 24, so it is coarse. Alpha is tested before pattern, so a see-through textured item
        // joins the translucent list.
        const bool coarse = distance[i] > radius && radius / distance[i] * pixelsPerRadian < kCoarseMeshPixels;
        (item.color.a < 1   ? order.translucent
         : item.patterned() ? order.textured
                            : order.opaque)
            .push_back({i, coarse});
    }
    // Stable, so ties keep their order in frame.items. The textured list is not sorted and keeps
    // that order throughout.
    std::stable_sort(order.opaque.begin(), order.opaque.end(), [&](const DrawEntry& a, const DrawEntry& b) {
        const int oa = frame.items[a.item].renderOrder, ob = frame.items[b.item].renderOrder;
        return oa != ob ? oa < ob : distance[a.item] < distance[b.item];
    });
    std::stable_sort(order.translucent.begin(), order.translucent.end(),
                     [&](const DrawEntry& a, const DrawEntry& b) { return distance[a.item] > distance[b.item]; });
    return order;
}

}  // namespace engine
