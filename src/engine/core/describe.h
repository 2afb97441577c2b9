#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

#include <boost/describe/bases.hpp>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>

/// Last line of a class: its bases, and the fields that content may set. ENGINE_REGISTER goes with it in the .cpp.
#define ENGINE_COMPONENT(Class, Bases, Fields) BOOST_DESCRIBE_CLASS(Class, Bases, (), (), Fields)
#define ENGINE_ASSET(Class, Bases, Fields) BOOST_DESCRIBE_CLASS(Class, Bases, (), (), Fields)
/// Last line of a value type that content or stored JSON holds.
#define ENGINE_RECORD(Class, Fields) BOOST_DESCRIBE_CLASS(Class, (), (), (), Fields)
#define ENGINE_DERIVED_RECORD(Class, Bases, Fields) BOOST_DESCRIBE_CLASS(Class, Bases, (), (), Fields)
/// Last line of a plain class that is bound by an interface of the game's, or whose base has a Construct too.
#define ENGINE_CLASS(Class, Bases) BOOST_DESCRIBE_CLASS(Class, Bases, (), (), ())
/// Follows an enumeration, in its namespace or (NESTED) in its class.
#define ENGINE_ENUM(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)
#define ENGINE_NESTED_ENUM(Enum, ...) BOOST_DESCRIBE_NESTED_ENUM(Enum, __VA_ARGS__)

namespace engine {

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <template <class...> class List, class... Items, class Function>
void ForEachOf(List<Items...>, [[maybe_unused]] Function&& function) {
    (function(Items{}), ...);
}

/// Calls `function(std::type_identity<Base>)` for each direct base that T names.
template <class T, class Function>
void ForEachBase([[maybe_unused]] Function&& function) {
    if constexpr (Described<T>) {
        ForEachOf(boost::describe::describe_bases<T, boost::describe::mod_any_access>{},
                  [&]<class Base>(Base) { function(std::type_identity<typename Base::type>{}); });
    }
}

/// Calls `function(name, pointerToMember)` for each described field of T, those of its bases first.
template <class T, class Function>
void ForEachField(Function&& function) {
    if constexpr (Described<T>) {
        ForEachBase<T>([&]<class Base>(std::type_identity<Base>) { ForEachField<Base>(function); });
        ForEachOf(boost::describe::describe_members<T, boost::describe::mod_any_access>{},
                  [&](auto field) { function(field.name, field.pointer); });
    }
}

template <class Enum>
struct Enumerator {
    Enum value;
    std::string_view name;
};

/// Every enumerator, in declared order.
template <class Enum>
inline constexpr auto ENUMERATORS = []<template <class...> class List, class... Items>(List<Items...>) {
    return std::array{Enumerator<Enum>{Items::value, Items::name}...};
}(boost::describe::describe_enumerators<Enum>{});

/// Empty for a value that has no name.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    for (const auto& each : ENUMERATORS<Enum>) {
        if (each.value == value) return each.name;
    }
    return {};
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (const auto& each : ENUMERATORS<Enum>) {
        if (each.name == name) return each.value;
    }
    return std::nullopt;
}

/// Whether the two have a bit in common.
template <class Enum>
constexpr bool HasFlag(Enum flags, Enum flag) {
    return (static_cast<int64_t>(flags) & static_cast<int64_t>(flag)) != 0;
}

} // namespace engine

/// Follows an enumeration of bits. Content gives a combination as a list of names.
#define ENGINE_FLAGS(Enum)                                                                                       \
    constexpr Enum operator|(Enum a, Enum b) { return Enum(static_cast<int64_t>(a) | static_cast<int64_t>(b)); } \
    constexpr Enum operator&(Enum a, Enum b) { return Enum(static_cast<int64_t>(a) & static_cast<int64_t>(b)); }
