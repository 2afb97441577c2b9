#pragma once

#include <string_view>

#include "engine/tween/tween.h"
#include "game/levels/level_type.h"

namespace engine {
class CanvasGroup;
class Sprite;
} // namespace engine

namespace meta {

class LocationsLevelMapPointFxConfig;
class UILevelMapLabel;
class UILevelMapPoint;
class UILevelMapPointFx;
class UILevelMapReward;

/// What a point of the map says about its level.
struct LevelMapLevel {
    /// Counted from 0.
    int number = 0;
    game::ELevelType type = game::ELevelType::None;
    bool hasReward = false;
};

/// One look of a point. Its pulse, label and reward marker are optional.
class UILocationsLevelMapElementContainer final : public Component {
public:
    /// What moves when one look turns into another.
    struct Geometry {
        Vector2 pointSize{0};
        Vector2 labelPosition{0};
        float labelSize = 0;
        Vector2 rewardPosition{0};
    };

    void Setup(const LocationsLevelMapPointFxConfig& fxConfig, std::string_view labelText, Ref<Sprite> icon,
               bool hasReward);
    /// Back as it was authored, fully opaque, without its pulse.
    void ResetSetup();
    bool HasFx() const { return _fx; }
    bool HasReward() const { return _reward; }
    bool HasLabel() const { return _label; }
    Vector2 PointSize() const;
    /// Zero without a label.
    Vector2 LabelPosition() const;
    /// 0 without a label.
    float LabelSize() const;
    /// Zero without a reward marker.
    Vector2 RewardPosition() const;
    /// As it is now.
    Geometry Measure() const {
        return {.pointSize = PointSize(),
                .labelPosition = LabelPosition(),
                .labelSize = LabelSize(),
                .rewardPosition = RewardPosition()};
    }
    void SetAlpha(float alpha);
    /// Starts the pulse if it is not running.
    void SetActive(bool isActive);
    /// Fades in or out on the way from one geometry to the other.
    Tween GetTransformTween(bool isVisible, const Geometry& from, const Geometry& to, float duration);

private:
    void Apply(const Geometry& geometry);

    Ref<CanvasGroup> _canvasGroup;
    Ref<UILevelMapPoint> _point;
    Ref<UILevelMapPointFx> _fx;
    Ref<UILevelMapReward> _reward;
    Ref<UILevelMapLabel> _label;

    ENGINE_COMPONENT(UILocationsLevelMapElementContainer, (Component), (_canvasGroup, _point, _fx, _reward, _label))
};

} // namespace meta
