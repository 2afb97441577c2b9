/*
 * Searches a tree of effect lists by type and checks that the tree can be walked and that each
 * entry spawns something. The first match wins, so an entry in a list hides one of the same type
 * in its sub-configurations.
 */
#include "foundation/effects/effects_config.h"

namespace foundation {

ENGINE_REGISTER(EffectsConfig)

namespace {

constexpr int DEEPEST_TREE = 8;

} // namespace

const EffectConfig* EffectsConfig::TryGetValue(EEffectType type) const {
    const auto own = std::ranges::find(_effectsConfigs, type, &EffectConfig::Type);
    if (own != _effectsConfigs.end()) return &*own;
    for (const Ref<EffectsConfig>& subConfig : _subEffectsConfigs) {
        if (const EffectConfig* found = subConfig->TryGetValue(type)) return found;
    }
    return nullptr;
}

void EffectsConfig::Validate() const {
    // TryGetValue has no depth limit, so in a cycle a lookup for an absent type would never end.
    Require(!Lists(*this, DEEPEST_TREE), "it is among its own sub-configurations");
    for (const EffectConfig& effect : _effectsConfigs) {
        const std::string_view name = EnumName(effect.Type());
        Require(!effect.Templates().empty() || !effect.AssetReferences().empty(),
                fmt::format("the effect {} spawns nothing", name));
    }
}

// A depth of 8 checks eight levels below this list; at 0 the search stops.
bool EffectsConfig::Lists(const EffectsConfig& config, int depthLeft) const {
    return depthLeft > 0 && std::ranges::any_of(_subEffectsConfigs, [&](const EffectsConfig* subConfig) {
               return subConfig == &config || subConfig->Lists(config, depthLeft - 1);
           });
}

} // namespace foundation
