#pragma once

#include "engine/ui/canvas/ui_element.h"

namespace engine {

/// Under a full-screen parent, keeps a rectangle to the safe area and, on a wide screen, to a column in its middle.
class SafeAreaFitter : public UIElement {
public:
    void Fit() override;

private:
    void OnEnable() override { Fit(); }

    /// The widest the rectangle may be for its height; 0 for no limit.
    float _maxAspectRatio = 0;

    ENGINE_COMPONENT(SafeAreaFitter, (UIElement), (_maxAspectRatio))
};

} // namespace engine
