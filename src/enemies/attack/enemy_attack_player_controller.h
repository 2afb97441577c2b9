#pragma once

#include "prelude.h"

namespace foundation {
class SceneRoutinesRunner;
} // namespace foundation

namespace game {
class GameController;
class LevelSegment;
class LevelsController;
class PlayerSpawner;
} // namespace game

namespace player {
class ArmsActor;
class IDamageable;
} // namespace player

namespace enemies {

class Zombie;

/// The rhythm in which the zombies round the player strike.
class PlayerSlotsAttackConfig final : public Asset {
public:
    float StartDelay() const { return _startDelay; }
    float Interval() const { return _interval; }

    void Validate() const override;

private:
    float _startDelay = 1;
    float _interval = 1;

    ENGINE_ASSET(PlayerSlotsAttackConfig, (), (_startDelay, _interval))
};

/// Makes the zombies in attacking slots swing at the player one after another.
class EnemyAttackPlayerController final : public Object, public IInitializable, public IDisposable {
public:
    EnemyAttackPlayerController(PlayerSlotsAttackConfig& config, foundation::SceneRoutinesRunner& routinesRunner,
                                game::GameController& gameController, game::LevelsController& levelsController,
                                game::PlayerSpawner& playerSpawner);

    void Initialize() override;
    void Dispose() override;

    Ref<player::IDamageable> PlayerDamageable() const { return _playerDamageable; }
    /// A zombie that takes turns already keeps its place.
    void AddZombie(Zombie& zombie);

private:
    void OnGameActiveChanged(bool isActive);
    void OnLevelSegmentLoaded(game::LevelSegment& segment);
    void OnLevelSegmentUnloaded(game::LevelSegment& segment);
    void OnActorSpawned(player::ArmsActor& actor);
    void OnZombieDied(Zombie& zombie);

    Routine AttackRoutine();
    void Attack();
    void StopAttack();

    PlayerSlotsAttackConfig& _config;
    foundation::SceneRoutinesRunner& _routinesRunner;
    game::GameController& _gameController;
    game::LevelsController& _levelsController;
    game::PlayerSpawner& _playerSpawner;
    RoutineHandle _attackRoutine;
    /// In the order of their turns.
    std::vector<Ref<Zombie>> _zombies;
    size_t _lastAttackingIndex = 0;
    Ref<player::IDamageable> _playerDamageable;
};

class EnemyAttackComponentInstaller final : public ComponentInstaller {
    void InstallBindings(Container& container) override;

    Ref<PlayerSlotsAttackConfig> _config;

    ENGINE_COMPONENT(EnemyAttackComponentInstaller, (ComponentInstaller), (_config))
};

} // namespace enemies
