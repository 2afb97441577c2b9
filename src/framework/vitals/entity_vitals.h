#pragma once

#include "framework/vitals/generic_vitals.h"

namespace framework {

/// Vitals that hard landings hurt.
class EntityVitals : public GenericVitals {
public:
    struct FallImpactModule {
        bool Enabled = true;
        float MinFallSpeed = 12;
        /// Takes full health, before resistance.
        float FatalFallSpeed = 30;

        ENGINE_RECORD(FallImpactModule, (Enabled, MinFallSpeed, FatalFallSpeed))
    };

protected:
    void OnCreate() override;

private:
    void OnFallImpact(float speed);

    FallImpactModule m_FallDamage;

    ENGINE_COMPONENT(EntityVitals, (GenericVitals), (m_FallDamage))
};

} // namespace framework
