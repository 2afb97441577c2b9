#pragma once

#include <string_view>
#include <type_traits>

namespace engine {

/// The name with its namespace. Like TypeId, it works for types that are only declared.
template <class T>
constexpr std::string_view TypeName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr size_t start = signature.find("T = ") + 4;
    return signature.substr(start, signature.find_first_of(";]", start) - start);
}

/// Identifies a type by address, and points at its name.
using TypeId = const std::string_view*;

template <class T>
inline constexpr std::string_view TYPE_TAG = TypeName<T>();

template <class T>
constexpr TypeId TypeOf() {
    return &TYPE_TAG<std::remove_cv_t<T>>;
}

template <class T, template <class...> class Generic>
inline constexpr bool IS_A = false;
template <template <class...> class Generic, class... Arguments>
inline constexpr bool IS_A<Generic<Arguments...>, Generic> = true;

} // namespace engine
