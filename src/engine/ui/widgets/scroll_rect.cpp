/*
 * Moves the content under a finger or by its own fling. Drag events record the movement along one
 * axis and shift the content at once; Arrange then derives a velocity from it, or lets the
 * velocity carry the content after release. Position changes go through MoveTo, which clamps them
 * to Travel.
 */
#include "engine/ui/widgets/scroll_rect.h"

#include <glm/common.hpp>

#include "engine/engine.h"

namespace engine {
namespace {

/// Per second: how quickly the fling speed takes on the finger's.
constexpr float VELOCITY_RESPONSE = 20;
// In the content's units per second; below it a fling ends.
constexpr float SLOWEST_FLING = 5;

} // namespace

ENGINE_REGISTER(ScrollRect)

Transform& ScrollRect::Viewport() const { return *_content->GetTransform().Parent(); }

// Runs against the position: 0 is the highest position, where the content's left or bottom edge
// meets the viewport's, and 1 the lowest.
Vector2 ScrollRect::NormalizedPosition() const {
    const Rect travel = Travel();
    const Vector2 position = Position();
    return {Math::InverseLerp(travel.Max().x, travel.x, position.x),
            Math::InverseLerp(travel.Max().y, travel.y, position.y)};
}

void ScrollRect::SetNormalizedPosition(EAxis axis, float position) {
    const int i = IndexOf(axis);
    const Rect travel = Travel();
    Vector2 target = Position();
    target[i] = Math::Lerp(travel.Max()[i], travel.Min()[i], position);
    MoveTo(target);
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (event.button != EMouseButton::Left) return;
    // Other pointers are ignored by OnDrag and OnEndDrag from here on.
    _draggingPointer = event.pointerId;
    StopMovement();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (event.pointerId != _draggingPointer) return;
    // Both ends are converted, so the difference is in local units whatever the scale on screen.
    const auto now = GetRectTransform().ScreenPointToLocal(event.position);
    const auto before = GetRectTransform().ScreenPointToLocal(event.position - event.delta);
    if (!now || !before) return;
    _dragged[IndexOf(_axis)] = (*now - *before)[IndexOf(_axis)];
    MoveTo(Position() + _dragged);
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
    if (event.pointerId == _draggingPointer) _draggingPointer.reset();
}

void ScrollRect::Arrange() {
    if (!_content) return;
    const float seconds = Time::UnscaledDelta();
    // Taken and cleared, so a finger held still counts as no movement and lowers the fling speed.
    const Vector2 dragged = std::exchange(_dragged, Vector2(0));
    if (_draggingPointer) {
        // At 0.01 seconds the weight is 0.2: a drag of 10 units is 1000 per second, and a velocity
        // of 0 becomes 200. A zero delta would divide by zero.
        if (_inertia && seconds > 0) _velocity = Math::Lerp(_velocity, dragged / seconds, seconds * VELOCITY_RESPONSE);
        // Clamps again, in case the content or the viewport has changed size.
        return MoveTo(Position());
    }
    // The rate is the share of speed left after one second, so the slowing does not depend on the
    // frame rate: 0.25 leaves half after half a second.
    _velocity *= std::pow(_decelerationRate, seconds);
    const Vector2 target = Position() + _velocity * seconds;
    MoveTo(target);
    // A position short of the target means that an edge was hit.
    if (!Math::Approximately(Position(), target) || Math::Length(_velocity) < SLOWEST_FLING) StopMovement();
}

void ScrollRect::Validate() const { Require(_content, "a scroll view needs its content"); }

void ScrollRect::OnDisable() {
    _draggingPointer.reset();
    StopMovement();
}

Rect ScrollRect::Travel() const {
    const Rect viewport = _content->ParentRect();
    // Content that is smaller than the viewport is padded round its pivot, and so has a single place.
    const Vector2 size = glm::max(_content->Size(), viewport.Size());
    // For a viewport from 0 to 100, content of 300 and pivot 0.5, the highest position is 150 and
    // the lowest -50.
    const Vector2 highest = viewport.Min() + size * _content->Pivot();
    return Rect::FromMinMax(highest - (size - viewport.Size()), highest);
}

Vector2 ScrollRect::Position() const { return _content->GetTransform().LocalPosition(); }

void ScrollRect::MoveTo(Vector2 position) {
    const Rect travel = Travel();
    _content->GetTransform().SetLocalPosition({glm::clamp(position, travel.Min(), travel.Max()), 0});
}

} // namespace engine
