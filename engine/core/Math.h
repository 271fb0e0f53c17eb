#pragma once
// Vector maths for scene objects. Axes: +x right, +y up, +z forward.
// Euler angles are in degrees and compose as z, then x, then y (roll, pitch, yaw).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace axis

inline const Quat kIdentity{1, 0, 0, 0};

// Rotation from Euler angles in degrees (applied z, x, then y).
Quat Euler(float x, float y, float z);
inline Quat Euler(const Vec3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

// Euler angles in degrees, each in [0, 360), that Euler() turns back into q.
Vec3 EulerAngles(const Quat& q);

// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = axis::Up);

float Clamp(float v, float lo, float hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);  // t clamped to [0, 1]
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);
float Distance(const Vec3& a, const Vec3& b);
bool Approximately(float a, float b, float epsilon = 1e-5f);

}  // namespace engine
