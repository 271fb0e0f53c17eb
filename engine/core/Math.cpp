/*
 * Converts between Euler angles, quaternions and look directions, and provides small scalar and
 * vector helpers. The two Euler conversions depend on the same y * x * z order, so a change to one
 * needs the matching change in the other.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    // fmod keeps the sign, so -90 becomes 270. A tiny negative value plus 360 can round to exactly
    // 360, which the next check turns into 0.
    if (d < 0) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Quat Euler(float x, float y, float z) {
    const Quat qx = glm::angleAxis(glm::radians(x), axis::Right);
    const Quat qy = glm::angleAxis(glm::radians(y), axis::Up);
    const Quat qz = glm::angleAxis(glm::radians(z), axis::Forward);
    return qy * qx * qz;
}

Vec3 EulerAngles(const Quat& q) {
    // M = Ry * Rx * Rz; glm stores columns, so M(r, c) = m[c][r].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto M = [&](int r, int c) { return m[c][r]; };
    // In this rotation order M(1, 2) is -sin(x). Rounding can carry it just past 1, where asin
    // would give NaN, hence the clamp.
    const float sx = Clamp(-M(1, 2), -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y, z;
    // Both arguments of each atan2 carry a factor cos(x), which vanishes near 90 degrees of pitch
    // and leaves no angle to read.
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(M(0, 2), M(2, 2));
        z = std::atan2(M(1, 0), M(1, 1));
    } else {  // looking straight up or down: roll folds into yaw
        y = std::atan2(-M(2, 0), M(0, 0));
        z = 0;
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return kIdentity;
    const Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    // When `up` is parallel to the direction the cross product vanishes, so another axis stands
    // in: looking along +y uses Right and gives r = (0, 0, 1).
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? axis::Up : axis::Right, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target exactly prevents overshoot: from 0 to 10 by 3 gives 3, 6, 9, 10.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    const Vec3 d = target - current;
    const float len = glm::length(d);
    // The zero test still matters when maxDistance is negative, since the division below needs a
    // length.
    if (len <= maxDistance || len == 0.0f) return target;
    return current + d / len * maxDistance;
}

float Distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }
bool Approximately(float a, float b, float epsilon) { return std::abs(a - b) <= epsilon; }

}  // namespace engine
