#pragma once

#include "engine/physics/convex_shapes.h"
#include "engine/scene/layers.h"

#include <array>
#include <bit>
#include <vector>

namespace engine {

class Collider;

/// The bounds of every enabled collider, by layer. Those that moved are measured only when their layer is searched,
/// and a level's worth of packed bounds is searched faster than a tree could be kept up to date.
class ColliderIndex {
public:
    /// Where a collider's bounds are kept; -1 while it has none.
    struct Slot {
        int layer = -1;
        int index = -1;
        bool isStale = false;
    };

    void Add(Collider& collider, int layer);
    void Remove(Collider& collider);
    void MarkStale(Collider& collider);

    /// Calls `visit(collider, min, max)` for the colliders whose bounds meet `area`; it must change none.
    template <class Visitor>
    void ForEach(const Bounds& area, LayerMask mask, Visitor visit) {
        const Vector3 min = area.Min(), max = area.Max();
        for (auto bits = mask.bits; bits != 0; bits &= bits - 1) {
            for (const Entry& entry : FreshEntries(std::countr_zero(bits))) {
                if (entry.min.z <= max.z && entry.max.z >= min.z && entry.min.x <= max.x && entry.max.x >= min.x &&
                    entry.min.y <= max.y && entry.max.y >= min.y) {
                    visit(*entry.collider, entry.min, entry.max);
                }
            }
        }
    }

private:
    struct Entry {
        Vector3 min{0}, max{0};
        Collider* collider = nullptr;
    };
    struct Bucket {
        std::vector<Entry> entries;
        std::vector<Collider*> stale;
    };

    const std::vector<Entry>& FreshEntries(int layer);

    std::array<Bucket, Layers::COUNT> _layers;
};

} // namespace engine
