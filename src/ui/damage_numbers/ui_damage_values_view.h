#pragma once

#include "prelude.h"
#include "ui/damage_numbers/damage_values_installer.h"
#include "ui/hud/player_gun_follower.h"

namespace foundation {
class CamerasController;
} // namespace foundation

namespace game {
class GameController;
} // namespace game

namespace ui {

class DamageValuesController;
class DamageValuesViewsSpawner;
struct DamageValueModel;
struct DamageValueViewData;

/// Turns each request into a floating number, and lets them go at the pace of the player's gun.
class UIDamageValuesView final : public Component {
public:
    void Construct(DamageValuesController& controller, const DamageValuesInstaller::Config& config,
                   foundation::CamerasController& camerasController, game::PlayerSpawner& playerSpawner,
                   game::GameController& gameController, DamageValuesViewsSpawner& spawner);
    void Validate() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDamaged(const DamageValueModel& model);
    void OnGameActiveChanged(bool isActive);
    void OnGunChanged();
    DamageValueViewData MakeViewData(const DamageValueModel& model);
    Routine ShowViewsRoutine();
    void ClearQueue();

    Ref<Transform> _viewsParent;

    Ref<DamageValuesController> _controller;
    DamageValuesInstaller::Config _config;
    Ref<foundation::CamerasController> _camerasController;
    Ref<game::PlayerSpawner> _playerSpawner;
    Ref<DamageValuesViewsSpawner> _damageValuesViewsSpawner;
    PlayerGunFollower _player;
    /// Of the gun in hand.
    Ref<DamageValuesBehaviorConfig> _damageValuesBehaviorConfig;
    /// Waiting to be played, the oldest first.
    std::vector<Ref<UIDamageValueView>> _views;
    RoutineHandle _showViewRoutine;

    ENGINE_COMPONENT(UIDamageValuesView, (Component), (_viewsParent))
};

} // namespace ui
