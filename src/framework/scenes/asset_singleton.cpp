/*
 * Reads the type name of each candidate file first, and loads just the match.
 */
#include "framework/scenes/asset_singleton.h"

namespace framework {

Asset* LoadRootConfig(const std::type_info& type) {
    constexpr std::string_view FOLDER = "configs";
    constexpr std::string_view ENDING = ".json";
    for (const std::string& path : Content::List(FOLDER)) {
        // The last slash must be the one after the folder: "configs/a.json" passes,
        // "configs/sub/a.json" doesn't.
        if (path.rfind('/') != FOLDER.size() || !path.ends_with(ENDING)) continue;
        const Json* typeName = Content::ReadJson(path).Find("$type");
        if (typeName && *TypeRegistry::Get(typeName->AsString()).id == type)
            return &Assets::LoadConfig(path.substr(0, path.size() - ENDING.size()), &type);
    }
    return nullptr;
}

} // namespace framework
