#include "engine/ui/layout/grid_layout.h"

#include <glm/common.hpp>

#include "engine/engine.h"

namespace engine {

ENGINE_REGISTER(GridLayout)

void GridLayout::Place(std::span<RectTransform* const> children) {
    const Vector2 pitch = _cellSize + _spacing;
    const int count = static_cast<int>(children.size());
    const int fitting = Math::FloorToInt((Room().width + _spacing.x) / pitch.x + 0.001f);
    const int columns = _columns > 0 ? _columns : Math::Clamp(fitting, 1, Math::Max(count, 1));
    const int rows = (count + columns - 1) / columns;
    const Vector2 size = glm::max(Vector2(columns, rows) * pitch - _spacing, Vector2(0));
    FitTo(EAxis::Vertical, size.y);

    const Rect grid = Aligned(size, Room());
    for (int i = 0; i < count; ++i) {
        const Vector2 offset = Vector2(i % columns, i / columns) * pitch;
        children[i]->Cover({grid.x + offset.x, grid.Max().y - offset.y - _cellSize.y, _cellSize.x, _cellSize.y});
    }
}

} // namespace engine
