#pragma once

#include "prelude.h"

/// For enumerations marked ENGINE_FLAGS; any other type is refused by the compiler. HasFlag is the engine's.

namespace foundation::EnumExtensions {

template <class T>
concept Flags = std::is_enum_v<T> && requires(T flags) {
    { flags | flags } -> std::same_as<T>;
};

using engine::HasFlag;

template <Flags T>
constexpr T SetFlags(T value, T flags, bool on = true) {
    return on ? value | flags : value & static_cast<T>(~static_cast<int64_t>(flags));
}

template <Flags T>
constexpr T ClearFlags(T value, T flags) {
    return SetFlags(value, flags, false);
}

template <Flags T>
constexpr T CombineFlags(const std::vector<T>& flags) {
    T combined{};
    for (const T flag : flags) combined = combined | flag;
    return combined;
}

/// The declared values that share a bit with it, in ascending order of their unsigned values.
template <Flags T>
std::vector<T> GetFlags(T value) {
    std::vector<T> flags;
    for (const Enumerator<T>& declared : ENUMERATORS<T>) {
        if (HasFlag(value, declared.value)) flags.push_back(declared.value);
    }
    std::ranges::sort(flags, {}, [](T flag) { return static_cast<uint64_t>(flag); });
    return flags;
}

} // namespace foundation::EnumExtensions
