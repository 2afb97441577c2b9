/*
 * Finds pointer targets by testing the rectangles that CanvasSystem collects. Cast and CastAll
 * share one hit test and count later entries as nearer.
 */
#include "engine/ui/pointer/pointers.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/canvas/canvas_system.h"

namespace engine::Pointers {
namespace {

// All conditions must hold: an element that is a target, inherited permission to take the pointer,
// and a point inside both the rectangle and its clip, if it has one.
bool IsHit(const LiveRect& live, Vector2 point) {
    const auto isTarget = [](const UIElement* element) { return element && element->IsPointerTarget(); };
    return live.inheritance.takesPointer && std::ranges::any_of(live.rect->Elements(), isTarget) &&
           (!live.inheritance.clip || live.inheritance.clip->Contains(point)) && live.rect->ContainsScreenPoint(point);
}

} // namespace

GameObject* Cast(Vector2 point) {
    const std::span<const LiveRect> rects = Global<CanvasSystem>().Collect();
    const auto hit =
        std::find_if(rects.rbegin(), rects.rend(), [=](const LiveRect& live) { return IsHit(live, point); });
    return hit == rects.rend() ? nullptr : &hit->rect->GetObject();
}

std::vector<Ref<GameObject>> CastAll(Vector2 point) {
    std::vector<Ref<GameObject>> hits;
    for (const LiveRect& live : Global<CanvasSystem>().Collect()) {
        // Inserting at the front reverses the collected order, which puts the nearest first.
        if (IsHit(live, point)) hits.insert(hits.begin(), &live.rect->GetObject());
    }
    return hits;
}

bool IsFingerOverUI(int fingerId) {
    return std::ranges::any_of(Input::Touches(),
                               [=](const Touch& touch) { return touch.fingerId == fingerId && Cast(touch.position); });
}

} // namespace engine::Pointers
