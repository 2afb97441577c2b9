#pragma once

#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class CopyMap;
class FieldReader;
class Injection;
class Json;

/// What the engine can do with a class that it only knows by name.
struct TypeInfo {
    std::string_view name;
    TypeId tag;
    const std::type_info* id;
    bool isComponent;
    bool isAsset;
    /// Null for an abstract class.
    Object* (*create)();
    void (*read)(Object& target, const Json& fields, FieldReader& reader);
    void (*copy)(const Object& original, Object& copy, const CopyMap& copies);
    void (*inject)(Object& target, Injection& injection);
    /// The component that content gets along with this one: its `using Companion = ...`.
    const std::type_info* companion = nullptr;
};

/// The classes named by ENGINE_REGISTER. Content may leave out the namespace unless two classes share a name.
namespace TypeRegistry {

bool Add(const TypeInfo& type);
const TypeInfo* Find(const std::type_info& id);
/// Both throw for a class that is not registered.
const TypeInfo& Get(const std::type_info& id);
const TypeInfo& Get(std::string_view name);

} // namespace TypeRegistry

/// Pairs the parts of a tree with those of its copy.
class CopyMap {
public:
    void Add(const Object& original, Object& copy) { _copies.emplace(&original, &copy); }
    void AddComponent(const Object& original, Object& copy);
    void CopyFields() const;

    /// The copy of the target if that is inside the tree, else the target itself.
    template <class T>
    Ref<T> Follow(Ref<T> target) const {
        const auto found = _copies.find(dynamic_cast<const Object*>(target.Get()));
        return found == _copies.end() ? target : Ref<Object>(found->second).As<T>();
    }

private:
    std::unordered_map<const Object*, Object*> _copies;
    std::vector<std::pair<const Object*, Object*>> _components;
};

} // namespace engine
