/*
 * Runs the life of one zombie: SetAlive starts it, ApplyDamage wears it down, Die ends it and
 * OnDisable lets go of what is left. Each step first changes the zombie's own fields, animator and
 * follower and then raises an event, so handlers find the new state in place. OnCreate must have
 * found the follower, the seeker and the animator, and Construct must have supplied the health,
 * before a life can begin.
 */
#include "enemies/zombie/zombie.h"

#include "enemies/movement/zombie_follower.h"
#include "enemies/movement/zombie_seeker.h"
#include "enemies/parts/zombie_health.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/tween/tween.h"
#include "foundation/effects/fx_manager.h"
#include "game/checkpoints/checkpoint.h"
#include "player/damage/damage.h"

namespace enemies {
namespace {

/// A lethal hit is planned as the health less the other queued hits, and rounding can leave this much over.
constexpr float EMPTY_HEALTH = 1e-4f;

} // namespace

ENGINE_REGISTER(Zombie)

void Zombie::Construct(foundation::FXManager& fxManager, ZombieHealth& zombieHealth) {
    _fxManager = fxManager;
    _zombieHealth = zombieHealth;
    // The pool is filled here rather than at the first frame: a zombie can be spawned, reborn and hit within the frame
    // that makes it, and filling it later would heal those hits.
    _currentHealth = zombieHealth.EntireHealth();
}

void Zombie::Validate() const {
    Require(_zombieId != EZombieId::NONE, "a zombie needs its kind");
    Require(_modelTransform && _fullBodyMeshRenderer, "a zombie needs its model and its full-body mesh");
    Require(GetComponent<ZombieAnimation>() && GetComponent<enemies::ZombieFollower>() && GetComponent<ZombieSeeker>(),
            "a zombie needs a ZombieAnimation, a follower and a ZombieSeeker on its root");
}

// Resets the previous life in full before it raises Reborn, so handlers may already change the new
// one. The checkpoint is dropped without CheckpointSet, and the active and waiting flags are left
// as they were.
void Zombie::SetAlive() {
    _checkpoint = nullptr;
    _isDead = false;
    _seeker->ResetTarget();
    StopAllRoutines();
    Tween::Kill(this);
    SetWalking(true);
    SetAfraid(false);
    SetScreaming(false);
    _currentHealth = _zombieHealth->EntireHealth();
    _animator->OnReborn();
    Reborn(*this);
}

// Raises Activated only on a real change, so callers may repeat the same value freely.
void Zombie::SetActive(bool isActive) {
    if (std::exchange(_isActive, isActive) != isActive) Activated(*this, isActive);
}

void Zombie::SetCheckpoint(game::Checkpoint* checkpoint) {
    _checkpoint = checkpoint;
    CheckpointSet(*this, checkpoint);
}

void Zombie::SetWaiting(bool isWaiting) {
    _isWaiting = isWaiting;
    _animator->SetWaiting(isWaiting);
    _follower->SetMode(isWaiting ? TargetMover::Mode::Exact : TargetMover::Mode::Towards);
}

void Zombie::SetLastFollowPoint(game::FollowPoint& followPoint) {
    _follower->SetLastPoint(followPoint);
    // An active zombie sets off for the point at once; an inactive one goes on waiting.
    SetWaiting(!_isActive);
}

void Zombie::RemoveSlot() { _follower->SetMode(TargetMover::Mode::Towards); }

void Zombie::SetAfraid(bool isAfraid) {
    _isAfraid = isAfraid;
    _animator->SetAfraid(isAfraid);
}

void Zombie::SetScreaming(bool isScreaming) {
    _isScreaming = isScreaming;
    _animator->SetScreaming(isScreaming);
}

void Zombie::Knock(Vector3 hitPoint, EPartType partType) {
    // With a delay of 0.25, a knock at 10.0 makes one at 10.2 go unheard, while one at 10.25
    // counts.
    if (_isDead || Time::Now() < _lastKnockTime + _knockDelay) return;
    _lastKnockTime = Time::Now();
    _animator->Knock(GetSide(hitPoint), partType);
}

ZombieAnimation::Side Zombie::GetSide(Vector3 point) const {
    // A negative dot product with the right axis means left. A point straight ahead gives 0 and
    // counts as right.
    const bool isLeft = Math::Dot(Math::Normalized(point - Position()), Root().Right()) < 0;
    return isLeft ? ZombieAnimation::Side::Left : ZombieAnimation::Side::Right;
}

void Zombie::ApplyDamage(ZombiePart& zombiePart, const player::Damage& damage) {
    if (_isDead) return;
    _currentHealth -= damage.DamageAmount;
    // A remainder of 0.00005 becomes 0 here, before Damaged is raised, so handlers see an empty
    // pool and the test below kills.
    if (_currentHealth > 0 && _currentHealth < EMPTY_HEALTH) _currentHealth = 0;
    Damaged(*this, zombiePart, damage);
    if (_currentHealth <= 0) Die(damage);
}

void Zombie::Die(const player::Damage& damage) {
    // The flag is set before anything else, so a handler that calls Die or ApplyDamage again
    // during this death changes nothing.
    if (std::exchange(_isDead, true)) return;
    _currentHealth = 0;
    SetWaiting(true);
    SpawnEffect(damage.HitPoint, Math::LookRotation(damage.Normal));
    // SetWaiting has just put the follower in Exact mode. This call must come after it, or the
    // mode would not end as Towards.
    RemoveSlot();
    _animator->OnDied();
    Died(*this);
    // Cleared only after Died, so its handlers can still ask which checkpoint the zombie belonged
    // to.
    _checkpoint = nullptr;
}

void Zombie::Fall() {
    if (_isDead || !_canWalk) return;
    // Counts the fall as a knock, so that no knock animation cuts into it until the delay has
    // passed.
    _lastKnockTime = Time::Now();
    SetWalking(false);
}

void Zombie::SetWalking(bool canWalk) {
    _canWalk = canWalk;
    UpdateModelOffsetByCrawlState();
    if (canWalk) return;
    Fell(*this);
    _animator->SetCrawl();
}

void Zombie::UpdateModelOffsetByCrawlState() {
    Vector3 position = _modelTransform->Position();
    position.y = _canWalk ? _normalUpOffset : _crawlUpOffset;
    _modelTransform->SetPosition(position);
}

void Zombie::GetAllRenderers(RendererList& list, bool checkToDuplicate) const {
    AppendRenderers(list, _fullBodyMeshRenderer, _subRenderers, checkToDuplicate);
}

void Zombie::SetSkinState(bool isActive) {
    if (_fullBodyMeshRenderer) _fullBodyMeshRenderer->SetEnabled(isActive);
}

void Zombie::SpawnEffect(Vector3 position, Quaternion rotation) {
    _fxManager->TrySpawnEffect(foundation::EEffectType::ZOMBIE_DIE, position, rotation);
}

void Zombie::OnCreate() {
    _follower = GetComponent<enemies::ZombieFollower>();
    _seeker = GetComponent<ZombieSeeker>();
    _animator = GetComponent<ZombieAnimation>();
}

void Zombie::OnDisable() {
    Tween::Kill(this);
    StopAllRoutines();
    // Goes through the setter, unlike SetAlive and Die, so that those who listen to the checkpoint
    // hear that it is gone.
    SetCheckpoint(nullptr);
    Disabled(GetObject());
}

} // namespace enemies
