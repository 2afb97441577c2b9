#pragma once

#include "player/damage/damage_multiplier_config.h"
#include "prelude.h"
#include "ui/damage_numbers/animation_tween_curve.h"

namespace ui {

struct DamageMultiplierViewData {
    engine::Color Color = engine::Color::White;
    float FontSizeMultiplier = 1;
};

/// How every floating number fades, and the colour and size that each damage multiplier gets.
class DamageValueViewConfig final : public Asset {
public:
    void OnLoaded() override;
    void Validate() const override;

    /// The first row whose threshold is above the multiplier, else the last; null for an empty table.
    const player::DamageMultiplierConfig* GetConfigForDamageMultiplier(float multiplier) const;
    DamageMultiplierViewData GetDamageMultiplierViewData(float multiplier) const;
    float MaxThreshold() const;
    // Both fall from 1 to 0.
    const Curve& GetNumbersScaleCurve() const { return _numbersScaleCurve; }
    const Curve& GetNumbersAlphaCurve() const { return _numbersAlphaCurve; }

    float ShowDuration = 0.6f;

private:
    AnimationTweenCurve::TweenType _numbersScaleTweenType = AnimationTweenCurve::TweenType::Linear;
    Curve _numbersScaleCurve;
    AnimationTweenCurve::TweenType _numbersAlphaTweenType = AnimationTweenCurve::TweenType::Linear;
    Curve _numbersAlphaCurve;
    float _minThreshold = 0;
    std::vector<player::DamageMultiplierConfig> _damageMultipliersConfigs{
        {0.6f, 0.8f, {0.5f, 0.5f, 0.5f, 1}}, {1.4f, 1, {1, 1, 1, 1}}, {2, 1.2f, {1, 0, 0, 1}}};

    ENGINE_ASSET(DamageValueViewConfig, (),
                 (ShowDuration, _numbersScaleTweenType, _numbersScaleCurve, _numbersAlphaTweenType, _numbersAlphaCurve,
                  _minThreshold, _damageMultipliersConfigs))
};

} // namespace ui
