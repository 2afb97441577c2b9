#pragma once

#include <vector>

#include "engine/ui/canvas/ui_element.h"

namespace engine {

/// Base of the components that place their active children. They do so every frame, so nothing needs marking dirty.
class LayoutGroup : public UIElement {
public:
    /// Places the children now rather than at the end of the frame.
    void Rebuild();

    void Arrange() override { Rebuild(); }

protected:
    virtual void Place(std::span<RectTransform* const> children) = 0;

    /// The group's rectangle within its padding.
    Rect Room() const;
    /// An area of that size in `room`, by the group's alignment.
    Rect Aligned(Vector2 size, const Rect& room) const;
    /// With `_fitContent`, makes the room exactly this long.
    void FitTo(EAxis axis, float length);

private:
    /// Left, bottom, right and top.
    Vector4 _padding{0};
    EAlignment _alignment = EAlignment::Center;
    /// The group takes its length from its children, as the content of a scroll view should.
    bool _fitContent = false;

    std::vector<RectTransform*> _children;

    ENGINE_COMPONENT(LayoutGroup, (UIElement), (_padding, _alignment, _fitContent))
};

} // namespace engine
