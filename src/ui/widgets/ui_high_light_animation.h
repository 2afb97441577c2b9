#pragma once

#include "engine/tween/ease.h"
#include "prelude.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace ui {

/// Sweeps a glare over a button, again and again.
class UIHighLightAnimation final : public Component {
public:
    void Validate() const override;

private:
    /// Where the glare's container is anchored: just left of its parent before a sweep, just right of it after.
    struct ImageAnchor {
        static constexpr Vector2 MinInitial{-1, 0};
        static constexpr Vector2 MaxInitial{0, 1};
        static constexpr Vector2 Min{1, 0};
        static constexpr Vector2 Max{2, 1};
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Reset(); }
    void Reset();
    /// 0 is invisible, 1 as authored.
    void SetStrength(float strength);
    /// 0 is just left of the parent, 1 just right of it.
    void SetSweep(float progress);

    float _delay = 1;
    float _duration = 1;
    float _interval = 1;
    Ease _ease = Ease::InOutSine;
    Ref<Image> _highLightImage;
    Ref<RectTransform> _glareContainer;
    Ref<Image> _glareImage;

    Color _initialHighLightColor;
    Color _initialGlareColor;

    ENGINE_COMPONENT(UIHighLightAnimation, (Component),
                     (_delay, _duration, _interval, _ease, _highLightImage, _glareContainer, _glareImage))
};

} // namespace ui
