#include "engine/assets/content_name.h"

#include <map>

namespace engine {
namespace {

// Filled by static initialisers, before any application starts, so it is no Global.
std::map<std::string, void (*)(std::string_view), std::less<>>& Resolvers() {
    static std::map<std::string, void (*)(std::string_view), std::less<>> resolvers;
    return resolvers;
}

void CollectValues(const Json& json, std::initializer_list<std::string_view> classes, std::string_view field,
                   std::set<std::string, std::less<>>& values) {
    if (json.IsArray()) {
        for (const Json& item : json.AsArray()) CollectValues(item, classes, field, values);
    } else if (json.IsObject()) {
        for (const auto& [key, value] : json.AsObject()) {
            // "Class#2" is a second component of the class.
            const bool isOfClass = std::ranges::count(classes, std::string_view(key).substr(0, key.find('#'))) > 0;
            const Json* found = isOfClass && value.IsObject() ? value.Find(field) : nullptr;
            if (found && found->IsString()) values.insert(found->AsString());
            CollectValues(value, classes, field, values);
        }
    }
}

} // namespace

bool ContentNames::Add(std::string kind, void (*resolve)(std::string_view name)) {
    return Resolvers().emplace(std::move(kind), resolve).second;
}

void ContentNames::Resolve(std::string_view kind, std::string_view name, std::string_view field) {
    const auto found = Resolvers().find(kind);
    if (found == Resolvers().end()) return;
    try {
        found->second(name);
    } catch (const ContentError&) {
        // A fault of the content that the look-up loads, which says where it is.
        throw;
    } catch (const std::exception& exception) {
        throw std::runtime_error(fmt::format("{}: {}", field, exception.what()));
    }
}

std::set<std::string, std::less<>> ContentNames::InTemplates(std::initializer_list<std::string_view> classes,
                                                             std::string_view field) {
    std::set<std::string, std::less<>> values;
    for (const std::string& path : Content::List("templates")) {
        if (path.ends_with(".json")) CollectValues(Content::ReadJson(path), classes, field, values);
    }
    return values;
}

} // namespace engine
