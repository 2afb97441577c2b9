#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

/// Equal cells in rows from the top left.
class GridLayout : public LayoutGroup {
private:
    void Place(std::span<RectTransform* const> children) override;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing{0};
    /// 0 is as many as fit.
    int _columns = 0;
    /// Above 0, the cells fill columns of this height instead, and the grid grows sideways.
    int _rows = 0;

    ENGINE_COMPONENT(GridLayout, (LayoutGroup), (_cellSize, _spacing, _columns, _rows))
};

} // namespace engine
