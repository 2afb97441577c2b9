#pragma once

#include "prelude.h"

namespace engine {
class Renderer;
} // namespace engine

namespace ui {

/// A pool of blood that spreads ever more slowly, then fades and removes itself. Rates are per second.
class BloodPoolControl final : public Component {
public:
    void Validate() const override;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Renderer> rend;
    float spreadRate = 4;
    float spreadDecay = 0.1f;
    bool fadeAndDestory = true;
    float fadeSpeed = 0.0025f;
    float DepthFXAmount = 1;
    float DepthFXFadeRate = 0.01f;

    // These start as the material has them.
    float size = 0;
    float fadeAmount = 0;
    float depth1 = 0;
    float depth2 = 0;

    ENGINE_COMPONENT(BloodPoolControl, (Component),
                     (rend, spreadRate, spreadDecay, fadeAndDestory, fadeSpeed, DepthFXAmount, DepthFXFadeRate))
};

} // namespace ui
