#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A name reduced to a number, at compile time where possible: `constexpr NameHash FIRE = "Fire";`
class NameHash {
public:
    constexpr NameHash() = default;
    constexpr NameHash(std::string_view name) {
        for (const char letter : name) _hash = (_hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
    }
    constexpr NameHash(const char* name) : NameHash(std::string_view(name)) {}
    NameHash(const std::string& name) : NameHash(std::string_view(name)) {}

    constexpr bool operator==(const NameHash&) const = default;

private:
    std::uint32_t _hash = 2166136261u;
};

} // namespace engine
