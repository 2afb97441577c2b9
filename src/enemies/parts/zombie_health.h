#pragma once

#include "enemies/parts/part_type.h"

namespace enemies {

class ZombiePart;

/// The health of one kind of zombie: its pool, and what each kind of part stands before it is lost.
class ZombieHealth final : public Asset {
public:
    struct Health {
        EPartType PartType = EPartType::None;
        float HealthAmount = 0;

        ENGINE_RECORD(Health, (PartType, HealthAmount))
    };

    float EntireHealth() const { return _entireHealth; }
    bool LimitDamageByPartsHealth() const { return _limitDamageByPartsHealth; }
    /// 0 for a kind that is not listed: such a part is never lost, and passes its hits on whole.
    float GetHealthForPart(EPartType type) const;

    void Validate() const override { Require(_entireHealth > 0, "a zombie's health must be above 0"); }
    /// The rules that need the rig which this health is for.
    void ValidateParts(const std::vector<Ref<ZombiePart>>& parts) const;

private:
    float _entireHealth = 20;
    std::vector<Health> _parts;
    bool _limitDamageByPartsHealth = false;

    ENGINE_ASSET(ZombieHealth, (), (_entireHealth, _parts, _limitDamageByPartsHealth))
};

} // namespace enemies
