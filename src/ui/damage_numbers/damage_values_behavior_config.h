#pragma once

#include "prelude.h"
#include "ui/damage_numbers/animation_tween_curve.h"

namespace ui {

/// How the numbers of one gun, or of explosions, appear and drift.
class DamageValuesBehaviorConfig final : public Asset {
public:
    enum class DeltaXType { Random, Pattern };
    ENGINE_NESTED_ENUM(DeltaXType, Random, Pattern)

    void OnLoaded() override;
    void Validate() const override;

    /// In canvas units. Each call takes the next step of the pattern.
    Vector2 GetDeltaPosition();
    /// In metres.
    Vector2 GetOffsetPosition() const;
    const Curve& GetDeltaPositionXCurve() const { return _deltaPositionXCurve; }

    float FontSize = 75;
    /// Game seconds between two numbers.
    float ShowDelay = 0.12f;

private:
    DeltaXType _deltaPositionXType = DeltaXType::Pattern;
    /// The left and the right end of the drift.
    Vector2 _deltaPositionX{-50, 50};
    /// The sign picks the end, and the magnitude scales it.
    std::vector<int> _deltaPositionXPattern{-1, 0, 1};
    AnimationTweenCurve::TweenType _deltaPositionXTweenType = AnimationTweenCurve::TweenType::Linear;
    Curve _deltaPositionXCurve;
    float _deltaPositionY = 270;
    Vector2 _offsetPositionX{-0.2f, 0.2f};
    Vector2 _offsetPositionY{0.1f, 0.1f};
    size_t _currentDeltaXIndex = 0;

    ENGINE_ASSET(DamageValuesBehaviorConfig, (),
                 (FontSize, ShowDelay, _deltaPositionXType, _deltaPositionX, _deltaPositionXPattern,
                  _deltaPositionXTweenType, _deltaPositionXCurve, _deltaPositionY, _offsetPositionX, _offsetPositionY))
};

} // namespace ui
