/*
 * Supplies where a number appears and how far it drifts, either at random or by stepping through a
 * pattern. The place in the pattern is kept in the asset, so all users of one asset advance it
 * together.
 */
#include "ui/damage_numbers/damage_values_behavior_config.h"

#include "engine/core/random.h"

namespace ui {

ENGINE_REGISTER(DamageValuesBehaviorConfig)

void DamageValuesBehaviorConfig::OnLoaded() {
    _deltaPositionXCurve = AnimationTweenCurve::GetCurveByType(_deltaPositionXTweenType, _deltaPositionXCurve, false);
}

void DamageValuesBehaviorConfig::Validate() const {
    Require(AnimationTweenCurve::IsCurveNormalised(_deltaPositionXCurve),
            "Custom Offset Curve is not normalised. Curve must start at 0 and end at 1.");
    // GetDeltaPosition divides by the pattern's size, so Pattern needs at least one step.
    Require(_deltaPositionXType != DeltaXType::Pattern || !_deltaPositionXPattern.empty(), "the pattern is empty");
}

Vector2 DamageValuesBehaviorConfig::GetDeltaPosition() {
    if (_deltaPositionXType == DeltaXType::Random) return {Random::Range(_deltaPositionX), _deltaPositionY};
    // The index moves before it is read. With the pattern -1, 0, 1 and ends -50 and 50, the first
    // calls give x = 0, 50, -50, then 0 again.
    _currentDeltaXIndex = (_currentDeltaXIndex + 1) % _deltaPositionXPattern.size();
    const int step = _deltaPositionXPattern[_currentDeltaXIndex];
    const float end = step < 0 ? _deltaPositionX.x : _deltaPositionX.y;
    return {end * static_cast<float>(std::abs(step)), _deltaPositionY};
}

Vector2 DamageValuesBehaviorConfig::GetOffsetPosition() const {
    return {Random::Range(_offsetPositionX), Random::Range(_offsetPositionY)};
}

} // namespace ui
