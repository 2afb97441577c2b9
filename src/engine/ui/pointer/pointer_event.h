#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/input/input.h"

namespace engine {

class GameObject;

/// A finger or the mouse as the interface sees it. Positions are screen pixels with y up.
struct PointerEvent {
    /// A touch's finger id; below zero for the hovering mouse and its other buttons.
    int pointerId = 0;
    EMouseButton button = EMouseButton::Left;
    Vector2 position{0};
    /// All movement since the previous frame.
    Vector2 delta{0};
    Vector2 pressPosition{0};
    bool isDragging = false;
    /// The nearest target under the pointer now.
    Ref<GameObject> hovered;
};

// An event goes to the enabled handlers on the touched object or, when it has none, on its nearest ancestor that has.
// Only a pointer target can be touched: a widget, a PointerArea, or a graphic with `_blocksPointer`.

struct IPointerDownHandler {
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    virtual ~IPointerDownHandler() = default;
};

/// Goes to the object that was pressed, wherever the pointer is by then.
struct IPointerUpHandler {
    virtual void OnPointerUp(const PointerEvent& event) = 0;
    virtual ~IPointerUpHandler() = default;
};

struct IPointerClickHandler {
    virtual void OnPointerClick(const PointerEvent& event) = 0;
    virtual ~IPointerClickHandler() = default;
};

/// Goes to the hovered object and all its ancestors, as does the exit.
struct IPointerEnterHandler {
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual ~IPointerEnterHandler() = default;
};

struct IPointerExitHandler {
    virtual void OnPointerExit(const PointerEvent& event) = 0;
    virtual ~IPointerExitHandler() = default;
};

struct IBeginDragHandler {
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual ~IBeginDragHandler() = default;
};

/// At most once per pointer per frame.
struct IDragHandler {
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual ~IDragHandler() = default;
};

struct IEndDragHandler {
    virtual void OnEndDrag(const PointerEvent& event) = 0;
    virtual ~IEndDragHandler() = default;
};

/// A pointer target in front of others that hands some touches on to those below it, so that what it covers is still
/// within a finger's reach there.
struct IPointerRelay {
    /// The objects below it that a touch at that point would reach.
    virtual std::vector<Ref<GameObject>> RelayedAt(Vector2 point) const = 0;
    virtual ~IPointerRelay() = default;
};

} // namespace engine
