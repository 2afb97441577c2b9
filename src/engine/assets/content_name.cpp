/*
 * Checks names that content writes against look-ups registered at start-up, and gathers the names
 * that template files give. Add fills one table for the whole process, which Resolve consults by
 * kind. The searches share CollectValues, which walks a template's raw JSON: no object is built,
 * and the bases that a file extends are not followed.
 */
#include "engine/assets/content_name.h"

#include <map>

#include "engine/assets/tree_builder.h"

namespace engine {
namespace {

// Filled by static initialisers, before any application starts, so it is no Global.
std::map<std::string, void (*)(std::string_view), std::less<>>& Resolvers() {
    static std::map<std::string, void (*)(std::string_view), std::less<>> resolvers;
    return resolvers;
}

/// In the order written.
void CollectValues(const Json& json, std::initializer_list<std::string_view> classes, std::string_view field,
                   std::vector<std::string>& values) {
    if (json.IsArray()) {
        for (const Json& item : json.AsArray()) CollectValues(item, classes, field, values);
    } else if (json.IsObject()) {
        for (const auto& [key, value] : json.AsObject()) {
            // "Class#2" is a second component of the class.
            const bool isOfClass = std::ranges::count(classes, std::string_view(key).substr(0, key.find('#'))) > 0;
            const Json* found = isOfClass && value.IsObject() ? value.Find(field) : nullptr;
            if (found && found->IsString()) values.push_back(found->AsString());
            // A list gives each of its texts; items of another type are passed over.
            if (found && found->IsArray()) {
                for (const Json& item : found->AsArray()) {
                    if (item.IsString()) values.push_back(item.AsString());
                }
            }
            // The walk goes on below a match too, so components nested at any depth are found,
            // after the values of the one that holds them.
            CollectValues(value, classes, field, values);
        }
    }
}

} // namespace

bool ContentNames::Add(std::string kind, void (*resolve)(std::string_view name)) {
    // An existing entry stays: a second resolver for the same kind is dropped, and the result is
    // then false.
    return Resolvers().emplace(std::move(kind), resolve).second;
}

void ContentNames::Resolve(std::string_view kind, std::string_view name, std::string_view field) {
    const auto found = Resolvers().find(kind);
    if (found == Resolvers().end()) return;
    // Noted before the look-up, so a name that turns out to be missing is noted as well.
    if (!name.empty() && Content::IsChecking())
        Content::NoteChecked(fmt::format("{} name", kind), "", std::string(field), Json(std::string(name)));
    try {
        found->second(name);
    } catch (const ContentError&) {
        // A fault of the content that the look-up loads, which says where it is.
        throw;
    } catch (const std::exception& exception) {
        // Only the field is added here. The result is no ContentError, so a FieldReader::Run
        // around the call still puts the file and path in front.
        throw std::runtime_error(fmt::format("{}: {}", field, exception.what()));
    }
}

std::set<std::string, std::less<>> ContentNames::InTemplates(std::initializer_list<std::string_view> classes,
                                                             std::string_view field) {
    std::vector<std::string> values;
    for (const std::string& path : Content::List("templates")) {
        if (path.ends_with(".json")) CollectValues(Content::ReadJson(path), classes, field, values);
    }
    // The set sorts the names and drops those that several templates repeat.
    return {values.begin(), values.end()};
}

std::vector<std::string> ContentNames::InTemplate(std::string_view name, std::string_view className,
                                                  std::string_view field) {
    std::vector<std::string> values;
    CollectValues(Content::ReadJson(TemplateFile(name)), {className}, field, values);
    return values;
}

std::vector<std::string> ContentNames::TemplatesGiving(std::initializer_list<std::string_view> classes,
                                                       std::string_view field, std::string_view text) {
    std::vector<std::string> files;
    for (const std::string& path : Content::List("templates")) {
        // A fresh list for each file, so a match belongs to this path, which is listed once
        // however often it gives the text.
        std::vector<std::string> values;
        if (path.ends_with(".json")) CollectValues(Content::ReadJson(path), classes, field, values);
        if (std::ranges::count(values, text) > 0) files.push_back(path);
    }
    return files;
}

} // namespace engine
