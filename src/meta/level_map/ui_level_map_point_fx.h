#pragma once

#include "prelude.h"

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

namespace meta {

class LocationsLevelMapPointFxConfig;

/// A pulse that spreads from a point of the map.
class UILevelMapPointFx final : public Component {
public:
    void Setup(const LocationsLevelMapPointFxConfig& fxConfig);
    /// Leaves a running pulse alone, unless forced.
    void StartAnimation(bool force);
    void StopAnimation();

private:
    static constexpr float INITIAL_ALPHA = 0;

    void OnCreate() override;
    void OnDisable() override { StopAnimation(); }

    Ref<Image> _image;
    Ref<CanvasGroup> _canvasGroup;

    Ref<const LocationsLevelMapPointFxConfig> _fxConfig;
    Vector2 _initialSize{0};
    Color _initialColor;

    ENGINE_COMPONENT(UILevelMapPointFx, (Component), (_image, _canvasGroup))
};

} // namespace meta
