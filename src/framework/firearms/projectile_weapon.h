#pragma once

#include "framework/equipment/equipment_item.h"
#include "player/weapons/configs/projectile_weapon_info.h"

namespace framework {

struct AmmoInfo {
    int CurrentInMagazine = 0;
    int CurrentInStorage = 0;

    std::string ToString() const {
        return fmt::format("Ammo In Mag: {0}. Total Ammo: {1}", CurrentInMagazine, CurrentInStorage);
    }
    bool operator==(const AmmoInfo&) const = default;
};

class GunInfo final : public player::ProjectileWeaponInfo {
    ENGINE_ASSET(GunInfo, (player::ProjectileWeaponInfo), ())
};

class LauncherInfo final : public player::ProjectileWeaponInfo {
    ENGINE_ASSET(LauncherInfo, (player::ProjectileWeaponInfo), ())
};

/// A firearm: its magazine is a property of the item, and its reserve lies in the inventory.
class ProjectileWeapon : public EquipmentItem {
public:
    Message<std::span<const Vector3>> FireHitPoints;
    Message<> DryFire;
    Value<AmmoInfo> CurrentAmmoInfo;
    player::FireMode SelectedFireMode = player::FireMode::SemiAuto;

    int MagazineSize() const { return m_PW->Shooting.MagazineSize; }
    bool AmmoEnabled() const { return m_PW->Shooting.EnableAmmo; }
    /// The share of a magazine fired since the trigger was pulled, which the curves are drawn over.
    float ContinuousUse() const;
    /// Of the reserve.
    int GetAmmoCount() const;
    void UpdateAmmoInfo();

    void Initialize(EquipmentHandler& handler) override;
    void Equip(Item* item) override;
    bool TryUseOnce(std::span<const Ray> rays, int useType) override;
    bool TryUseContinuously(std::span<const Ray> rays, int useType) override;
    float GetTimeBetweenUses() const override;
    bool CanBeUsed() const override { return !AmmoEnabled() || Magazine() > 0; }
    bool TryStartReload() override;
    bool IsDoneReloading() override;
    void OnReloadStop() override;

    void Validate() const override;

protected:
    virtual void Shoot(std::span<const Ray> rays);
    virtual void UpdateFireModeSettings(player::FireMode mode);

    Ref<player::ProjectileWeaponInfo> m_PW;

private:
    static constexpr NameHash animHash_FireSpeed = "Fire Speed";
    /// 0 from the hip, 1 aimed, 2 and 3 their alternatives, 4 dry.
    static constexpr NameHash animHash_FireIndex = "Fire Index";
    static constexpr NameHash animHash_Fire = "Fire";
    static constexpr NameHash animHash_EmptyReload = "Empty Reload";
    static constexpr NameHash animHash_StartReload = "Start Reload";
    static constexpr NameHash animHash_EndReload = "End Reload";
    static constexpr NameHash animHash_Reload = "Reload";

    void OnEnable() override;
    void OnDisable() override;
    void OnInventoryChanged() { UpdateAmmoInfo(); }

    int Magazine() const;
    void AddToMagazine(int count);
    int AddAmmoToInventory(int count) const;
    int GetAmmoFromInventory(int count) const;
    void FitAmmoToMagazine();
    Routine BurstRoutine();
    void FireDry();

    bool NeedsEmptyReload() const { return Magazine() == 0 && m_PW->Reloading.HasEmptyReload; }
    // Each plays one phase of a reload, and gives the time at which it ends.
    float PlayEmptyReload() const;
    float PlayReloadStart() const;
    float PlayReloadLoop() const;
    float PlayReloadEnd() const;
    /// True when that already completes the reload.
    bool BeginLoading();
    void LoadNextCartridge();
    void Load(int count);

    Ref<ItemProperty> m_AmmoProperty;
    Ref<ItemProperty> m_AmmoTypeProperty;
    /// 0 or 1, the latter for the alternative animation.
    int m_CurrentFireAnimIndex = 0;
    /// Still to load in this reload.
    int m_AmmoToAdd = 0;
    bool m_ReloadLoopStarted = false;
    bool m_EndReload = false;
    float m_ReloadStartTime = 0;
    float m_ReloadLoopEndTime = 0;

    ENGINE_COMPONENT(ProjectileWeapon, (EquipmentItem), ())
};

} // namespace framework
