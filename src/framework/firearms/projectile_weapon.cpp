/*
 * Carries a magazine-fed weapon through equipping, firing and reloading. The rounds in the
 * magazine are kept in a property of the item, which Equip looks up, and the reserve is in the
 * player's inventory. A use passes the checks in TryUseOnce before Shoot or BurstRoutine fires. A
 * reload is set up by TryStartReload, advanced by repeated calls to IsDoneReloading and reset by
 * OnReloadStop. Initialize must come first, since the rest reads m_PW.
 */
#include "framework/firearms/projectile_weapon.h"

#include "framework/equipment/equipment_handler.h"
#include "framework/inventory/inventory.h"

namespace framework {
namespace {

using player::FireMode;
using player::ReloadType;

// Shoot uses the indexes 0 to 3, which leaves this one to the dry shot.
constexpr float DRY_FIRE_INDEX = 4;
constexpr float DRY_FIRE_PAUSE = 0.1f;

} // namespace

ENGINE_REGISTER(GunInfo)
ENGINE_REGISTER(LauncherInfo)
ENGINE_REGISTER(ProjectileWeapon)

float ProjectileWeapon::ContinuousUse() const {
    // Converted before dividing, as whole numbers would give 0 until the magazine size is reached;
    // 15 uses with a size of 30 give 0.5.
    return static_cast<float>(EHandler().ContinuouslyUsedTimes()) / static_cast<float>(MagazineSize());
}

int ProjectileWeapon::GetAmmoCount() const {
    return m_AmmoTypeProperty ? GetPlayer()->GetInventory()->GetItemCount(m_AmmoTypeProperty->ItemId()) : 0;
}

void ProjectileWeapon::UpdateAmmoInfo() {
    if (AmmoEnabled()) CurrentAmmoInfo.Set({Magazine(), GetAmmoCount()});
}

void ProjectileWeapon::Initialize(EquipmentHandler& handler) {
    EquipmentItem::Initialize(handler);
    m_PW = InfoAs<player::ProjectileWeaponInfo>();
    // Reads m_PW, so it must follow the assignment.
    UpdateFireModeSettings(SelectedFireMode);
}

void ProjectileWeapon::Equip(Item* item) {
    EquipmentItem::Equip(item);
    m_AmmoProperty = item->GetProperty(EHandler().ItemProperties().AmmoProperty);
    m_AmmoTypeProperty = item->GetProperty(EHandler().ItemProperties().AmmoTypeProperty);
    if (AmmoEnabled()) FitAmmoToMagazine();
    UpdateAmmoInfo();
    EHandler().Animator_SetFloat(animHash_FireSpeed, m_PW->Shooting.FireAnimationSpeed);
}

bool ProjectileWeapon::TryUseOnce(std::span<const Ray> rays, int) {
    if (Time::Now() <= m_NextTimeCanUse) return false;
    if (!CanBeUsed() || SelectedFireMode == FireMode::Safety) {
        // No dry shot during a reload, and the attempt then costs no pause.
        if (!GetPlayer()->Reload.Active()) FireDry();
        return false;
    }
    if (SelectedFireMode == FireMode::Burst) {
        // The given rays go unused, since the routine asks for new ones at each shot.
        StartRoutine(BurstRoutine());
    } else {
        Shoot(rays);
    }
    m_NextTimeCanUse = Time::Now() + GetTimeBetweenUses();
    Events().OnUse();
    return true;
}

// CanBeUsed is tested ahead of TryUseOnce, which would otherwise answer a held trigger with one
// dry shot after another.
bool ProjectileWeapon::TryUseContinuously(std::span<const Ray> rays, int useType) {
    return CanBeUsed() && SelectedFireMode == FireMode::FullAuto && TryUseOnce(rays, useType);
}

float ProjectileWeapon::GetTimeBetweenUses() const {
    // A curve value of 2 halves the wait, so 600 rounds per minute go from 0.1 to 0.05 seconds
    // apart. The limits let the curve alter the wait at most tenfold either way, even where it
    // reaches 0.
    return m_UseThreshold * Math::Clamp(1 / m_PW->Shooting.FireRateOverTime.Evaluate(ContinuousUse()), 0.1f, 10);
}

bool ProjectileWeapon::TryStartReload() {
    if (m_ReloadLoopEndTime >= Time::Now() || !AmmoEnabled() || !m_AmmoProperty) return false;
    // Free space or reserve, whichever is less: 12 of 30 rounds loaded and 10 in reserve makes 10.
    m_AmmoToAdd = Math::Min(MagazineSize() - Magazine(), GetAmmoCount());
    if (m_AmmoToAdd <= 0) return false;

    EHandler().ClearDelayedSounds();
    // A progressive reload waits for its opening to end before any loading; the other kind sets
    // the end of the loading itself.
    if (m_PW->Reloading.ReloadType == ReloadType::Progressive) {
        m_ReloadStartTime = NeedsEmptyReload() ? PlayEmptyReload() : PlayReloadStart();
    } else {
        m_ReloadLoopEndTime = NeedsEmptyReload() ? PlayEmptyReload() : PlayReloadLoop();
        UpdateAmmoInfo();
    }
    Events().OnReload(true);
    return true;
}

// Each call moves the reload on by at most one stage: the opening, then a loop per load, then the
// ending. The result is true once all rounds are dealt with and no ending is pending.
bool ProjectileWeapon::IsDoneReloading() {
    if (!m_ReloadLoopStarted) return Time::Now() > m_ReloadStartTime && BeginLoading();
    if (Time::Now() < m_ReloadLoopEndTime) return false;
    const auto& reloading = m_PW->Reloading;
    if (reloading.ReloadType == ReloadType::Once || (Magazine() == 0 && !reloading.ProgressiveEmptyReload)) {
        Load(m_AmmoToAdd);
    } else {
        LoadNextCartridge();
    }
    UpdateAmmoInfo();
    return !m_EndReload && m_AmmoToAdd == 0;
}

void ProjectileWeapon::OnReloadStop() {
    m_ReloadLoopEndTime = Time::Now();
    // A left-over m_EndReload would make the next progressive reload skip its ending.
    m_EndReload = m_ReloadLoopStarted = false;
    EHandler().ClearDelayedSounds();
    Events().OnReload(false);
}

void ProjectileWeapon::Validate() const {
    EquipmentItem::Validate();
    const auto& shooting = InfoAs<player::ProjectileWeaponInfo>().Shooting;
    // BurstLength and RoundsPerMinute are divisors in BurstRoutine and UpdateFireModeSettings.
    Require(shooting.MagazineSize > 0 && shooting.BurstLength > 0 && shooting.RoundsPerMinute > 0,
            "MagazineSize, BurstLength and RoundsPerMinute must be above 0");
}

void ProjectileWeapon::Shoot(std::span<const Ray>) {
    const auto& shooting = m_PW->Shooting;
    PlayEffects(shooting.HandlingCamForces, shooting.HandlingAudio);
    if (GetPlayer()->IsGrounded.Get()) EHandler().PlayDelayedSounds(shooting.CasingDropAudio);
    // With an alternative animation, shots switch between 0 and 2, or between 1 and 3 while
    // aiming.
    EHandler().Animator_SetFloat(animHash_FireIndex,
                                 (m_CurrentFireAnimIndex != 0 ? 2 : 0) + (GetPlayer()->Aim.Active() ? 1 : 0));
    EHandler().Animator_SetTrigger(animHash_Fire);
    if (shooting.HasAlternativeFireAnim) m_CurrentFireAnimIndex = 1 - m_CurrentFireAnimIndex;
    if (AmmoEnabled()) AddToMagazine(-1);
}

void ProjectileWeapon::UpdateFireModeSettings(FireMode mode) {
    const auto& shooting = m_PW->Shooting;
    switch (mode) {
        case FireMode::Safety:
        case FireMode::SemiAuto: m_UseThreshold = shooting.FireDuration; break;
        case FireMode::Burst: m_UseThreshold = shooting.BurstDuration + shooting.BurstPause; break;
        case FireMode::FullAuto: m_UseThreshold = 60.0f / static_cast<float>(shooting.RoundsPerMinute); break;
        default: break;
    }
}

void ProjectileWeapon::OnEnable() {
    GetPlayer()->GetInventory()->ContainerChanged.AddListener(this, &ProjectileWeapon::OnInventoryChanged);
}

void ProjectileWeapon::OnDisable() {
    if (GetPlayer() && GetPlayer()->GetInventory()) GetPlayer()->GetInventory()->ContainerChanged.RemoveListeners(this);
}

int ProjectileWeapon::Magazine() const { return m_AmmoProperty ? m_AmmoProperty->Integer() : 0; }

void ProjectileWeapon::AddToMagazine(int count) {
    if (m_AmmoProperty) m_AmmoProperty->SetInteger(Magazine() + count);
}

int ProjectileWeapon::AddAmmoToInventory(int count) const {
    if (!m_AmmoTypeProperty) return 0;
    return GetPlayer()->GetInventory()->AddItem(m_AmmoTypeProperty->ItemId(), count, ItemContainerFlags::Storage);
}

int ProjectileWeapon::GetAmmoFromInventory(int count) const {
    if (!m_AmmoTypeProperty) return 0;
    return GetPlayer()->GetInventory()->RemoveItemsWithID(m_AmmoTypeProperty->ItemId(), count,
                                                          ItemContainerFlags::Storage);
}

void ProjectileWeapon::FitAmmoToMagazine() {
    if (!m_AmmoProperty)
        return Log::Error("Equipment item with name '{}' has ammo enabled but no ammo property found on the item.",
                          Name());
    // Surplus goes to the inventory before the clamp, which would erase it: 35 rounds in a
    // magazine of 30 hand over 5 and leave 30.
    if (Magazine() > MagazineSize()) AddAmmoToInventory(Magazine() - MagazineSize());
    m_AmmoProperty->SetInteger(Math::Clamp(Magazine(), 0, MagazineSize()));
}

Routine ProjectileWeapon::BurstRoutine() {
    const auto& shooting = m_PW->Shooting;
    // CanBeUsed is asked again before each shot, so a burst can end early.
    for (int shot = 0; shot < shooting.BurstLength && CanBeUsed(); ++shot) {
        Shoot(EHandler().GenerateItemUseRays());
        co_await Seconds(shooting.BurstDuration / static_cast<float>(shooting.BurstLength));
    }
}

void ProjectileWeapon::FireDry() {
    if (m_PW->Shooting.HasDryFireAnim) {
        EHandler().Animator_SetFloat(animHash_FireIndex, DRY_FIRE_INDEX);
        EHandler().Animator_SetTrigger(animHash_Fire);
    }
    DryFire.Send();
    m_NextTimeCanUse = Time::Now() + DRY_FIRE_PAUSE;
}

// Like its three siblings, gives the time at which its stage ends, for the caller to wait on.
float ProjectileWeapon::PlayEmptyReload() const {
    EHandler().Animator_SetTrigger(animHash_EmptyReload);
    PlayEffects(m_PW->Reloading.EmptyReloadLoopCamForces, m_PW->Reloading.EmptyReloadSounds);
    return Time::Now() + m_PW->Reloading.EmptyReloadDuration;
}

float ProjectileWeapon::PlayReloadStart() const {
    EHandler().Animator_SetTrigger(animHash_StartReload);
    PlayEffects(m_PW->Reloading.ReloadStartCamForces, m_PW->Reloading.ReloadStartSounds);
    return Time::Now() + m_PW->Reloading.ReloadStartDuration;
}

float ProjectileWeapon::PlayReloadLoop() const {
    EHandler().Animator_SetTrigger(animHash_Reload);
    PlayEffects(m_PW->Reloading.ReloadLoopCamForces, m_PW->Reloading.ReloadSounds);
    return Time::Now() + m_PW->Reloading.ReloadDuration;
}

float ProjectileWeapon::PlayReloadEnd() const {
    EHandler().Animator_SetTrigger(animHash_EndReload);
    PlayEffects(m_PW->Reloading.ReloadEndCamForces, m_PW->Reloading.ReloadEndSounds);
    return Time::Now() + m_PW->Reloading.ReloadEndDuration;
}

bool ProjectileWeapon::BeginLoading() {
    m_ReloadLoopStarted = true;
    if (!NeedsEmptyReload()) {
        m_ReloadLoopEndTime = PlayReloadLoop();
    } else if (m_PW->Reloading.IsProgressive(true) && m_AmmoToAdd > 1) {
        m_ReloadLoopEndTime = PlayReloadStart();
    } else if (m_PW->Reloading.IsProgressive(true)) {
        // A single round needs no loop or ending: it goes in at once and the reload is done.
        Load(1);
        return true;
    }
    return false;
}

// With two rounds due, the first call loads one and starts another loop, the second loads one and
// starts the ending, and the third loads nothing, clears m_EndReload and so lets IsDoneReloading
// return true.
void ProjectileWeapon::LoadNextCartridge() {
    if (m_AmmoToAdd > 0) Load(1);
    if (m_AmmoToAdd > 0) {
        m_ReloadLoopEndTime = PlayReloadLoop();
        return;
    }
    m_EndReload = !m_EndReload;
    if (m_EndReload) m_ReloadLoopEndTime = PlayReloadEnd();
}

// The magazine gains what the inventory gave, not what was asked for: a reserve that shrank during the reload
// would otherwise make rounds out of nothing.
void ProjectileWeapon::Load(int count) {
    // Counts down by what was asked, so the reload still ends when the inventory gives less.
    m_AmmoToAdd -= count;
    AddToMagazine(GetAmmoFromInventory(count));
}

} // namespace framework
