#pragma once

#include "engine/assets/fields.h"
#include "engine/inject/injection.h"

/// Lets content name a component or a config. It stands in the class's .cpp, inside its namespace, where the types of
/// its authored references are complete.
#define ENGINE_REGISTER(Class) [[maybe_unused]] static const bool Class##Registered = ::engine::Register<Class>();

namespace engine {

template <class T>
bool Register() {
    static_assert(Described<T>, "The class needs its ENGINE_COMPONENT or ENGINE_ASSET line");
    TypeInfo type{TypeName<T>(), TypeOf<T>(), &typeid(T), std::is_base_of_v<Component, T>, std::is_base_of_v<Asset, T>};
    if constexpr (std::is_default_constructible_v<T>) type.create = []() -> Object* { return new T(); };
    type.read = [](Object& target, const Json& fields, FieldReader& reader) {
        ReadFields(fields, static_cast<T&>(target), reader);
    };
    type.copy = [](const Object& original, Object& copy, const CopyMap& copies) {
        CopyFields(static_cast<const T&>(original), static_cast<T&>(copy), copies);
    };
    type.inject = [](Object& target, Injection& injection) { injection.CallConstructs(static_cast<T&>(target)); };
    if constexpr (requires { typename T::Companion; }) type.companion = &typeid(typename T::Companion);
    return TypeRegistry::Add(type);
}

} // namespace engine
