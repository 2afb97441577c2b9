/*
 * Places rectangles side by side on shelves stacked from 0 upwards, and never takes one back.
 */
#include "engine/ui/drawing/shelf_packer.h"

namespace engine {

std::optional<Vector2Int> ShelfPacker::Place(Vector2Int size) {
    if (size.x > _side) return {};
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = size.y <= shelf.height && shelf.usedWidth + size.x <= _side;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    // A height of 10 accepts a shelf of 15 but not of 16, unless no height is left for a new one.
    const bool isWasteful = !best || best->height > size.y * 3 / 2;
    if (isWasteful && _usedHeight + size.y <= _side) {
        best = &_shelves.emplace_back(Shelf{_usedHeight, size.y, 0});
        _usedHeight += size.y;
    }
    if (!best) return {};
    best->usedWidth += size.x;
    return Vector2Int(best->usedWidth - size.x, best->y);
}

} // namespace engine
