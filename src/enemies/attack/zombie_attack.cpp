/*
 * Drives one zombie's attack from reaching its place to the hit. Setting a checkpoint gives a slot
 * attacker the fire position to walk to and enters it for a slot; at its last point it either
 * joins the shared turns of EnemyAttackPlayerController or, with LastPathPoint, runs its own loop.
 * Both ways lead to Attack, which starts the swing, while the damage is dealt in OnAttacking when
 * the animator reports it. Construct must run before OnStart, which subscribes to the zombie and
 * the follower stored there.
 */
#include "enemies/attack/zombie_attack.h"

#include "enemies/attack/enemy_attack_config.h"
#include "enemies/attack/enemy_attack_player_controller.h"
#include "enemies/movement/zombie_follower.h"
#include "enemies/zombie/zombie.h"
#include "engine/physics/rigidbody.h"
#include "game/checkpoints/checkpoint.h"
#include "game/slots/damageable_attack_component.h"
#include "game/slots/follow_point.h"
#include "game/slots/slots_controller.h"
#include "player/damage/damage_applier.h"

namespace enemies {

using AttackPlaceType = EnemyAttackConfig::AttackPlaceType;

ENGINE_REGISTER(ZombieAttack)

void ZombieAttack::Construct(Zombie& zombie, EnemyAttackPlayerController& enemyAttackPlayerController,
                             EnemyAttackConfig& config, player::DamageApplier& damageApplier) {
    _zombie = zombie;
    _enemyAttackPlayerController = enemyAttackPlayerController;
    // Both start as the same config: the current one may be swapped during a life, and the default
    // is what OnReborn goes back to.
    _defaultAttackConfig = _currentAttackConfig = config;
    _damageApplier = damageApplier;
    _follower = zombie.GetComponent<ZombieFollower>();
}

void ZombieAttack::OnCreate() {
    _animator = GetComponent<ZombieAnimation>();
    // The engine numbers objects, not components; a zombie carries one attack, so its object's number names it.
    _damagerId = GetObject().InstanceId();
}

// The subscriptions last for the whole life of the component, across pooled lives.
void ZombieAttack::OnStart() {
    _animator->Attacking.Add(this, &ZombieAttack::OnAttacking);
    _zombie->Died.Add(this, &ZombieAttack::StopAllRoutines);
    _zombie->Disabled.Add(this, &ZombieAttack::StopAllRoutines);
    _zombie->CheckpointSet.Add(this, &ZombieAttack::OnCheckpointSet);
    _zombie->Reborn.Add(this, &ZombieAttack::OnReborn);
    _follower->LastPointAchieved.Add(this, &ZombieAttack::OnLastPointAchieved);
    // A checkpoint set before the subscription would be missed, so the present one, which may be
    // null, is handled by hand.
    OnCheckpointSet(*_zombie, _zombie->Checkpoint());
}

bool ZombieAttack::CanAttack() const {
    return _zombie->IsActive() && !_zombie->IsDead() && _currentDamageable && _currentDamageable->CanTakeDamage();
}

void ZombieAttack::Attack() {
    // Raised and dropped in the same call, so the flag is not left standing between swings.
    _animator->SetAttack(true);
    _animator->SetAttack(false);
    Attacked(*_zombie);
}

void ZombieAttack::AttackDamageable(Ref<player::IDamageable> damageable) {
    // Kept for OnAttacking, which reads it when the blow lands. Unlike the zombie's own loop, this
    // path does not ask CanAttack first.
    _currentDamageable = damageable;
    Attack();
}

void ZombieAttack::SetCurrentAttackConfig(EnemyAttackConfig& config) { _currentAttackConfig = config; }

void ZombieAttack::OnReborn() { _currentAttackConfig = _defaultAttackConfig; }

void ZombieAttack::OnCheckpointSet(Zombie& zombie, game::Checkpoint* checkpoint) {
    // The former checkpoint is left first, so that its state changes no longer stop the loop of a
    // zombie that has moved on.
    if (_currentCheckpoint) _currentCheckpoint->ActiveStateChanged.RemoveAll(this);
    _currentCheckpoint = checkpoint;
    if (!checkpoint) return;
    // The config in force at this moment decides; a later SetCurrentAttackConfig does not take
    // back the point or the slot.
    if (_currentAttackConfig->AttackPlace() == AttackPlaceType::Slot) {
        zombie.ZombieFollower().AddPoint(checkpoint->FirePlayerPosition());
        checkpoint->GetSlotsController().AddZombie(zombie);
    }
    checkpoint->ActiveStateChanged.Add(this, &ZombieAttack::OnCheckpointActiveChanged);
}

void ZombieAttack::OnCheckpointActiveChanged(bool isActive) {
    // This stops the zombie's own loop; the shared turns are ended by EnemyAttackPlayerController
    // itself.
    if (!isActive) _damageRoutine.Stop();
}

void ZombieAttack::OnLastPointAchieved(game::FollowPoint& point) {
    const EnemyAttackConfig& config = *_currentAttackConfig;
    if (config.AttackPlace() == AttackPlaceType::Slot) return CheckReachConnectedSlotToAttack(point);
    if (config.AttackPlace() != AttackPlaceType::LastPathPoint) return;
    const game::IDamageableAttackPoint* attackPoint = point.GetComponent<game::IDamageableAttackPoint>();
    // A point that names its own victim goes before the player. If the victim is empty, as before
    // the first actor spawns, the loop ends at its first CanAttack check without a swing.
    _currentDamageable = attackPoint ? attackPoint->Damageable() : _enemyAttackPlayerController->PlayerDamageable();
    RunAttackRoutine(false);
}

void ZombieAttack::RunAttackRoutine(bool force) {
    if (_damageRoutine && !force) return;
    _damageRoutine.Stop();
    const EnemyAttackConfig& config = *_currentAttackConfig;
    _damageRoutine = StartRoutine(AttackRoutine(config.StartDelay(), config.Interval()));
}

void ZombieAttack::OnAttacking() {
    if (_currentDamageable) _damageApplier->TryHit(*_currentDamageable, CreateDamage());
}

void ZombieAttack::CheckReachConnectedSlotToAttack(const game::FollowPoint& point) {
    if (!_currentCheckpoint) return;
    const game::Slot* slot = _currentCheckpoint->GetSlotsController().TryGetSlotByZombie(*_zombie);
    // Reaching a last point is not enough: it must be the very follow point of this zombie's slot,
    // compared by address, and the slot must be meant for attacking.
    if (slot && &slot->GetFollowPoint() == &point && slot->Purpose() == game::Slot::ESlotPurpose::Attacking) {
        _enemyAttackPlayerController->AddZombie(*_zombie);
    }
}

Routine ZombieAttack::AttackRoutine(float startDelay, float interval) {
    co_await Seconds(startDelay);
    // With a start delay of 1 and an interval of 0.5, swings begin at about 1, 1.5 and 2 seconds.
    // The check comes before each swing, and a single refusal ends this loop; it does not wait for
    // the victim to become hittable again.
    while (CanAttack()) {
        Attack();
        co_await Seconds(interval);
    }
}

player::Damage ZombieAttack::CreateDamage() const {
    const Vector3 position = _zombie->CurrentPosition();
    const Vector3 forward = _zombie->CurrentForward();
    // The same position and direction fill both pairs, so the hit is described from the zombie and
    // not from the victim.
    return player::Damage(_damagerId, Time::Now(), position, forward, position, forward, _damage, _damageForce,
                          EForceMode::Impulse, player::EDamageType::ZombieHit);
}

void EnemyAttackInstaller::Configs::Validate() const {
    Require(_enemyAttack && _enemyAttackConfig, "a zombie needs its attack and a config for it");
}

void EnemyAttackInstaller::InstallBindings(Container& container) {
    // Limited to ZombieAttack, so that this zombie's config is not handed to other classes that
    // ask for one.
    container.BindInstance(_configs._enemyAttackConfig).WhenInjectedInto<ZombieAttack>();
    container.BindInstance(_configs._enemyAttack);
}

} // namespace enemies
