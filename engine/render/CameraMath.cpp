/*
 * Builds the view and projection matrices, whose product (projection * view) carries world points
 * to the screen or yields the planes for visibility tests.
 */
#include "engine/render/CameraMath.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Mat4 ViewMatrix(const Vec3& position, const Quat& rotation) {
    const Mat4 cameraToWorld = glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation);
    // The inverse undoes the camera's pose, then z flips: a point 5 m ahead gets view z -5, which
    // glm::perspective turns into clip w = 5.
    return glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

Mat4 ProjectionMatrix(float verticalFovDegrees, float aspect, float nearPlane, float farPlane) {
    return glm::perspective(glm::radians(verticalFovDegrees), aspect > 0 ? aspect : 1.0f, nearPlane, farPlane);
}

Vec3 ProjectToNdc(const Mat4& viewProjection, const Vec3& worldPoint, bool* behind) {
    const glm::vec4 clip = viewProjection * glm::vec4(worldPoint, 1.0f);
    if (behind) *behind = clip.w <= 0;
    // Avoids dividing by zero; points behind keep their negative w and land mirrored, so check
    // `behind`.
    const float w = std::abs(clip.w) > 1e-9f ? clip.w : 1e-9f;
    return Vec3(clip) / w;
}

Vec2 NdcToScreen(const Vec3& ndc, float screenWidth, float screenHeight) {
    return {(ndc.x * 0.5f + 0.5f) * screenWidth, (0.5f - ndc.y * 0.5f) * screenHeight};
}

void FrustumPlanes(const Mat4& viewProjection, glm::vec4 (&planes)[6]) {
    for (int i = 0; i < 3; ++i) {
        const glm::vec4 row(viewProjection[0][i], viewProjection[1][i], viewProjection[2][i], viewProjection[3][i]);
        const glm::vec4 w(viewProjection[0][3], viewProjection[1][3], viewProjection[2][3], viewProjection[3][3]);
        // Inside means -w <= x <= w, giving one plane for each side.
        planes[2 * i] = w + row;
        planes[2 * i + 1] = w - row;
    }
    for (glm::vec4& p : planes) p /= glm::length(Vec3(p));
}

}  // namespace engine
