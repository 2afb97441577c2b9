#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Finds room for rectangles in a square, on shelves of like height.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : _side(side) {}

    /// The corner nearest the origin; none when there is no room.
    std::optional<Vector2Int> Place(Vector2Int size);

private:
    struct Shelf {
        int y;
        int height;
        int usedWidth;
    };

    int _side;
    int _usedHeight = 0;
    std::vector<Shelf> _shelves;
};

} // namespace engine
