/*
 * Adjusts vectors one component at a time.
 */
#include "framework/extensions/vector3_utils.h"

#include "engine/core/random.h"

namespace framework::Vector3Utils {

Vector3 JitterVector(Vector3 vector, float xJitter, float yJitter, float zJitter) {
    const Vector3 jitter{xJitter, yJitter, zJitter};
    // The absolute value makes the change a decrease for either sign: with a jitter of 0.1, 10
    // lands between 8 and 10, and -10 between -12 and -10.
    for (int axis = 0; axis < 3; ++axis) vector[axis] -= 2 * std::abs(vector[axis] * Random::Range(0.0f, jitter[axis]));
    return vector;
}

Vector3 GetNaNSafeVector3(Vector3 vector) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::isnan(vector[axis])) vector[axis] = 0;
    }
    return vector;
}

} // namespace framework::Vector3Utils
