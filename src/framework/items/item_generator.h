#pragma once

#include <string>

#include "prelude.h"

namespace framework {

class ItemInfo;

/// A rule for choosing an item and how many of it.
struct ItemGenerator {
    enum class Method { Specific, RandomFromCategory, Random };
    ENGINE_NESTED_ENUM(Method, Specific, RandomFromCategory, Random)

    Method GenerateMethod = Method::Specific;
    std::string Category;
    std::string Name;
    /// Both ends are included.
    Vector2Int CountRange{1, 100};

    /// None when the rule matches nothing.
    const ItemInfo* Resolve() const;
    int GetRandomCount() const;

    ENGINE_RECORD(ItemGenerator, (GenerateMethod, Category, Name, CountRange))
};

} // namespace framework
