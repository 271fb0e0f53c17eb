/*
 * Turns the camera's transform and lens fields into matrices, and maps between world points and
 * screen pixels in both directions. Both mappings share the aspect rule and the y-down convention,
 * so they must change together. Nothing is cached; a moved camera takes effect at the next call.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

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
    // Measured along forward rather than taken from ndc.z, which is not linear in distance.
    const float ahead = glm::dot(worldPoint - transform().position(), transform().forward());
    return {screen.x, screen.y, ahead};
}

Ray Camera::ScreenPointToRay(const Vec2& screenPixels, float screenWidth, float screenHeight) const {
    const float aspect = screenHeight > 0 ? screenWidth / screenHeight : 1.0f;
    // On a 1280 wide screen, x = 960 gives 0.5; y = 0 gives 1, the top edge.
    const float ndcX = screenWidth > 0 ? 2 * screenPixels.x / screenWidth - 1 : 0;
    const float ndcY = screenHeight > 0 ? 1 - 2 * screenPixels.y / screenHeight : 0;
    const float tanHalf = std::tan(glm::radians(fieldOfView) / 2);
    const Vec3 local{ndcX * tanHalf * aspect, ndcY * tanHalf, 1};
    return {transform().position(), glm::normalize(transform().rotation() * local)};
}

Camera* Camera::Active(const World& world) {
    Camera* best = nullptr;
    // The strict comparison lets the first camera found win a tie in depth.
    for (Camera* c : world.FindObjectsOfType<Camera>())
        if (c->isActiveAndEnabled() && (!best || c->depth > best->depth)) best = c;
    return best;
}

}  // namespace engine
