#pragma once

#include "prelude.h"

namespace framework::Vector3Utils {

/// Lowers each component by a random share of twice its size; the share is at most that axis's jitter.
Vector3 JitterVector(Vector3 vector, float xJitter, float yJitter, float zJitter);
/// Components that are not numbers become 0.
Vector3 GetNaNSafeVector3(Vector3 vector);

// Directions: neither position nor scale counts.
inline Vector3 LocalToWorld(Vector3 vector, const Transform& space) { return space.TransformDirection(vector); }
inline Vector3 WorldToLocal(Vector3 vector, const Transform& space) { return space.InverseTransformDirection(vector); }

} // namespace framework::Vector3Utils
