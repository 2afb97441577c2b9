#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/ui/canvas/rect_transform.h"

namespace engine {

struct Painter;

/// What a rectangle and all below it take from the elements on and above it.
struct Inheritance {
    /// A movement on the screen that is only seen: layout and touches go by the resting place.
    Matrix4 motion{1};
    Color tint;
    std::optional<Rect> clip;
    int sortingOrder = 0;
    bool isSwitchedOff = false;
    bool takesPointer = true;
    bool isInteractable = true;
};

/// Base of the components that a canvas lays out, draws and tests touches against. Each brings a RectTransform.
class UIElement : public Component {
public:
    using Companion = RectTransform;

    RectTransform& GetRectTransform() const;
    /// Of this object, its own elements included.
    Inheritance Inherited() const;

    /// Once a frame while enabled, before the children are laid out.
    virtual void Fit() {}
    /// Once a frame while enabled, after the children are laid out.
    virtual void Arrange() {}
    /// While enabled.
    virtual void Draw(const Painter&) {}
    // These two are asked of a disabled element as well.
    virtual void Affect(Inheritance&) const {}
    virtual bool IsPointerTarget() const { return false; }

protected:
    /// An override must call this.
    void OnCreate() override;

private:
    mutable Ref<RectTransform> _rectTransform;

    ENGINE_COMPONENT(UIElement, (Component), ())
};

} // namespace engine
