/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, component by
 * component, with no change of axes or units. A pose carries no scale, so callers must scale
 * points themselves.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/core/Geometry.h"

// The headers of this folder are for the physics library alone.
namespace Ovyn {

inline btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline btQuaternion ToBullet(const Quat& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

// The engine's quaternion is filled with w first, Bullet's with w last.
inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace Ovyn
