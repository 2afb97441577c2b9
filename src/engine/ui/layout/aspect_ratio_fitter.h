#pragma once

#include "engine/ui/canvas/ui_element.h"

namespace engine {

/// Keeps a rectangle in proportion, just covering its parent or just inside it.
class AspectRatioFitter : public UIElement {
public:
    /// Width over height.
    float AspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(float ratio) { _aspectRatio = ratio; }

    void Fit() override;

private:
    float _aspectRatio = 1;
    bool _coverParent = true;

    ENGINE_COMPONENT(AspectRatioFitter, (UIElement), (_aspectRatio, _coverParent))
};

} // namespace engine
