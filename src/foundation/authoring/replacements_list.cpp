/*
 * Looks up a colour's material replacements by walking the entries in order.
 */
#include "foundation/authoring/replacements_list.h"

#include "engine/render/material.h"

namespace foundation {

ENGINE_REGISTER(ReplacementsList)

const std::vector<ReplacementsList::Replacement>& ReplacementsList::GetReplacements(GammaColor color) const {
    const auto found = std::ranges::find(_gammas, color, &Gamma::Color);
    // An entry with an empty list still counts as found; a colour without an entry throws.
    if (found == _gammas.end()) throw std::out_of_range(fmt::format("No replacements for {}", EnumName(color)));
    return found->Replacements;
}

} // namespace foundation
