#pragma once
// View and projection matrices for the engine's axes (+x right, +y up, +z forward,
// left-handed). The view matrix mirrors z so that OpenGL's right-handed clip space
// still shows +x on the right of the screen and looks along the camera's +z.
#include "engine/core/Math.h"

namespace engine {

// World to view space: the camera at `position` with `rotation` looks down view -z.
Mat4 ViewMatrix(const Vec3& position, const Quat& rotation);
// Perspective projection; `verticalFovDegrees` typically 60, `aspect` = width / height.
Mat4 ProjectionMatrix(float verticalFovDegrees, float aspect, float nearPlane, float farPlane);

// Where a world point lands, in normalised device coordinates (x right, y up, -1..1;
// z is depth -1..1). `behind` is set when the point is behind the camera.
Vec3 ProjectToNdc(const Mat4& viewProjection, const Vec3& worldPoint, bool* behind = nullptr);

// Screen pixels with y down from the top-left corner, as pointer events use.
Vec2 NdcToScreen(const Vec3& ndc, float screenWidth, float screenHeight);

// The view's six planes (Gribb and Hartmann), each normalised and facing inwards:
// dot(xyz, p) + w >= 0 inside.
void FrustumPlanes(const Mat4& viewProjection, glm::vec4 (&planes)[6]);

}  // namespace engine
