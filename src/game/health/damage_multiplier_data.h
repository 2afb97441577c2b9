#pragma once

#include "engine/core/random.h"
#include "prelude.h"

namespace game {

/// A range from which a damage multiplier is drawn.
class DamageMultiplierData {
public:
    DamageMultiplierData() = default;
    DamageMultiplierData(float min, float max) : _min(min), _max(max) {}

    float Min() const { return _min; }
    float Max() const { return _max; }
    float GetRandomValue() const { return Random::Range(_min, _max); }

private:
    float _min = 1;
    float _max = 1;

    ENGINE_RECORD(DamageMultiplierData, (_min, _max))
};

} // namespace game
