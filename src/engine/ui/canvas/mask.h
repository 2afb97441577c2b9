#pragma once

#include "engine/ui/canvas/ui_element.h"

namespace engine {

/// Cuts what is drawn and touched on and below its object to the upright bounds of its rectangle.
class Mask : public UIElement {
public:
    void Affect(Inheritance& inheritance) const override;

private:
    ENGINE_COMPONENT(Mask, (UIElement), ())
};

} // namespace engine
