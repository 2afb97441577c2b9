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

    void Read(const Json& json, FieldReader& reader) {
        _name = json.AsString();
        if (!Content::IsChecking()) return;
        if (!_name.empty() && _name != "[None]") reader.Note(TypeName<Kind>(), json);
        Kind::Resolve(_name);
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
/// The texts, or lists of texts, that the templates give a field of the components of these classes, wherever they
/// stand: the names that such components define, and other content refers to.
std::set<std::string, std::less<>> InTemplates(std::initializer_list<std::string_view> classes, std::string_view field);
/// The texts that one template's own file gives a field of a component of the class, in their order: for the configs
/// that a context's installer names, read without building the context, which may be half built while the check reads
/// it.
std::vector<std::string> InTemplate(std::string_view name, std::string_view className, std::string_view field);
/// The templates that give a field of a component of these classes this text.
std::vector<std::string> TemplatesGiving(std::initializer_list<std::string_view> classes, std::string_view field,
                                         std::string_view text);

} // namespace ContentNames

} // namespace engine
