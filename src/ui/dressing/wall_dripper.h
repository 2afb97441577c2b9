#pragma once

#include "prelude.h"

namespace engine {
class Material;
class Renderer;
} // namespace engine

namespace ui {

/// Blood that runs down a wall, dries, fades, and then removes the parent of its object.
class WallDripper final : public Component {
public:
    void Validate() const override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Drip(Material& material);
    void DryAndFade(Material& material);

    float bloodDryAmount = 0;
    float autoDrySpeed = 0.1f;
    /// Degrees of `speedArc` per frame.
    float dripSpeed = 1;
    float yOffsetStartValue = -1;
    float yOffsetEndValue = -0.05f;
    float fadeSpeed = 0.01f;
    bool makeBloodDry = false;
    /// The drip follows the sine of this angle, up to 90 degrees.
    float speedArc = 0;
    float fadeAmount = 0;
    Ref<Renderer> rend;

    ENGINE_COMPONENT(WallDripper, (Component),
                     (bloodDryAmount, autoDrySpeed, dripSpeed, yOffsetStartValue, yOffsetEndValue, fadeSpeed,
                      makeBloodDry, speedArc, fadeAmount))
};

} // namespace ui
