#pragma once

#include "engine/ui/canvas/ui_element.h"

namespace engine {

/// Makes a rectangle take touches without drawing anything.
class PointerArea : public UIElement {
public:
    bool IsPointerTarget() const override { return IsEnabled(); }

private:
    ENGINE_COMPONENT(PointerArea, (UIElement), ())
};

} // namespace engine
