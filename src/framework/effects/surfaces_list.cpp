/*
 * Finds the listed prefix with which a name begins, then the effect stored for exactly that
 * prefix.
 */
#include "framework/effects/surfaces_list.h"

namespace framework {

ENGINE_REGISTER(SurfacesList)

std::optional<std::string_view> SurfacesList::GetAnyPrefix(std::string_view input) const {
    // List order decides: with "Wood" before "WoodWet", "WoodWetPlank" gives "Wood".
    for (const Surface& surface : _surfaces) {
        if (input.starts_with(surface.Prefix)) return surface.Prefix;
    }
    return std::nullopt;
}

foundation::EEffectType SurfacesList::Effect(std::string_view prefix) const {
    for (const Surface& surface : _surfaces) {
        if (surface.Prefix == prefix) return surface.Effect;
    }
    return {};
}

} // namespace framework
