#pragma once

#include "framework/entities/entity.h"
#include "framework/vitals/damage_resistance.h"

namespace framework {

/// A quantity that grows back, some time after it last fell.
class GenericStatData {
public:
    float InitialValue() const { return m_InitialValue; }
    bool CanRegenerate() const { return m_RegenEnabled && !IsPaused(); }
    bool IsPaused() const { return Time::Now() < m_NextRegenTime; }
    /// For this frame.
    float RegenDelta() const { return m_RegenSpeed * Time::Delta(); }
    void Pause() { m_NextRegenTime = Time::Now() + m_RegenPause; }

private:
    float m_InitialValue = 100;
    bool m_RegenEnabled = true;
    float m_RegenPause = 2;
    float m_RegenSpeed = 10;

    float m_NextRegenTime = 0;

    ENGINE_RECORD(GenericStatData, (m_InitialValue, m_RegenEnabled, m_RegenPause, m_RegenSpeed))
};

/// Answers the hub's ChangeHealth, and regenerates health.
class GenericVitals : public EntityComponent {
protected:
    void OnCreate() override;
    void OnUpdate() override;
    virtual bool Try_ChangeHealth(const DamageInfo& damage);

private:
    GenericStatData m_HealthStat;
    DamageResistance m_DamageResistance;

    ENGINE_COMPONENT(GenericVitals, (EntityComponent), (m_HealthStat, m_DamageResistance))
};

} // namespace framework
