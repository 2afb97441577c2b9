#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class FieldReader;
class Json;

/// The 32 layers that configs/project.json names.
namespace Layers {

constexpr int COUNT = 32;

/// Throws for a name that the project does not have.
int Index(std::string_view name);
std::string_view Name(int layer);

} // namespace Layers

/// A set of layers. Content gives a list of names, or "Everything".
struct LayerMask {
    uint32_t bits = 0;

    static LayerMask Of(std::initializer_list<std::string_view> names);
    static constexpr LayerMask OfLayer(int layer) { return {1u << layer}; }
    static constexpr LayerMask Everything() { return {~0u}; }

    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;

    void Read(const Json& json, FieldReader& reader);
};

} // namespace engine
