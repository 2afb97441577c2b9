#pragma once

#include "prelude.h"

#include <memory>

namespace game {
class Health;
class LevelConfig;
class LevelsController;
} // namespace game

namespace meta {
class WeaponSkin;
} // namespace meta

namespace player {

class ActorAimController;
class ActorCamera;
class ActorCheckpointMoving;
class Arms;
class ArmsActorView;
class GunsRentController;
class IDamageable;
class PlayerDamageable;
class PlayerGunsController;
class Weapon;
enum class EArmsType;

/// The player's character, as the rest of the game knows it. It lasts as long as the game scene.
class ArmsActor final : public Component {
public:
    /// Raised just before every GunChanged. The Arms last until the next one.
    Event<Arms&> ArmsChanged;
    Event<Weapon&> GunChanged;

    ArmsActor();
    ~ArmsActor() override;
    void Construct(ArmsActorView& armsActorView, game::Health& health, PlayerGunsController& playerGunsController,
                   ActorCamera& actorCamera, ActorCheckpointMoving& actorCheckpointMoving,
                   game::LevelsController& levelsController, ActorAimController& aimController,
                   PlayerDamageable& playerDamageable, GunsRentController& gunsRentController);

    /// False from a level's load until its gun exists.
    bool IsGunSet() const { return _isGunSet; }
    /// Whether a gun asked for since, by a rent or a change in the store, is still on its way; the held one stays until
    /// it comes.
    bool IsGunComing() const;
    /// Empty before the first gun.
    Ref<Weapon> Gun() const;
    game::Health& GetHealth() const { return *_health; }
    ActorCamera& GetActorCamera() const { return *_actorCamera; }
    ActorCheckpointMoving& GetActorCheckpointMoving() const { return *_actorCheckpointMoving; }
    ActorAimController& AimController() const { return *_aimController; }
    IDamageable& Damageable() const;
    /// Of the feet.
    Vector3 Position() const;

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnLevelLoaded(const game::LevelConfig& levelConfig) { EquipActiveGun(levelConfig); }
    void EquipActiveGun(const game::LevelConfig& levelConfig);
    void OnWeaponRented(meta::WeaponSkin& weaponSkin);
    void PlayerGunChanged(Weapon& gun);
    void SetGun(const Weapon& gun);
    void SwitchArms(EArmsType armsType);

    Ref<ArmsActorView> _armsActorView;
    Ref<game::Health> _health;
    Ref<PlayerGunsController> _playerGunsController;
    Ref<ActorCamera> _actorCamera;
    Ref<ActorCheckpointMoving> _actorCheckpointMoving;
    Ref<game::LevelsController> _levelsController;
    Ref<ActorAimController> _aimController;
    Ref<PlayerDamageable> _playerDamageable;
    Ref<GunsRentController> _gunsRentController;
    bool _isGunSet = false;
    std::unique_ptr<Arms> _arms;

    ENGINE_COMPONENT(ArmsActor, (Component), ())
};

} // namespace player
