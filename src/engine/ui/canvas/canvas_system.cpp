/*
 * Walks the object trees under the root canvases, once to place rectangles and again to gather and
 * draw them. Layout goes down with the parent's rectangle and calls Arrange on the way back up.
 * Collect hands its Inheritance down by value, so what one branch changes never reaches its
 * siblings. Draw collects afresh, then paints in the sorted order.
 */
#include "engine/ui/canvas/canvas_system.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/canvas/canvas.h"

namespace engine {
namespace {

void ForEachEnabled(const RectTransform& rect, void (UIElement::*step)()) {
    for (UIElement* element : rect.Elements()) {
        if (element && element->IsEnabled()) (element->*step)();
    }
}

void LayOutTree(Transform& transform, Rect parentRect) {
    if (!transform.GetObject().IsActiveInHierarchy()) return;
    RectTransform* rect = transform.GetObject().GetComponent<RectTransform>();
    if (rect) {
        rect->Follow(parentRect);
        ForEachEnabled(*rect, &UIElement::Fit);
        // Read after Fit, which may have resized this rectangle, so that the children follow the
        // new one. An object without a rectangle passes its parent's on.
        parentRect = rect->PlacedRect();
    }
    for (Transform* child : transform.Children()) LayOutTree(*child, parentRect);
    if (rect) ForEachEnabled(*rect, &UIElement::Arrange);
}

} // namespace

void CanvasSystem::Add(Canvas& canvas) {
    std::erase(_canvases, nullptr);
    _canvases.push_back(&canvas);
}

void CanvasSystem::LayOut() {
    for (Canvas* canvas : _canvases) {
        if (canvas && canvas->IsRoot()) LayOutTree(canvas->GetTransform(), {});
    }
}

void CanvasSystem::Draw(DrawList2D& list) {
    for (const auto& [rect, inheritance, order] : Collect()) {
        if (inheritance.tint.a <= 0) continue;
        if (inheritance.clip && !inheritance.clip->Overlaps(rect->WorldBounds())) continue;
        const Matrix4 toScreen = inheritance.motion * rect->GetTransform().LocalToWorld();
        const Painter painter{list, _atlas, toScreen, inheritance.tint, inheritance.clip};
        for (UIElement* element : rect->Elements()) {
            if (element && element->IsEnabled()) element->Draw(painter);
        }
    }
}

std::span<const LiveRect> CanvasSystem::Collect() {
    _liveRects.clear();
    for (Canvas* canvas : _canvases) {
        if (canvas && canvas->IsRoot()) Collect(canvas->GetTransform(), {});
    }
    // The sort is not stable, so the place in the hierarchy settles ties: sorting orders 0, 5, 0
    // are drawn first, third, second.
    std::ranges::sort(_liveRects, {}, [](const LiveRect& live) {
        return std::pair(live.inheritance.sortingOrder, live.hierarchyOrder);
    });
    return _liveRects;
}

void CanvasSystem::Collect(Transform& transform, Inheritance inheritance) {
    if (!transform.GetObject().IsActiveInHierarchy()) return;
    if (RectTransform* rect = transform.GetObject().GetComponent<RectTransform>()) {
        for (const UIElement* element : rect->Elements()) {
            if (element) element->Affect(inheritance);
        }
        if (inheritance.isSwitchedOff) return;
        // The count so far numbers the rectangles in walking order, which puts a parent behind its
        // children.
        _liveRects.push_back({rect, inheritance, _liveRects.size()});
    }
    for (Transform* child : transform.Children()) Collect(*child, inheritance);
}

} // namespace engine
