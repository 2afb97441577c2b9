#pragma once

#include "prelude.h"

namespace framework::Vector3Utils {

/// Lowers each component by a random share of twice its size; the share is at most that axis's jitter.
Vector3 JitterVector(Vector3 vector, float xJitter, float yJitter, float zJitter);
/// Components that are not numbers become 0.
Vector3 GetNaNSafeVector3(Vector3 vector);

} // namespace framework::Vector3Utils
