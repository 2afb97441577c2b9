/*
 * Bare hands are a weapon whose visibility is a state of its own. A press on the ground renews the
 * hide time and either raises the arms or, if they are already up, goes on to the melee swing; the
 * update lowers them once that time has passed. Between Equip and Unequip, listeners on the
 * player's running, jumping and ground state feed the animator and restart the use cooldown.
 */
#include "framework/melee/unarmed.h"

#include "framework/equipment/equipment_handler.h"

namespace framework {

ENGINE_REGISTER(UnarmedInfo)
ENGINE_REGISTER(Unarmed)

void Unarmed::Initialize(EquipmentHandler& handler) {
    MeleeWeapon::Initialize(handler);
    m_U = InfoAs<UnarmedInfo>();
}

void Unarmed::Equip(Item*) {
    Player& player = *GetPlayer();
    AssignArmAnimations();
    if (m_U->UnarmedSettings.AlwaysShowArms || player.Run.Active()) ChangeArmsVisibility(true);
    StartCooldown();
    player.Run.AddStartListener(this, &Unarmed::OnStartRunning);
    player.Run.AddStopListener(this, &Unarmed::OnStopRunning);
    player.Jump.AddStartListener(this, &Unarmed::OnStartJumping);
    player.IsGrounded.AddChangeListener(this, &Unarmed::OnStartFalling);
    Events().OnEquipped(true);
    EHandler().Animator_SetFloat(animHash_RunSpeed, m_U->UnarmedSettings.RunAnimSpeed);
}

void Unarmed::Unequip() {
    // The listeners go first, so nothing the player does after this can set animator flags for
    // hands that are put away.
    Player& player = *GetPlayer();
    player.Run.RemoveListeners(this);
    player.Jump.RemoveListeners(this);
    player.IsGrounded.RemoveChangeListener(this, &Unarmed::OnStartFalling);
    // With the ground listener gone, a landing would no longer clear this flag.
    EHandler().Animator_SetBool(animHash_Airborne, false);
    HideArms();
    Events().OnEquipped(false);
}

bool Unarmed::TryUseOnce(std::span<const Ray> rays, int useType) {
    if (!GetPlayer()->IsGrounded.Get()) return false;
    // Set on every grounded press, swing or not: at time 10 with the default 3 seconds, the arms
    // stay until 13.
    m_NextTimeToHideArms = Time::Now() + m_U->UnarmedSettings.ArmsShowDuration;
    if (m_ArmsAreVisible) return MeleeWeapon::TryUseOnce(rays, useType);
    EHandler().PlayDelayedSound(m_U->UnarmedSettings.ShowArmsAudio);
    ChangeArmsVisibility(true);
    return false;
}

void Unarmed::OnUpdate() {
    if (m_ArmsAreVisible && !m_U->UnarmedSettings.AlwaysShowArms && Time::Now() > m_NextTimeToHideArms) HideArms();
}

void Unarmed::OnStartFalling(bool isGrounded) {
    EHandler().Animator_SetBool(animHash_Airborne, !isGrounded);
    // Leaving the ground ends here, after a jump as well as off an edge. The lines below are for
    // landing.
    if (!isGrounded) return EHandler().Animator_SetTrigger(animHash_Falling);
    EHandler().Animator_SetBool(animHash_Jumping, false);
    StartCooldown();
}

void Unarmed::OnStartRunning() { EHandler().Animator_SetBool(animHash_Running, true); }

void Unarmed::OnStopRunning() {
    EHandler().Animator_SetBool(animHash_Running, false);
    StartCooldown();
    // Clears the flag without the Hide trigger that HideArms would fire.
    ChangeArmsVisibility(false);
}

void Unarmed::OnStartJumping() {
    EHandler().Animator_SetBool(animHash_Airborne, true);
    EHandler().Animator_SetBool(animHash_Jumping, true);
}

void Unarmed::ChangeArmsVisibility(bool show) {
    m_ArmsAreVisible = show;
    EHandler().Animator_SetBool(animHash_ArmsAreVisible, show);
}

void Unarmed::HideArms() {
    // Must read the flag before the next line clears it, so hands already down don't play the
    // hiding again.
    if (m_ArmsAreVisible) EHandler().Animator_SetTrigger(animHash_Hide);
    ChangeArmsVisibility(false);
}

} // namespace framework
