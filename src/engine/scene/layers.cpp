/*
 * Turns layer names into positions in the project settings' list and back, and builds masks from
 * names through the same lookup, so a misspelt name in content throws instead of silently matching
 * nothing.
 */
#include "engine/scene/layers.h"

#include "engine/system/project_settings.h"

namespace engine {

int Layers::Index(std::string_view name) {
    const auto& names = ProjectSettings::Get().layers;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::invalid_argument(fmt::format("there is no layer \"{}\"", name));
    return static_cast<int>(found - names.begin());
}

std::string_view Layers::Name(int layer) {
    const auto& names = ProjectSettings::Get().layers;
    return layer >= 0 && layer < std::ssize(names) ? names[layer] : std::string_view();
}

// Names at positions 0 and 3 give 1 | 8, so bits is 9; no names give the empty mask.
LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) mask = mask | OfLayer(Layers::Index(name));
    return mask;
}

void LayerMask::Read(const Json& json, FieldReader&) {
    const bool isEverything = json.IsString() && json.AsString() == "Everything";
    *this = isEverything ? Everything() : LayerMask{};
    if (isEverything) return;
    for (const Json& name : json.AsArray()) *this = *this | Of({name.AsString()});
}

} // namespace engine
