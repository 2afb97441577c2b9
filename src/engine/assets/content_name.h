#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/assets/field_reader.h"

namespace engine {

/// A text field that names something that content holds elsewhere, such as a sound of a library. `Kind` is the field's
/// own type, whose `static void Resolve(std::string_view)` throws for a name that content lacks; the content check
/// calls it for every such field it reads, so the fault names the file and the field.
template <class Kind>
class ContentName {
public:
    ContentName() = default;
    ContentName(std::string name) : _name(std::move(name)) {}
    ContentName(const char* name) : _name(name) {}

    const std::string& Name() const { return _name; }
    operator std::string_view() const { return _name; }
    bool operator==(const ContentName&) const = default;

    void Read(const Json& json, FieldReader&) {
        _name = json.AsString();
        if (Content::IsChecking()) Kind::Resolve(_name);
    }

private:
    std::string _name;
};

/// Resolvers of names that a layer's content writes and only a layer above it knows: a product's payouts name
/// currencies and skins, and remote values may name products. A kind is a kind of name, or the key of a remote value.
namespace ContentNames {

/// At start-up, once for each kind; true, for a static to hold.
bool Add(std::string kind, void (*resolve)(std::string_view name));
/// Throws for a name that content lacks, saying which field holds it; a kind that has no resolver takes any name.
void Resolve(std::string_view kind, std::string_view name, std::string_view field);
/// The texts that the templates give a field of the components of these classes, wherever they stand: the names that
/// such components define, and other content refers to.
std::set<std::string, std::less<>> InTemplates(std::initializer_list<std::string_view> classes, std::string_view field);

} // namespace ContentNames

} // namespace engine
