/*
 * Looks up a share by damage type, which GenericVitals takes off a loss of health before applying
 * it.
 */
#pragma once

#include "framework/entities/damage_info.h"

namespace framework {

/// The share of each type of damage that is shrugged off. Nothing resists explosions or fire.
class DamageResistance {
public:
    float GetDamageResistance(const DamageInfo& damage) const {
        // With a share of 0.1, a loss of 20 becomes 20 * (1 - 0.1) = 18.
        switch (damage.DamageType) {
            case DamageType::Generic: return m_GenericResistance;
            case DamageType::Cut: return m_CutResistance;
            case DamageType::Hit: return m_HitResistance;
            case DamageType::Stab: return m_StabResistance;
            case DamageType::Bullet: return m_BulletResistance;
            default: return 0;
        }
    }

private:
    // Shares belong between 0 and 1; above 1, the loss would turn into a gain.
    float m_GenericResistance = 0.1f;
    float m_CutResistance = 0.1f;
    float m_HitResistance = 0.1f;
    float m_StabResistance = 0.1f;
    float m_BulletResistance = 0.1f;

    ENGINE_RECORD(DamageResistance,
                  (m_GenericResistance, m_CutResistance, m_HitResistance, m_StabResistance, m_BulletResistance))
};

} // namespace framework
