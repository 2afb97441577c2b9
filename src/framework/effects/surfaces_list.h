#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/effects/effect_type.h"

namespace framework {

/// Tells an object's impact effect from the beginning of its name.
class SurfacesList final : public Asset {
public:
    struct Surface {
        std::string Prefix;
        foundation::EEffectType Effect{};

        ENGINE_RECORD(Surface, (Prefix, Effect))
    };

    const std::string& Layer() const { return _layer; }
    /// The first prefix with which the text begins.
    std::optional<std::string_view> GetAnyPrefix(std::string_view input) const;
    foundation::EEffectType Effect(std::string_view prefix) const;

private:
    std::string _layer;
    std::vector<Surface> _surfaces;

    ENGINE_ASSET(SurfacesList, (), (_layer, _surfaces))
};

} // namespace framework
