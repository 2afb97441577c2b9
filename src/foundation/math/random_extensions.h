#pragma once

#include <span>
#include <vector>

#include "engine/core/random.h"
#include "prelude.h"

namespace foundation::RandomExtensions {

inline bool TryChance(float chance) { return chance >= Random::Value(); }

int IndexByWeight(std::span<const float> weights);

template <class List>
typename List::value_type RandomElement(const List& collection, typename List::value_type defaultValue = {}) {
    return collection.empty() ? defaultValue : Random::Pick(collection);
}

/// Over pairs of a key and its weight.
template <class Map, class Key = std::remove_const_t<typename Map::value_type::first_type>>
Key RandomElementByWeight(const Map& weights, std::type_identity_t<Key> defaultValue = {}) {
    float total = 0;
    for (const auto& [key, weight] : weights) total += weight;
    const float drawn = Random::Range(0.0f, total);
    float sum = 0;
    for (const auto& [key, weight] : weights) {
        sum += weight;
        if (sum >= drawn) return key;
    }
    return defaultValue;
}

/// A cyclic permutation: of two or more elements, none keeps its place. The first element also takes a draw, of 0,
/// so that a shuffle of n elements moves the shared generator on by n.
template <class T>
std::vector<T> Shuffle(std::vector<T> collection) {
    for (int index = static_cast<int>(collection.size()) - 1; index >= 0; --index) {
        std::swap(collection[index], collection[Random::Range(0, index)]);
    }
    return collection;
}

} // namespace foundation::RandomExtensions
