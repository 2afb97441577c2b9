#pragma once

#include "player/damage/damage.h"
#include "player/damage/damageable.h"
#include "prelude.h"

namespace ui {

/// A request for one floating number.
struct DamageValueModel {
    DamageValueModel() = default;
    DamageValueModel(player::EDamageType damageType, Vector3 position, float damageAmount, float damageMultiplier)
        : DamageType(damageType), Position(position), DamageAmount(damageAmount), DamageMultiplier(damageMultiplier) {}
    DamageValueModel(const player::IDamageable& damageable, const player::Damage& damage)
        : DamageValueModel(damage.Type, damage.HitPoint, damage.DamageAmount, damageable.DamageMultiplier()) {}

    player::EDamageType DamageType = player::EDamageType::None;
    Vector3 Position{0};
    float DamageAmount = 0;
    /// Of what was struck; it picks the colour and the size.
    float DamageMultiplier = 0;
};

} // namespace ui
