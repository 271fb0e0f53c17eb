#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/CameraMath.h"

namespace engine {

Mat4 Camera::ViewMatrix() const { return engine::ViewMatrix(transform().position(), transform().rotation()); }

Mat4 Camera::ProjectionMatrix(float aspect) const {
    return engine::ProjectionMatrix(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& worldPoint, float screenWidth, float screenHeight) const {
    const float aspect = screenHeight > 0 ? screenWidth / screenHeight : 1.0f;
    const Vec3 ndc = ProjectToNdc(ProjectionMatrix(aspect) * ViewMatrix(), worldPoint);
    const Vec2 screen = NdcToScreen(ndc, screenWidth, screenHeight);
    const float ahead = glm::dot(worldPoint - transform().position(), transform().forward());
    return {screen.x, screen.y, ahead};
}

Camera* Camera::Active(const World& world) {
    Camera* best = nullptr;
    for (Camera* c : world.FindObjectsOfType<Camera>())
        if (c->isActiveAndEnabled() && (!best || c->depth > best->depth)) best = c;
    return best;
}

}  // namespace engine
