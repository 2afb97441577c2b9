/*
 * Keeps a rectangle described by anchors, pivot, position and size in step with its Transform.
 * Reads go through Refresh, which has the rectangle follow its parent's current one. Follow fills
 * in what was left unset and picks up outside moves, then Place writes the Transform and the
 * cached rectangle. When that rectangle changes, Place hands it to the nearest rectangles below,
 * which do the same in turn.
 */
#include "engine/ui/canvas/rect_transform.h"

#include <glm/common.hpp>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/ui_element.h"

namespace engine {
namespace {

// Stops at the first rectangle on each branch, since its own Follow passes a change further down.
// Objects without one are looked through.
void FollowBelow(Transform& parent, const Rect& parentRect) {
    for (Transform* child : parent.Children()) {
        if (RectTransform* rect = child->GetObject().GetComponent<RectTransform>()) {
            rect->Follow(parentRect);
        } else {
            FollowBelow(*child, parentRect);
        }
    }
}

} // namespace

ENGINE_REGISTER(RectTransform)

Vector2 RectTransform::AnchoredPosition() const { return Refresh()._position; }
void RectTransform::SetAnchoredPosition(Vector2 position) { Set(Refresh()._position, position); }
Vector2 RectTransform::SizeDelta() const { return Refresh()._size; }
void RectTransform::SetSizeDelta(Vector2 size) { Set(Refresh()._size, size); }
Vector2 RectTransform::AnchorMin() const { return *Refresh()._anchorMin; }
void RectTransform::SetAnchorMin(Vector2 anchor) { Set(*Refresh()._anchorMin, anchor); }
Vector2 RectTransform::AnchorMax() const { return *Refresh()._anchorMax; }
void RectTransform::SetAnchorMax(Vector2 anchor) { Set(*Refresh()._anchorMax, anchor); }
Vector2 RectTransform::Pivot() const { return *Refresh()._pivot; }
void RectTransform::SetPivot(Vector2 pivot) { Set(*Refresh()._pivot, pivot); }

void RectTransform::SetAnchor(EAnchor anchor) {
    const Rect anchors = AnchorsOf(anchor);
    SetAnchorMin(anchors.Min());
    SetAnchorMax(anchors.Max());
    SetPivot(anchors.Center());
}

Rect RectTransform::LocalRect() const { return Refresh()._rect; }

void RectTransform::SetSize(Vector2 size) {
    // Comes first because it fills in the anchors and pivot that are dereferenced below.
    Refresh();
    // With anchors 0 and 1 in a parent 400 wide, a width of 300 is stored as 300 - 1 * 400 = -100.
    Set(_size, size - (*_anchorMax - *_anchorMin) * ParentRect().Size());
}

void RectTransform::FixLength(EAxis axis, float length) {
    Refresh();
    // Both anchors move to the pivot's share of the way between them, which leaves the anchor
    // point, and so the position, where it was: anchors 0 and 1 with a pivot of 0.25 both become
    // 0.25.
    const int i = IndexOf(axis);
    (*_anchorMin)[i] = (*_anchorMax)[i] = Math::LerpUnclamped((*_anchorMin)[i], (*_anchorMax)[i], (*_pivot)[i]);
    _size[i] = length;
    Place(ParentRect());
}

bool RectTransform::Stretches(EAxis axis) const {
    Refresh();
    return (*_anchorMin)[IndexOf(axis)] != (*_anchorMax)[IndexOf(axis)];
}

void RectTransform::Cover(const Rect& area) {
    Refresh();
    const Rect parentRect = ParentRect();
    // Place solved backwards. An area from 50 to 250 in a parent from 0 to 400, with anchors and
    // pivot at 0.5, gives size 200 and position 50 + 100 - 200 = -50.
    _size = area.Size() - (*_anchorMax - *_anchorMin) * parentRect.Size();
    _position = area.Min() + area.Size() * *_pivot - AnchorPoint(parentRect);
    Place(parentRect);
}

Rect RectTransform::ParentRect() const {
    for (Transform* above = GetTransform().Parent(); above; above = above->Parent()) {
        // LocalRect refreshes that ancestor, which asks its own ancestors in turn, so a read
        // brings the whole chain above up to date.
        if (const RectTransform* rect = above->GetObject().GetComponent<RectTransform>()) return rect->LocalRect();
    }
    return {};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [this](float x, float y) { return GetTransform().TransformPoint({x, y, 0}); };
    const Vector2 max = rect.Max();
    return {corner(rect.x, rect.y), corner(rect.x, max.y), corner(max.x, max.y), corner(max.x, rect.y)};
}

Rect RectTransform::WorldBounds() const {
    // Inverted infinities let the first corner replace both. All four corners count, as rotation
    // can make any of them the outermost.
    Vector2 min(Math::Infinity);
    Vector2 max(-Math::Infinity);
    for (const Vector3& corner : WorldCorners()) {
        min = glm::min(min, Vector2(corner));
        max = glm::max(max, Vector2(corner));
    }
    return Rect::FromMinMax(min, max);
}

std::optional<Vector2> RectTransform::ScreenPointToLocal(Vector2 point, const Camera* camera) const {
    Refresh();
    // A canvas lies on the screen itself, whichever camera the caller has in mind.
    if (camera && GetComponentInParent<Canvas>()) camera = nullptr;
    // Without a camera the point is itself a world position, looked at straight along the forward
    // axis.
    const Ray ray = camera ? camera->ScreenPointToRay(point) : Ray{Vector3(point, 0), Math::Forward};
    // Solved in the plane's own axes rather than by inverting the matrix, which a z scale of 0 would forbid.
    const Matrix4 toWorld = GetTransform().LocalToWorld();
    // The matrix columns are the plane's x axis, y axis and, in the last one, its origin.
    const Vector3 right(toWorld[0]);
    const Vector3 up(toWorld[1]);
    const Vector3 fromOrigin = ray.origin - Vector3(toWorld[3]);
    // Zero when the ray runs along the plane or when an axis has no length; either way there is no
    // single point to return.
    const float facing = Math::Dot(Math::Cross(right, up), ray.direction);
    if (facing == 0) return {};
    // The distance along the ray is the negative of this quotient, so a positive one puts the
    // plane behind the camera.
    if (camera && Math::Dot(Math::Cross(right, up), fromOrigin) / facing > 0) return {};
    // Cramer's rule: the hit is fromOrigin plus some length of ray, equal to x * right + y * up.
    // Crossing and dotting with the ray's direction removes the unknown length.
    const Vector2 areas(Math::Dot(Math::Cross(fromOrigin, up), ray.direction),
                        Math::Dot(Math::Cross(right, fromOrigin), ray.direction));
    return areas / facing;
}

bool RectTransform::ContainsScreenPoint(Vector2 point, const Camera* camera) const {
    const std::optional<Vector2> local = ScreenPointToLocal(point, camera);
    // The cached rectangle is current here, because ScreenPointToLocal has just refreshed it.
    return local && _rect.Contains(*local);
}

void RectTransform::Attach(UIElement& element) {
    std::erase(_elements, nullptr);
    _elements.push_back(&element);
}

void RectTransform::Follow(const Rect& parentRect) {
    if (!_pivot || !_anchorMin || !_anchorMax || _margins != Vector4(0)) ResolveShorthands();
    const Transform& transform = GetTransform();
    const Vector2 localPosition(transform.LocalPosition());
    const bool hasNewParent = std::exchange(_placedUnder, transform.Parent()) != transform.Parent();
    // A local position other than the one last placed means that someone moved the Transform, so
    // the anchored position is worked out anew from it. A new parent under which the world pose
    // was kept counts as a move even if the local numbers happen to match. Otherwise the rectangle
    // goes along with its anchors.
    if (localPosition != _placedAt || (hasNewParent && transform.Kept() == EKeep::WorldPose))
        _position = localPosition - AnchorPoint(parentRect);
    Place(parentRect);
}

/// Reading catches up with moves and re-parentings made through the Transform, which changes nothing visible.
RectTransform& RectTransform::Refresh() const {
    auto& self = const_cast<RectTransform&>(*this);
    self.Follow(ParentRect());
    return self;
}

void RectTransform::ResolveShorthands() {
    // Chosen before the margins come off the size, so a rectangle given only margins still counts
    // as one without a size.
    const Rect preset = AnchorsOf(_anchor.value_or(_size == Vector2(0) ? EAnchor::Stretch : EAnchor::Center));
    _anchorMin = _anchorMin.value_or(preset.Min());
    _anchorMax = _anchorMax.value_or(preset.Max());
    _pivot = _pivot.value_or(preset.Center());

    const Vector2 nearMargins(_margins.x, _margins.y);
    const Vector2 allMargins = nearMargins + Vector2(_margins.z, _margins.w);
    // Left 10 and right 30 with a pivot of 0.5 take 40 off the width and shift the position by 10
    // - 20 = -10. Stretched over a parent from 0 to 400, that spans 10 to 370.
    _size -= allMargins;
    _position += nearMargins - allMargins * *_pivot;
    // Now part of size and position; left in place, they would be taken off again at the next
    // Follow.
    _margins = Vector4(0);
}

void RectTransform::Place(const Rect& parentRect) {
    Transform& transform = GetTransform();
    const Vector2 place = AnchorPoint(parentRect) + _position;
    // A template stays at its origin, or its copies would take that for a move.
    if (place != Vector2(transform.LocalPosition()) && !GetObject().IsTemplate())
        transform.SetLocalPosition({place, transform.LocalPosition().z});
    // Read back rather than copied from the computed place, so that a template left where it was
    // does not look moved next time.
    _placedAt = transform.LocalPosition();

    const Vector2 size = (*_anchorMax - *_anchorMin) * parentRect.Size() + _size;
    // The pivot is the local origin: a width of 200 with a pivot of 0.25 spans -50 to 150.
    const Vector2 corner = -size * *_pivot;
    const Rect rect{corner.x, corner.y, size.x, size.y};
    // Being in local space, the rectangle changes with size or pivot but not with a mere move, so
    // a move stops here. The new value is stored before the children follow.
    if (std::exchange(_rect, rect) != rect) FollowBelow(transform, rect);
}

Vector2 RectTransform::AnchorPoint(const Rect& parentRect) const {
    return parentRect.Min() + parentRect.Size() * (*_anchorMin + (*_anchorMax - *_anchorMin) * *_pivot);
}

void RectTransform::Set(Vector2& field, Vector2 value) {
    // An equal value costs no placement. The other fields stay as they are, so a new anchor or
    // pivot can move or resize the rectangle.
    if (std::exchange(field, value) != value) Place(ParentRect());
}

} // namespace engine
