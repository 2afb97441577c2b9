#pragma once

#include "engine/assets/registered_types.h"
#include "prelude.h"

/// Questions about described and registered classes.

namespace foundation::ReflectionExtensions {

/// The names of T's described fields and then of its direct bases'. A private one begins with an underscore.
template <class T>
std::vector<std::string_view> GetAllPublicMembers(bool getPrivate) {
    std::vector<std::string_view> names;
    const auto addOwn = [&]<class Class>(std::type_identity<Class>) {
        if constexpr (Described<Class>) {
            ForEachOf(boost::describe::describe_members<Class, boost::describe::mod_any_access>{}, [&](auto field) {
                if (getPrivate || field.name[0] != '_') names.push_back(field.name);
            });
        }
    };
    addOwn(std::type_identity<T>{});
    ForEachBase<T>(addOwn);
    return names;
}

/// Whether T, or one of its bases, is an instance of the template.
template <template <class...> class Generic, class T>
constexpr bool IsSubclassOfRawGeneric() {
    return requires(T* derived) { []<class... Arguments>(Generic<Arguments...>*) {}(derived); };
}

/// The names of the candidates for which that holds. No list of all classes exists while compiling.
template <template <class...> class Generic, class... Candidates>
std::vector<std::string_view> GetAllDerivedGenericTypes() {
    std::vector<std::string_view> names;
    ((IsSubclassOfRawGeneric<Generic, Candidates>() ? names.push_back(TypeName<Candidates>()) : void()), ...);
    return names;
}

/// The registered classes that derive from Base, found by making one of each.
template <class Base>
std::vector<const TypeInfo*> GetAllDerivedTypes() {
    std::vector<const TypeInfo*> types = RegisteredTypes();
    std::erase_if(types, [](const TypeInfo* type) {
        const std::unique_ptr<Object> sample(type->create ? type->create() : nullptr);
        return *type->id == typeid(Base) || !dynamic_cast<Base*>(sample.get());
    });
    return types;
}

} // namespace foundation::ReflectionExtensions
