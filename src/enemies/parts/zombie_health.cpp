/*
 * Looks up what each kind of part can take and checks those figures against the rig that will use
 * them.
 */
#include "enemies/parts/zombie_health.h"

#include <algorithm>

#include "enemies/parts/zombie_part.h"

namespace enemies {

ENGINE_REGISTER(ZombieHealth)

float ZombieHealth::GetHealthForPart(EPartType type) const {
    // The first entry wins if a kind is listed twice.
    const auto found = std::ranges::find(_parts, type, &Health::PartType);
    return found == _parts.end() ? 0 : found->HealthAmount;
}

void ZombieHealth::ValidateParts(const std::vector<Ref<ZombiePart>>& parts) const {
    const auto hasHealth = [this](const ZombiePart* part) { return GetHealthForPart(part->Type()) > 0; };
    // all_of is true for an empty list, so a rig without parts fails this check too.
    Require(!std::ranges::all_of(parts, hasHealth), "one part must be without health, so that it can always be hit");
    for (const ZombiePart* part : parts) {
        if (!part->IsNecessaryToLive()) continue;
        Require(hasHealth(part), "a vital part without health makes any hit on it lethal");
        Require(!_limitDamageByPartsHealth, "limiting damage by the parts' health cancels the kill by a vital part");
    }
}

} // namespace enemies
