/*
 * Decides whether a hit may be added to others: one rule must match both the layer and the damage
 * type, and an empty rule list matches nothing.
 */
#include "ui/damage_numbers/damage_value_summarize_config.h"

#include <algorithm>

namespace ui {

bool DamageValueSummarizeConfig::IsMatchRules(const player::IDamageable& damageable,
                                              const player::Damage& damage) const {
    return std::ranges::any_of(Rules, [&](const SummarizeRule& rule) {
        return rule.SummarizeLayerMask.Contains(damageable.Layer()) && HasFlag(rule.SummarizeType, damage.Type);
    });
}

} // namespace ui
