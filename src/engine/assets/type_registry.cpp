/*
 * Keeps a table of the classes that content can name, found by C++ type or by written name. Add
 * fills it, and lookups hand out plain pointers into it. CopyMap, at the end, uses those entries
 * to copy a tree: its pairs are gathered first, and the fields follow in a second pass.
 */
#include "engine/assets/type_registry.h"

#include <cxxabi.h>
#include <deque>
#include <typeindex>

#include "engine/assets/content.h"
#include "engine/assets/registered_types.h"

namespace engine {
namespace {

struct Types {
    // A deque, because adding at its end leaves earlier entries where they are, and both maps keep
    // pointers to them.
    std::deque<TypeInfo> all;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
    /// Null for a short name that two classes share.
    std::unordered_map<std::string_view, const TypeInfo*> byName;
};

Types& Registered() {
    static Types types;
    return types;
}

std::set<const TypeInfo*>& Made() {
    static std::set<const TypeInfo*> made;
    return made;
}

std::string ReadableName(const std::type_info& id) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr), free);
    return name ? name.get() : id.name();
}

} // namespace

bool TypeRegistry::Add(const TypeInfo& type) {
    Types& types = Registered();
    const TypeInfo* added = &types.all.emplace_back(type);
    types.byId[*type.id] = added;
    // The short name is what follows the last colon, so "engine::AudioManager" is also found as
    // "AudioManager". Without a colon, npos + 1 wraps to 0 and the whole name is used. The keys
    // are views, so the characters must outlive the table.
    const auto [entry, isNew] = types.byName.emplace(type.name.substr(type.name.rfind(':') + 1), added);
    if (!isNew) entry->second = nullptr;
    types.byName.emplace(type.name, added);
    return true;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& id) {
    const auto found = Registered().byId.find(id);
    return found == Registered().byId.end() ? nullptr : found->second;
}

const TypeInfo& TypeRegistry::Get(const std::type_info& id) {
    if (const TypeInfo* type = Find(id)) return *type;
    throw std::logic_error(fmt::format("{} lacks its ENGINE_REGISTER", ReadableName(id)));
}

const TypeInfo& TypeRegistry::Get(std::string_view name) {
    const auto found = Registered().byName.find(name);
    if (found == Registered().byName.end()) throw std::runtime_error(fmt::format("there is no type \"{}\"", name));
    if (!found->second)
        throw std::runtime_error(fmt::format("\"{}\" needs its namespace: two types have that name", name));
    return *found->second;
}

std::vector<const TypeInfo*> RegisteredTypes() {
    std::vector<const TypeInfo*> types;
    for (const TypeInfo& type : Registered().all) types.push_back(&type);
    return types;
}

const std::set<const TypeInfo*>& TypesMadeByCheck() { return Made(); }

void NoteMade(const TypeInfo& type) {
    if (Content::IsChecking()) Made().insert(&type);
}

void ThrowUnknown(std::string_view what, std::string_view name, std::string_view typeName) {
    throw std::runtime_error(fmt::format("{} has no {} \"{}\"", typeName, what, name));
}

void CopyMap::AddComponent(const Object& original, Object& copy) {
    Add(original, copy);
    _components.emplace_back(&original, &copy);
}

// Call this once every pair is added: a field may refer to a part that comes later in the tree,
// and Follow would leave it pointing at the original.
void CopyMap::CopyFields() const {
    for (const auto& [original, copy] : _components)
        static_cast<Component*>(copy)->Type().copy(*original, *copy, *this);
}

} // namespace engine
