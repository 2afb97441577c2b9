#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "game/levels/level_type.h"

namespace engine {
class CanvasGroup;
class Image;
class Sprite;
} // namespace engine

namespace meta {

/// The icon of each kind of level.
class LocationsLevelMapElementConfig final : public Asset {
public:
    struct LevelTypeIcon {
        game::ELevelType _levelType = game::ELevelType::None;
        Ref<Sprite> _icon;

        ENGINE_RECORD(LevelTypeIcon, (_levelType, _icon))
    };

    /// None for a kind that is not listed.
    Ref<Sprite> GetLevelTypeIcon(game::ELevelType levelType) const;

private:
    std::vector<LevelTypeIcon> _icons;

    ENGINE_ASSET(LocationsLevelMapElementConfig, (Asset), (_icons))
};

/// The pulse around a point.
class LocationsLevelMapPointFxConfig final : public Asset {
public:
    /// Seconds of one pulse.
    float FxDuration() const { return _fxDuration; }
    /// Seconds of pause after it.
    float FxPause() const { return _fxPause; }
    Color FxColor() const { return _color; }
    const Curve& ColorCurve() const { return _colorCurve; }
    const Curve& AlphaCurve() const { return _alphaCurve; }
    Vector2 MaxSize() const { return _maxSize; }
    Ease SizeEase() const { return _sizeEase; }
    /// Endless, and the owner's to kill.
    Tween Pulse(Object& owner, Image& image, CanvasGroup& group) const;

private:
    float _fxDuration = 1;
    float _fxPause = 3;
    Color _color = Color::Red;
    Curve _colorCurve;
    Curve _alphaCurve;
    Vector2 _maxSize{0};
    Ease _sizeEase = Ease::Unset;

    ENGINE_ASSET(LocationsLevelMapPointFxConfig, (Asset),
                 (_fxDuration, _fxPause, _color, _colorCurve, _alphaCurve, _maxSize, _sizeEase))
};

/// The map's timing, in seconds, and its looks.
class LocationsLevelMapViewConfig final : public Asset {
public:
    float ViewsChangeDuration() const { return _viewsChangeDuration; }
    float LineFillDuration() const { return _lineFillDuration; }
    /// With 0 the point just left is completed before the map is seen.
    float FirstPointChangeDuration() const { return _firstPointChangeDuration; }
    bool IsFirstPointChangedAtOnce() const { return Math::Approximately(_firstPointChangeDuration, 0.0f); }
    float SecondPointChangeDuration() const { return _secondPointChangeDuration; }
    const LocationsLevelMapElementConfig& ElementConfig() const { return *_elementConfig; }
    const LocationsLevelMapPointFxConfig& PointFxConfig() const { return *_pointFxConfig; }

private:
    float _viewsChangeDuration = 1;
    float _lineFillDuration = 0.7f;
    float _firstPointChangeDuration = 0.3f;
    float _secondPointChangeDuration = 0.3f;
    Ref<LocationsLevelMapElementConfig> _elementConfig;
    Ref<LocationsLevelMapPointFxConfig> _pointFxConfig;

    ENGINE_ASSET(LocationsLevelMapViewConfig, (Asset),
                 (_viewsChangeDuration, _lineFillDuration, _firstPointChangeDuration, _secondPointChangeDuration,
                  _elementConfig, _pointFxConfig))
};

} // namespace meta
