#pragma once

#include <vector>

#include "engine/ui/graphics/graphic.h"

namespace engine {

/// A sheet of colour with a see-through hole at each active child. The holes do not let touches through.
class HoleOverlay : public Graphic {
public:
    void Draw(const Painter& painter) override;

private:
    void FindHoles();
    void DrawAround(const Painter& painter, const Rect& area, std::span<const Rect> holes) const;

    /// How much larger than its object a hole is, on each side.
    float _padding = 0;

    std::vector<Rect> _holeRects;

    ENGINE_COMPONENT(HoleOverlay, (Graphic), (_padding))
};

} // namespace engine
