#pragma once

#include "engine/ui/canvas/mask.h"
#include "engine/ui/pointer/pointer_event.h"

namespace engine {

/// Lets a finger drag and fling `_content` within the content's parent, the viewport, and cuts off what sticks out.
/// Code may move the content too; it is brought back within bounds before it is drawn.
class ScrollRect : public Mask, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    RectTransform& Content() const { return *_content; }
    Transform& Viewport() const;

    /// From (0, 0), showing the content's bottom left, to (1, 1), showing its top right.
    Vector2 NormalizedPosition() const;
    float NormalizedPosition(EAxis axis) const { return NormalizedPosition()[IndexOf(axis)]; }
    void SetNormalizedPosition(EAxis axis, float position);
    void StopMovement() { _velocity = Vector2(0); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Arrange() override;
    bool IsPointerTarget() const override { return IsEnabled(); }

private:
    void Validate() const override;
    void OnDisable() override;

    /// The content's local positions that keep the viewport covered.
    Rect Travel() const;
    Vector2 Position() const;
    void MoveTo(Vector2 position);

    Ref<RectTransform> _content;
    EAxis _axis = EAxis::Vertical;
    bool _inertia = true;
    /// The share of its speed that a fling keeps after a second.
    float _decelerationRate = 0.135f;

    std::optional<int> _draggingPointer;
    Vector2 _dragged{0};
    Vector2 _velocity{0};

    ENGINE_COMPONENT(ScrollRect, (Mask), (_content, _axis, _inertia, _decelerationRate))
};

} // namespace engine
