#pragma once

#include "prelude.h"

namespace engine {
class Material;
}

namespace foundation {

/// Which materials stand in for which in each colour scheme.
class ReplacementsList final : public Asset {
public:
    enum class GammaColor { Green, White, Yellow };
    ENGINE_NESTED_ENUM(GammaColor, Green, White, Yellow)

    struct Replacement {
        Ref<Material> From;
        Ref<Material> To;

        ENGINE_RECORD(Replacement, (From, To))
    };

    /// Those of the first entry of that colour. Throws when there is none.
    const std::vector<Replacement>& GetReplacements(GammaColor color) const;

private:
    struct Gamma {
        GammaColor Color = GammaColor::Green;
        std::vector<Replacement> Replacements;

        ENGINE_RECORD(Gamma, (Color, Replacements))
    };

    std::vector<Gamma> _gammas;

    ENGINE_ASSET(ReplacementsList, (Asset), (_gammas))
};

} // namespace foundation
