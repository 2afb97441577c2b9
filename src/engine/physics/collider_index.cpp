/*
 * Keeps each layer's bounds packed in an array, with every collider holding the index of its
 * entry, and measures moved colliders again only when FreshEntries() is asked for their layer.
 */
#include "engine/physics/collider_index.h"

#include "engine/physics/collider.h"

namespace engine {

void ColliderIndex::Add(Collider& collider, int layer) {
    auto& [entries, stale] = _layers[layer];
    collider._slot = {layer, static_cast<int>(entries.size())};
    entries.push_back({.collider = &collider});
    // A collider is in the stale list at most once, so with this room MarkStale() never has to
    // allocate.
    stale.reserve(entries.capacity());
    MarkStale(collider);
}

void ColliderIndex::Remove(Collider& collider) {
    const Slot slot = collider._slot;
    if (slot.layer < 0) return;
    auto& [entries, stale] = _layers[slot.layer];
    if (slot.isStale) std::erase(stale, &collider);
    // The last entry fills the gap and its collider learns the new index. The removed collider may
    // itself be the last, so its slot is cleared afterwards.
    entries[slot.index] = entries.back();
    entries[slot.index].collider->_slot.index = slot.index;
    entries.pop_back();
    collider._slot = {};
}

void ColliderIndex::MarkStale(Collider& collider) {
    Slot& slot = collider._slot;
    if (slot.layer < 0 || slot.isStale) return;
    slot.isStale = true;
    _layers[slot.layer].stale.push_back(&collider);
}

const std::vector<ColliderIndex::Entry>& ColliderIndex::FreshEntries(int layer) {
    auto& [entries, stale] = _layers[layer];
    for (Collider* collider : stale) {
        // Bounds that are not a number fail every comparison, so such a collider is never found.
        const Bounds bounds = collider->WorldBounds();
        entries[collider->_slot.index] = {bounds.Min(), bounds.Max(), collider};
        collider->_slot.isStale = false;
    }
    stale.clear();
    return entries;
}

} // namespace engine
