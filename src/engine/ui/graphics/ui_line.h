#pragma once

#include <vector>

#include "engine/ui/graphics/graphic.h"

namespace engine {

/// A corner of a UILine, in the line object's own space.
struct LinePoint {
    Vector2 position{0};
    float width = 12;

    ENGINE_RECORD(LinePoint, (position, width))
};

/// A line with round ends through a list of points: solid, dashed or dotted.
class UILine : public Graphic {
public:
    const std::vector<LinePoint>& Points() const { return _points; }
    /// Keeps the point's width.
    void SetPointPosition(size_t index, Vector2 position) { _points.at(index).position = position; }
    /// The fraction of the length that is drawn.
    float EndRatio() const { return _endRatio; }
    void SetEndRatio(float ratio) { _endRatio = Math::Clamp01(ratio); }

    void Draw(const Painter& painter) override;

private:
    float Length() const;
    void DrawSpan(const Painter& painter, float from, float to) const;

    std::vector<LinePoint> _points{2};
    float _endRatio = 1;
    /// Without a gap the line is solid; with a gap and no dash, dotted. Both are measured between the ends' centres.
    float _dash = 0;
    float _gap = 0;

    ENGINE_COMPONENT(UILine, (Graphic), (_points, _endRatio, _dash, _gap))
};

} // namespace engine
