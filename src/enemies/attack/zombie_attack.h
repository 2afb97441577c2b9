/*
 * Holds the state that lets a zombie attack in two ways: by turns given from outside through
 * AttackDamageable, or in a loop of its own. Both share the current victim, and the damage follows
 * later, when the animation reports the blow. The installer below supplies the component and its
 * config.
 */
#pragma once

#include "prelude.h"

namespace game {
class Checkpoint;
class FollowPoint;
} // namespace game

namespace player {
class DamageApplier;
class IDamageable;
struct Damage;
} // namespace player

namespace enemies {

class EnemyAttackConfig;
class EnemyAttackPlayerController;
class Zombie;
class ZombieAnimation;
class ZombieFollower;

/// Brings a zombie to its victim and deals the damage when a swing lands.
class ZombieAttack final : public Component {
public:
    /// A swing has begun.
    Event<Zombie&> Attacked;

    void Construct(Zombie& zombie, EnemyAttackPlayerController& enemyAttackPlayerController, EnemyAttackConfig& config,
                   player::DamageApplier& damageApplier);

    // Needs an active, living zombie and a victim that is set and can take damage now.
    bool CanAttack() const;
    void Attack();
    void AttackDamageable(Ref<player::IDamageable> damageable);
    /// Holds until the next rebirth.
    void SetCurrentAttackConfig(EnemyAttackConfig& config);

private:
    void OnCreate() override;
    void OnStart() override;
    // The loop must not outlast the enabled state; the event subscriptions stay for the next life.
    void OnDisable() override { _damageRoutine.Stop(); }
    void OnReborn();
    void OnCheckpointSet(Zombie& zombie, game::Checkpoint* checkpoint);
    void OnCheckpointActiveChanged(bool isActive);
    void OnLastPointAchieved(game::FollowPoint& point);
    void OnAttacking();

    void CheckReachConnectedSlotToAttack(const game::FollowPoint& point);
    /// Unless forced, a loop that runs goes on.
    void RunAttackRoutine(bool force);
    Routine AttackRoutine(float startDelay, float interval);
    player::Damage CreateDamage() const;

    float _damage = 1;
    float _damageForce = 1;
    Ref<Zombie> _zombie;
    Ref<ZombieFollower> _follower;
    Ref<ZombieAnimation> _animator;
    Ref<EnemyAttackPlayerController> _enemyAttackPlayerController;
    Ref<EnemyAttackConfig> _defaultAttackConfig;
    Ref<EnemyAttackConfig> _currentAttackConfig;
    Ref<player::DamageApplier> _damageApplier;
    // Remembered so that its ActiveStateChanged can be unsubscribed when another checkpoint, or
    // none, is set.
    Ref<game::Checkpoint> _currentCheckpoint;
    // Read again when the blow lands, so a victim changed in mid-swing is the one that gets hit.
    Ref<player::IDamageable> _currentDamageable;
    // The zombie's own loop, used with LastPathPoint; zombies in slots are timed by
    // EnemyAttackPlayerController.
    RoutineHandle _damageRoutine;
    int _damagerId = 0;

    ENGINE_COMPONENT(ZombieAttack, (Component), (_damage, _damageForce))
};

/// Binds the attack of one zombie.
class EnemyAttackInstaller final : public Installer {
public:
    struct Configs {
        Ref<ZombieAttack> _enemyAttack;
        Ref<EnemyAttackConfig> _enemyAttackConfig;

        void Validate() const;

        ENGINE_RECORD(Configs, (_enemyAttack, _enemyAttackConfig))
    };

    // Takes a copy of the configs, so the caller's record need not outlive the installer.
    explicit EnemyAttackInstaller(const Configs& configs) : _configs(configs) {}

    void InstallBindings(Container& container) override;

private:
    Configs _configs;
};

} // namespace enemies
