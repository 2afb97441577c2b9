/*
 * Turns the authored look of the floating numbers into ready curves and finds the table row for a
 * damage multiplier. OnLoaded replaces the curves whose type is a stock one, and the row lookup
 * relies on the rising order that Validate demands.
 */
#include "ui/damage_numbers/damage_value_view_config.h"

#include <algorithm>

namespace ui {

using player::DamageMultiplierConfig;

ENGINE_REGISTER(DamageValueViewConfig)

void DamageValueViewConfig::OnLoaded() {
    // Overwrites the authored curve unless the type is Custom. A curve left empty under a stock
    // type passes Validate only after this.
    _numbersScaleCurve = AnimationTweenCurve::GetCurveByType(_numbersScaleTweenType, _numbersScaleCurve, true);
    _numbersAlphaCurve = AnimationTweenCurve::GetCurveByType(_numbersAlphaTweenType, _numbersAlphaCurve, true);
}

void DamageValueViewConfig::Validate() const {
    Require(AnimationTweenCurve::IsCurveNormalised(_numbersScaleCurve),
            "Custom Scale Curve is not normalised. Curve must start at 0 and end at 1.");
    Require(AnimationTweenCurve::IsCurveNormalised(_numbersAlphaCurve),
            "Custom Alpha Curve is not normalised. Curve must start at 0 and end at 1.");
    float floor = _minThreshold;
    for (const DamageMultiplierConfig& row : _damageMultipliersConfigs) {
        // Equal neighbours pass. Without the order, the lookup could stop at a row too early.
        Require(row.Threshold >= floor, "the thresholds must rise from _minThreshold");
        floor = row.Threshold;
    }
}

const DamageMultiplierConfig* DamageValueViewConfig::GetConfigForDamageMultiplier(float multiplier) const {
    for (const DamageMultiplierConfig& row : _damageMultipliersConfigs) {
        // The comparison is strict: with thresholds 0.6, 1.4 and 2, a multiplier of 0.6 gets the
        // 1.4 row, and 2 or more falls through to the last.
        if (row.Threshold > multiplier) return &row;
    }
    return _damageMultipliersConfigs.empty() ? nullptr : &_damageMultipliersConfigs.back();
}

DamageMultiplierViewData DamageValueViewConfig::GetDamageMultiplierViewData(float multiplier) const {
    const DamageMultiplierConfig* row = GetConfigForDamageMultiplier(multiplier);
    // An empty table gives the default look, white at normal size.
    return row ? DamageMultiplierViewData{row->Color, row->FontSizeMultiplier} : DamageMultiplierViewData{};
}

float DamageValueViewConfig::MaxThreshold() const {
    return _damageMultipliersConfigs.empty() ? 0 : _damageMultipliersConfigs.back().Threshold;
}

} // namespace ui
