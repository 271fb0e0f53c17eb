/*
 * Converts vectors, quaternions and whole poses between glm and Bullet by copying components, with
 * no change of axes or units.
 */
#pragma once
// Conversions between the engine's glm types and Bullet's.
#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

namespace engine::bullet {

inline btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 ToVec3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// glm's constructor takes w first, Bullet's takes it last.
inline Quat ToQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform Pose(const Vec3& position, const Quat& rotation) { return btTransform(ToBt(rotation), ToBt(position)); }

}  // namespace engine::bullet
