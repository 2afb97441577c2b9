#pragma once

#include "engine/core/math.h"

#include <LinearMath/btTransform.h>

// Bullet's formulas hold in either handedness, so values cross over as they are. Private to the physics sources.
namespace engine {

inline btVector3 ToBullet(Vector3 vector) { return {vector.x, vector.y, vector.z}; }
inline btQuaternion ToBullet(Quaternion rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline btTransform ToBullet(const Pose& pose) { return btTransform{ToBullet(pose.rotation), ToBullet(pose.position)}; }

inline Vector3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion rotation = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quaternion{rotation.w(), rotation.x(), rotation.y(), rotation.z()}};
}

} // namespace engine
