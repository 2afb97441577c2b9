#pragma once

#include "prelude.h"

namespace enemies {

class UIEnemyHudTargetView;

/// Where the markers of zombies off the screen may stand.
class EnemiesHudsTargetsConfig final : public Asset {
public:
    /// A zombie inside these margins needs no marker. Margins are left, bottom, right and top, in marker sizes.
    Vector4 VisibleArea() const { return _visibleArea; }
    /// A marker never leaves these.
    Vector4 UIAreaOffset() const { return _uiAreaOffset; }
    Vector3 WorldOffset() const { return _worldOffset; }
    Vector3 UIOffset() const { return _uiOffset; }
    /// The radius of the markers' circle, as a share of the screen's smaller half.
    float MaxDistanceFromCenter() const { return _maxDistanceFromCenter; }
    const UIEnemyHudTargetView& HudTargetViewTemplate() const;

    void Validate() const override;

private:
    Vector4 _visibleArea{0, 0, 1, 1};
    Vector3 _worldOffset = Math::Zero;
    Vector3 _uiOffset = Math::Zero;
    Vector4 _uiAreaOffset{0, 0, 1, 1};
    float _maxDistanceFromCenter = 0;
    Template<UIEnemyHudTargetView> _hudTargetViewTemplate;

    ENGINE_ASSET(EnemiesHudsTargetsConfig, (),
                 (_visibleArea, _worldOffset, _uiOffset, _uiAreaOffset, _maxDistanceFromCenter, _hudTargetViewTemplate))
};

} // namespace enemies
