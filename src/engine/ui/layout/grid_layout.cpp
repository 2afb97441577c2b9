/*
 * Places children in equal cells, filling lines of perLine cells that run across or, with _rows
 * set, downwards.
 */
#include "engine/ui/layout/grid_layout.h"

#include <glm/common.hpp>

#include "engine/engine.h"

namespace engine {

ENGINE_REGISTER(GridLayout)

void GridLayout::Place(std::span<RectTransform* const> children) {
    const Vector2 pitch = _cellSize + _spacing;
    const int count = static_cast<int>(children.size());
    // The last cell needs no spacing after it, so one is added to the room: (320 + 10) / 110 = 3
    // columns. The 0.001 keeps an exact fit from being rounded down.
    const int fitting = Math::FloorToInt((Room().width + _spacing.x) / pitch.x + 0.001f);
    const int columns = _columns > 0 ? _columns : Math::Clamp(fitting, 1, Math::Max(count, 1));
    const EAxis growth = _rows > 0 ? EAxis::Horizontal : EAxis::Vertical;
    const int perLine = _rows > 0 ? _rows : columns;
    const auto cell = [this](int inLine, int line) {
        return _rows > 0 ? Vector2(line, inLine) : Vector2(inLine, line);
    };
    // Rounds the lines up, so 7 cells at 3 per line take 3. Without children the length would be
    // minus the spacing, hence the clamp to 0.
    const Vector2 size = glm::max(cell(perLine, (count + perLine - 1) / perLine) * pitch - _spacing, Vector2(0));
    FitTo(growth, size[IndexOf(growth)]);

    // The room is read again because FitTo may have resized it.
    const Rect grid = Aligned(size, Room());
    for (int i = 0; i < count; ++i) {
        const Vector2 offset = cell(i % perLine, i / perLine) * pitch;
        children[i]->Cover({grid.x + offset.x, grid.Max().y - offset.y - _cellSize.y, _cellSize.x, _cellSize.y});
    }
}

} // namespace engine
