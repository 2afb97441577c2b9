#pragma once

#include "player/damage/damage.h"
#include "player/damage/damageable.h"
#include "prelude.h"

namespace ui {

struct SummarizeRule {
    LayerMask SummarizeLayerMask;
    player::EDamageType SummarizeType = player::EDamageType::None;

    ENGINE_RECORD(SummarizeRule, (SummarizeLayerMask, SummarizeType))
};

/// Which hits on one zombie add up to one number.
struct DamageValueSummarizeConfig {
    /// Whatever `Summarize` says.
    bool IsMatchRules(const player::IDamageable& damageable, const player::Damage& damage) const;

    bool Summarize = false;
    std::vector<SummarizeRule> Rules;

    ENGINE_RECORD(DamageValueSummarizeConfig, (Summarize, Rules))
};

} // namespace ui
