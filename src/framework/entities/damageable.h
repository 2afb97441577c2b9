#pragma once

#include "framework/entities/damage_info.h"

namespace framework {

/// Something in the world that can be hurt without being an entity.
class IDamageable {
public:
    virtual void TakeDamage(const DamageInfo& damage) = 0;

protected:
    ~IDamageable() = default;
};

} // namespace framework
