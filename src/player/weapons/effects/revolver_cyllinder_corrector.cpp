/*
 * Turns the cylinder when the ammo count changes outside a reload, and sets its rotation back to
 * zero during one. The two routines only change the rotation values once their delays are over;
 * OnLateUpdate eases the current value towards the new one and applies it to the cylinder.
 */
#include "player/weapons/effects/revolver_cyllinder_corrector.h"

#include "player/weapons/effects/cartridge_object.h"
#include "player/weapons/weapon.h"
#include "player/weapons/weapon_clip.h"

namespace player {

ENGINE_REGISTER(RevolverCyllinderCorrector)

void RevolverCyllinderCorrector::Validate() const { Require(m_CyllinderCorrector.Cyllinder, "Cyllinder is not set"); }

void RevolverCyllinderCorrector::OnLateUpdate() {
    WeaponCorrector::OnLateUpdate();
    // Covers a share of the remaining way: a RotationSpeed of 10 and a frame of 0.02 seconds give
    // a fifth.
    m_CyllinderRot = Math::Lerp(m_CyllinderRot, m_NewCyllinderRot, m_CyllinderCorrector.RotationSpeed * Time::Delta());
    m_CyllinderCorrector.Cyllinder->Rotate(m_CyllinderRot);
}

void RevolverCyllinderCorrector::OnAmmoChanged(int count) {
    WeaponCorrector::OnAmmoChanged(count);
    if (!Gun().Clip().IsReloading()) StartRoutine(RotationRoutine());
}

void RevolverCyllinderCorrector::OnReload() {
    WeaponCorrector::OnReload();
    StartRoutine(ResetRoutine());
}

Routine RevolverCyllinderCorrector::RotationRoutine() {
    co_await Seconds(m_CyllinderCorrector.RotationDelay);
    // Tested again because a reload may have begun during the delay.
    if (!Gun().Clip().IsReloading()) m_NewCyllinderRot = m_CyllinderRot + m_CyllinderCorrector.RotationAxis;
}

Routine RevolverCyllinderCorrector::ResetRoutine() {
    co_await Seconds(m_CyllinderCorrector.ReloadResetCyllinderDelay);
    // Setting both values makes the rotation drop to zero at once instead of easing back.
    m_CyllinderRot = m_NewCyllinderRot = Math::Zero;
}

} // namespace player
