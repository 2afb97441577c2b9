#pragma once

#include "enemies/animation/zombie_animation.h"
#include "enemies/looks/renderer_list.h"
#include "enemies/parts/part_type.h"
#include "enemies/zombie/zombie_id.h"
#include "foundation/pools/poolable_object.h"

namespace engine {
class SkinnedMeshRenderer;
} // namespace engine

namespace foundation {
class FXManager;
} // namespace foundation

namespace game {
class Checkpoint;
class FollowPoint;
} // namespace game

namespace player {
struct Damage;
} // namespace player

namespace enemies {

class ZombieFollower;
class ZombieHealth;
class ZombiePart;
class ZombieSeeker;

/// The hub of one pooled zombie: its health, its state, and the events on which all its other features hang.
class Zombie final : public Component, public foundation::IPoolableObject {
public:
    /// Raised before the test for death, so the killing hit is heard too.
    Event<Zombie&, ZombiePart&, const player::Damage&> Damaged;
    Event<Zombie&> Reborn;
    Event<Zombie&> Died;
    Event<Zombie&> Fell;
    Event<Zombie&, bool> Activated;
    Event<Zombie&, game::Checkpoint*> CheckpointSet;

    void Construct(foundation::FXManager& fxManager, ZombieHealth& zombieHealth);
    void Validate() const override;

    EZombieId ZombieId() const { return _zombieId; }
    /// Takes part in the fight. Death does not clear it; switching the object off does.
    bool IsActive() const { return _isActive; }
    bool IsWaiting() const { return _isWaiting; }
    bool IsAlive() const { return _isActive && !_isDead && _currentHealth > 0; }
    bool IsDead() const { return _isDead; }
    bool CanWalk() const { return _canWalk; }
    bool IsAfraid() const { return _isAfraid; }
    bool IsScreaming() const { return _isScreaming; }
    float CurrentHealth() const { return _currentHealth; }
    Ref<game::Checkpoint> Checkpoint() const { return _checkpoint; }
    enemies::ZombieFollower& ZombieFollower() const { return *_follower; }
    Ref<SkinnedMeshRenderer> FullBodyMeshRenderer() const { return _fullBodyMeshRenderer; }

    Transform& Root() const { return GetTransform(); }
    Vector3 Position() const { return Root().Position(); }
    /// Of the collider in use, or of the root when there is none.
    Vector3 CurrentPosition() const { return CurrentTransform().Position(); }
    Vector3 CurrentForward() const { return CurrentTransform().Forward(); }
    void SetCurrentTransform(Ref<Transform> transform) { _currentTransform = transform; }

    /// Begins a new life.
    void SetAlive();
    void SetActive(bool isActive);
    void SetCheckpoint(game::Checkpoint* checkpoint);
    void SetWaiting(bool isWaiting);
    void Stop() { SetWaiting(true); }
    void SetLastFollowPoint(game::FollowPoint& followPoint);
    void RemoveSlot();
    void SetAfraid(bool isAfraid);
    void SetScreaming(bool isScreaming);

    void Knock(Vector3 hitPoint, EPartType partType);
    ZombieAnimation::Side GetSide(Vector3 point) const;
    void ApplyDamage(ZombiePart& zombiePart, const player::Damage& damage);
    void Die(const player::Damage& damage);
    /// It crawls for the rest of this life.
    void Fall();
    /// Raises Fell when it starts to crawl.
    void SetWalking(bool canWalk);
    /// The model stands higher while it crawls.
    void UpdateModelOffsetByCrawlState();

    void GetAllRenderers(RendererList& list, bool checkToDuplicate) const;
    void SetSkinState(bool isActive);
    void SpawnEffect(Vector3 position, Quaternion rotation);

private:
    void OnCreate() override;
    void OnEnable() override { Enabled(GetObject()); }
    void OnDisable() override;

    Transform& CurrentTransform() const { return _currentTransform ? *_currentTransform : Root(); }

    EZombieId _zombieId = EZombieId::NONE;
    Ref<SkinnedMeshRenderer> _fullBodyMeshRenderer;
    RendererList _subRenderers;
    Ref<Transform> _modelTransform;
    /// Heights in the world, not above the root: floors lie at y = 0.
    float _normalUpOffset = 0.015f;
    float _crawlUpOffset = 0.1f;
    float _knockDelay = 0.25f;

    Ref<foundation::FXManager> _fxManager;
    Ref<ZombieHealth> _zombieHealth;
    Ref<game::Checkpoint> _checkpoint;
    Ref<Transform> _currentTransform;
    Ref<ZombieAnimation> _animator;
    Ref<enemies::ZombieFollower> _follower;
    Ref<ZombieSeeker> _seeker;
    float _currentHealth = 5;
    float _lastKnockTime = 0;
    bool _isWaiting = true;
    bool _isActive = false;
    bool _isDead = false;
    bool _canWalk = true;
    bool _isAfraid = false;
    bool _isScreaming = false;

    ENGINE_COMPONENT(Zombie, (Component),
                     (_zombieId, _fullBodyMeshRenderer, _subRenderers, _modelTransform, _normalUpOffset, _crawlUpOffset,
                      _knockDelay))
};

} // namespace enemies
