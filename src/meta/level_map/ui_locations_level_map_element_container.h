#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "game/levels/level_type.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace meta {

class LocationsLevelMapViewConfig;
class UILevelMapPointFx;

/// What a point of the map says about its level.
struct LevelMapLevel {
    /// Counted from 0.
    int number = 0;
    game::ELevelType type = game::ELevelType::None;
    bool hasReward = false;
};

/// One look of a point. Its icon, pulse, label and reward marker are optional.
class UILocationsLevelMapElementContainer final : public Component {
public:
    /// What moves when one look turns into another.
    struct Geometry {
        Vector2 pointSize{0};
        Vector2 labelPosition{0};
        float labelSize = 0;
        Vector2 rewardPosition{0};
    };

    /// Also puts it back as it was authored.
    void Setup(const LocationsLevelMapViewConfig& config, const LevelMapLevel& level);
    const Geometry& AuthoredGeometry() const { return *_authored; }
    /// Starts the pulse if it is not running.
    void SetActive(bool isActive);
    /// Fades in or out on the way from one geometry to the other.
    Tween GetTransformTween(bool isVisible, const Geometry& from, const Geometry& to, float duration);

private:
    Geometry Measure() const;
    void Blend(const Geometry& from, const Geometry& to, float progress);

    Ref<CanvasGroup> _canvasGroup;
    Ref<RectTransform> _point;
    Ref<Image> _icon;
    Ref<UILevelMapPointFx> _fx;
    Ref<RectTransform> _reward;
    Ref<Text> _label;
    std::optional<Geometry> _authored;

    ENGINE_COMPONENT(UILocationsLevelMapElementContainer, (Component),
                     (_canvasGroup, _point, _icon, _fx, _reward, _label))
};

} // namespace meta
