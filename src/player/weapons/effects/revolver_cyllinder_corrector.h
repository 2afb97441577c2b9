/*
 * Adds cylinder settings and routines to WeaponCorrector, whose clip subscriptions reach the
 * OnAmmoChanged and OnReload overrides here by virtual dispatch, so they need no subscription of
 * their own.
 */
#pragma once

#include "player/weapons/effects/weapon_corrector.h"

namespace player {

/// Also turns a revolver's cylinder by one chamber after each shot.
class RevolverCyllinderCorrector final : public WeaponCorrector {
public:
    struct CyllinderCorrector {
        Ref<Transform> Cyllinder;
        /// Euler degrees for each shot.
        Vector3 RotationAxis{0};
        float RotationDelay = 0.5f;
        float RotationSpeed = 1;
        float ReloadResetCyllinderDelay = 0;

        ENGINE_RECORD(CyllinderCorrector,
                      (Cyllinder, RotationAxis, RotationDelay, RotationSpeed, ReloadResetCyllinderDelay))
    };

    void Validate() const override;

private:
    // These overrides replace the base handlers, so cartridge and moving-part updates happen only
    // where an override calls the base version.
    void OnLateUpdate() override;
    void OnAmmoChanged(int count) override;
    void OnReload() override;

    Routine RotationRoutine();
    Routine ResetRoutine();

    CyllinderCorrector m_CyllinderCorrector;

    Vector3 m_CyllinderRot{0};
    Vector3 m_NewCyllinderRot{0};

    ENGINE_COMPONENT(RevolverCyllinderCorrector, (WeaponCorrector), (m_CyllinderCorrector))
};

} // namespace player
