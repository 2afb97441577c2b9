#include "enemies/spawning/zombie_library.h"

#include <algorithm>

#include "engine/core/random.h"

namespace enemies {

ENGINE_REGISTER(ZombieLibrary)

Ref<ZombieConfig> ZombieLibrary::RandomConfig() const {
    if (_templates.empty()) {
        Log::Error("The zombie library \"{}\" is empty", Path());
        return {};
    }
    const float largest = std::ranges::max(_templates, {}, &ZombieProbability::Probability).Probability;
    const float threshold = Random::Range(0.0f, largest);
    // One of the entries at or above the threshold, each as likely, without gathering them: a spawn allocates nothing.
    const auto isCandidate = [threshold](const ZombieProbability& entry) { return entry.Probability >= threshold; };
    const int count = static_cast<int>(std::ranges::count_if(_templates, isCandidate));
    if (count == 0) return nullptr;
    for (int pick = Random::Range(0, count); const ZombieProbability& entry : _templates) {
        if (isCandidate(entry) && pick-- == 0) return entry.Config;
    }
    return nullptr;
}

void ZombieLibrary::Validate() const {
    Require(!_templates.empty(), "an empty library would hang its checkpoint");
    for (const ZombieProbability& entry : _templates) {
        Require(entry.Config && entry.Probability >= 0, "each entry needs a config and a weight of 0 or more");
    }
}

} // namespace enemies
