/*
 * Keeps the first-person arms in step with the player's gun. EquipActiveGun and a rental ask
 * PlayerGunsController to load a gun; its GunChanged event then leads to PlayerGunChanged, which
 * switches to the arms named by the gun's config and raises the actor's own event. Construct has
 * to come first, as the other methods work through the references it stores.
 */
#include "player/actor/arms_actor.h"

#include "game/health/health.h"
#include "game/loading/levels_controller.h"
#include "player/actor/arms_actor_view.h"
#include "player/camera/actor_camera.h"
#include "player/controls/actor_aim_controller.h"
#include "player/health/player_damageable.h"
#include "player/loadout/player_guns_controller.h"
#include "player/moving/actor_checkpoint_moving.h"
#include "player/rent/guns_rent_controller.h"
#include "player/weapons/configs/weapon_config.h"
#include "player/weapons/weapon.h"

namespace player {

ENGINE_REGISTER(ArmsActor)

ArmsActor::ArmsActor() = default;
ArmsActor::~ArmsActor() = default;

void ArmsActor::Construct(ArmsActorView& armsActorView, game::Health& health,
                          PlayerGunsController& playerGunsController, ActorCamera& actorCamera,
                          ActorCheckpointMoving& actorCheckpointMoving, game::LevelsController& levelsController,
                          ActorAimController& aimController, PlayerDamageable& playerDamageable,
                          GunsRentController& gunsRentController) {
    _armsActorView = armsActorView;
    _health = health;
    _playerGunsController = playerGunsController;
    _actorCamera = actorCamera;
    _actorCheckpointMoving = actorCheckpointMoving;
    _levelsController = levelsController;
    _aimController = aimController;
    _playerDamageable = playerDamageable;
    _gunsRentController = gunsRentController;
}

Ref<Weapon> ArmsActor::Gun() const { return _playerGunsController->CurrentGun(); }

IDamageable& ArmsActor::Damageable() const { return *_playerDamageable; }

Vector3 ArmsActor::Position() const { return _armsActorView->Position(); }

void ArmsActor::OnStart() {
    _levelsController->LevelLoaded.Add(this, &ArmsActor::OnLevelLoaded);
    _playerGunsController->GunChanged.Add(this, &ArmsActor::PlayerGunChanged);
    _gunsRentController->Rented.Add(this, &ArmsActor::OnWeaponRented);
}

void ArmsActor::OnDestroy() {
    // The references are empty if Construct never ran, hence the check before each removal.
    if (_levelsController) _levelsController->LevelLoaded.RemoveAll(this);
    if (_playerGunsController) _playerGunsController->GunChanged.RemoveAll(this);
    if (_gunsRentController) _gunsRentController->Rented.RemoveAll(this);
}

bool ArmsActor::IsGunComing() const { return _playerGunsController->IsLoading(); }

void ArmsActor::EquipActiveGun(const game::LevelConfig& levelConfig) {
    // Cleared before the load and set again in PlayerGunChanged. Clearing it afterwards would undo
    // the flag if the gun arrived during the call.
    _isGunSet = false;
    _playerGunsController->LoadAndCreateGun(levelConfig);
}

// Unlike EquipActiveGun, this leaves _isGunSet alone, so a gun that is already set still counts as
// set while the rented one loads.
void ArmsActor::OnWeaponRented(meta::WeaponSkin& weaponSkin) { _playerGunsController->LoadAndCreateGun(weaponSkin); }

void ArmsActor::PlayerGunChanged(Weapon& gun) {
    // The arms are switched before GunChanged is raised, so its listeners find the new arms in
    // place, and ArmsChanged is heard first.
    SetGun(gun);
    _isGunSet = true;
    GunChanged(gun);
}

void ArmsActor::SetGun(const Weapon& gun) { SwitchArms(gun.Config().ArmsType()); }

void ArmsActor::SwitchArms(EArmsType armsType) {
    const Ref<ArmsView> view = _armsActorView->ChangeArms(armsType);
    // Without a view for this type the present arms stay as they are, and ArmsChanged is not
    // raised.
    if (!view) return;
    // The old arms are hidden before the new ones are shown. Two guns may share a view, and in the
    // reverse order it would end up hidden.
    if (_arms) _arms->SetActive(false);
    _arms = std::make_unique<Arms>(*view);
    _arms->SetActive(true);
    ArmsChanged(*_arms);
}

} // namespace player
