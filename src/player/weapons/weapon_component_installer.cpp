/*
 * Fills the container of one weapon with what its parts ask for. Construct looks up the upgrade
 * controller by the gun's id, and InstallBindings dereferences it, so that order is fixed. The
 * configs come from that controller, while the other infos and the components are set on the
 * installer itself. Validate checks those fields, though the VFX component and the animation
 * handler are only checked here, not bound.
 */
#include "player/weapons/weapon_component_installer.h"

#include "foundation/routines/routines_runner.h"
#include "foundation/sounds/sfx_manager.h"
#include "player/camera/camera_move.h"
#include "player/camera/camera_physic.h"
#include "player/controls/actor_aim_controller.h"
#include "player/hud/ui_ammo_config.h"
#include "player/motion/equipment_physics_info.h"
#include "player/motion/player_physic.h"
#include "player/upgrades/guns_upgrades_controller.h"
#include "player/weapons/base_weapon_emitter.h"
#include "player/weapons/configs/projectile_weapon_info.h"
#include "player/weapons/configs/projectile_weapon_vfx_info.h"
#include "player/weapons/configs/weapon_config.h"
#include "player/weapons/effects/projectile_weapon_vfx.h"
#include "player/weapons/effects/weapon_animation_handler.h"
#include "player/weapons/gun_aim_hit_target_checker.h"
#include "player/weapons/launchers/base_weapon_launcher.h"
#include "player/weapons/weapon.h"
#include "player/weapons/weapon_clip.h"
#include "player/weapons/weapon_recoil.h"

namespace player {

ENGINE_REGISTER(WeaponComponentInstaller)

void WeaponComponentInstaller::Construct(GunsUpgradesController& gunsUpgradesController) {
    _upgradesController = gunsUpgradesController.GetUpgradeController(_gunId);
}

void WeaponComponentInstaller::InstallBindings(Container& container) {
    const WeaponConfig& config = _upgradesController->GunConfig();
    container.BindInstance(_upgradesController);
    container.BindInstance(config);
    container.BindInstance(config.WeaponInfo());
    container.BindInstance(_recoilInfo);
    container.BindInstance(_physicsInfo);
    container.BindInstance(_uiAmmoInfo);
    // Optional, because a weapon may have no VFX component; Validate demands it only when there is
    // one.
    if (_vfxInfo) container.BindInstance(_vfxInfo);

    // The components are injected with everything else on the weapon's object.
    container.BindInstance(_view);
    container.BindInstance(_launcher);
    container.BindInstance(_emitter);

    // The clip and the recoil work by listening to the gun's events, so they are made eagerly
    // instead of on request. Binding their interfaces as well exposes their Initialize and
    // Dispose, and the recoil's Tick.
    container.Bind<WeaponClip>().AsInterfacesAndSelf().Eager();
    container.Bind<WeaponRecoil>().AsInterfacesAndSelf().Eager();
    // Decided once, when the bindings are installed.
    if (config.AutoShootingConfig().IsEnable()) container.Bind<GunAimHitTargetChecker>().Eager();
}

void WeaponComponentInstaller::Validate() const {
    Require(_gunId != EWeaponId::NONE, "_gunId is not set");
    Require(_view && _launcher && _emitter && _animationHandler,
            "a weapon needs _view, _launcher, _emitter and _animationHandler");
    Require(_recoilInfo && _physicsInfo && _uiAmmoInfo, "a weapon needs _recoilInfo, _physicsInfo and _uiAmmoInfo");
    // Fails only for a VFX component without its info; an info alone passes.
    Require(!_weaponVFX || _vfxInfo, "_weaponVFX needs a _vfxInfo");
}

} // namespace player
