/*
 * Picks a config at random from weighted entries, using a scratch list that is cleared at the
 * start of each draw.
 */
#include "enemies/spawning/zombie_library.h"

#include <algorithm>

#include "engine/core/random.h"
#include "foundation/math/random_extensions.h"

namespace enemies {

ENGINE_REGISTER(ZombieLibrary)

Ref<ZombieConfig> ZombieLibrary::RandomConfig() const {
    if (_templates.empty()) {
        Log::Error("The zombie library \"{}\" is empty", Path());
        return {};
    }
    const float largest = std::ranges::max(_templates, {}, &ZombieProbability::Probability).Probability;
    // The threshold does not exceed the largest weight, so at least one entry reaches it and the
    // pick has something to choose from. If all weights are 0, so is the threshold, and all
    // entries are equally likely.
    const float threshold = Random::Range(0.0f, largest);
    _candidates.clear();
    for (const ZombieProbability& entry : _templates) {
        if (entry.Probability >= threshold) _candidates.push_back(entry.Config);
    }
    return foundation::RandomExtensions::RandomElement(_candidates);
}

void ZombieLibrary::Validate() const {
    Require(!_templates.empty(), "an empty library would hang its checkpoint");
    for (const ZombieProbability& entry : _templates) {
        Require(entry.Config && entry.Probability >= 0, "each entry needs a config and a weight of 0 or more");
    }
}

} // namespace enemies
