#pragma once

#include "engine/ui/canvas/ui_element.h"

namespace engine {

/// Keeps a rectangle in proportion, just covering its parent.
class AspectRatioFitter : public UIElement {
public:
    /// Width over height.
    void SetAspectRatio(float ratio) { _aspectRatio = ratio; }

    void Fit() override;

private:
    float _aspectRatio = 1;

    ENGINE_COMPONENT(AspectRatioFitter, (UIElement), (_aspectRatio))
};

} // namespace engine
