#pragma once

#include <span>
#include <vector>

#include "engine/ui/canvas/ui_element.h"
#include "engine/ui/drawing/atlas.h"

namespace engine {

class Canvas;
class DrawList2D;

/// A rectangle that is active and under no disabled canvas or hidden view.
struct LiveRect {
    RectTransform* rect;
    Inheritance inheritance;
    size_t hierarchyOrder;
};

/// Lays out, orders and draws all canvases.
class CanvasSystem {
public:
    void Add(Canvas& canvas);

    /// Runs after the late callbacks; call it sooner to read sizes and positions that depend on a change just made.
    void LayOut();
    void Draw(DrawList2D& list);
    /// Back to front. Valid until the next call, or until objects change.
    std::span<const LiveRect> Collect();

private:
    void Collect(Transform& transform, Inheritance inheritance);

    std::vector<Ref<Canvas>> _canvases;
    std::vector<LiveRect> _liveRects;
    Atlas _atlas;
};

} // namespace engine
