#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/canvas/anchor.h"

namespace engine {

class Camera;
class UIElement;

/// A rectangle anchored in that of the nearest ancestor which has one. Its pivot is the origin of the object's
/// Transform, and the two keep in step: move either. Rotation and scale are the Transform's alone.
class RectTransform : public Component {
public:
    /// Of the pivot, from the anchors.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    /// The size beyond the distance between the anchors.
    Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 size);
    Vector2 AnchorMin() const;
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const;
    void SetAnchorMax(Vector2 anchor);
    Vector2 Pivot() const;
    void SetPivot(Vector2 pivot);
    /// Sets both anchors and the pivot.
    void SetAnchor(EAnchor anchor);

    /// In the object's own space.
    Rect LocalRect() const;
    Vector2 Size() const { return LocalRect().Size(); }
    /// Whatever the anchors.
    void SetSize(Vector2 size);
    /// Gives one axis a length that no longer follows the parent's.
    void FixLength(EAxis axis, float length);
    bool Stretches(EAxis axis) const;
    /// Covers an area of the parent's space.
    void Cover(const Rect& area);
    Rect ParentRect() const;
    bool IgnoresLayout() const { return _ignoreLayout; }

    /// Bottom left, top left, top right, bottom right. On a canvas, world units are screen pixels.
    std::array<Vector3, 4> WorldCorners() const;
    Rect WorldBounds() const;
    /// None when the point's line of sight misses the rectangle's plane. A canvas needs no camera.
    std::optional<Vector2> ScreenPointToLocal(Vector2 point, const Camera* camera = nullptr) const;
    bool ContainsScreenPoint(Vector2 point, const Camera* camera = nullptr) const;

    // For the canvas.
    void Attach(UIElement& element);
    std::span<const Ref<UIElement>> Elements() const { return _elements; }
    void Follow(const Rect& parentRect);
    /// LocalRect as of the last Follow.
    const Rect& PlacedRect() const { return _rect; }

private:
    void OnCreate() override { Refresh(); }

    RectTransform& Refresh() const;
    void ResolveShorthands();
    void Place(const Rect& parentRect);
    Vector2 AnchorPoint(const Rect& parentRect) const;
    void Set(Vector2& field, Vector2 value);

    /// Unless given: Center for a rectangle with a size, Stretch for one without.
    std::optional<EAnchor> _anchor;
    std::optional<Vector2> _anchorMin;
    std::optional<Vector2> _anchorMax;
    std::optional<Vector2> _pivot;
    Vector2 _position{0};
    Vector2 _size{0};
    /// Left, bottom, right and top, taken off the rectangle that the other fields describe.
    Vector4 _margins{0};
    bool _ignoreLayout = false;

    Rect _rect;
    /// What the Transform was last given, to notice when someone else has moved it.
    Vector2 _placedAt{0};
    const Transform* _placedUnder = nullptr;
    std::vector<Ref<UIElement>> _elements;

    ENGINE_COMPONENT(RectTransform, (Component),
                     (_anchor, _anchorMin, _anchorMax, _pivot, _position, _size, _margins, _ignoreLayout))
};

} // namespace engine
