#pragma once

#include "prelude.h"
#include "ui/shadows/base_shadow_view.h"

namespace engine {
class Renderer;
} // namespace engine

namespace ui {

/// A shadow drawn by a sprite, which fades without a material of its own.
class SpriteShadowView final : public BaseShadowView {
public:
    void Validate() const override;

    void SetLocalScale(Vector3 scale) override;
    void ChangeVisible(bool isVisible) override;
    void ChangeOpacity(float opacity, float delay, float duration, Callback<> callback) override;

private:
    void EnableShadow() override;
    void DisableShadow() override;
    void SetOpacity(float opacity);

    Ref<Renderer> _renderer;
    /// A share of the material's own.
    float _opacity = 1;

    ENGINE_COMPONENT(SpriteShadowView, (BaseShadowView), (_renderer))
};

} // namespace ui
