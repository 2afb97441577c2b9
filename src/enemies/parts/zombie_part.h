#pragma once

#include "enemies/looks/renderer_list.h"
#include "enemies/parts/part_type.h"
#include "player/damage/damageable.h"

namespace engine {
class Collider;
class Mesh;
class Rigidbody;
class SkinnedMeshRenderer;
} // namespace engine

namespace enemies {

class Armor;
class ZombieHealth;
class ZombiePartConfig;
class ZombieSeparatedPart;

/// The state of a body part in one life, and the pose that it returns to between lives.
struct ZombiePartModel {
    bool IsAlive = false;
    bool IsDestroyed = false;
    float Health = 0;
    /// 0 for a part without health of its own.
    float MaxHealth = 0;
    Vector3 DefaultPosition = Math::Zero;
    Quaternion DefaultRotation = Math::Identity;
};

/// A limb, head or trunk that can be hit. It only reports its hits; the zombie's parts controller routes them.
class ZombiePart final : public player::DamageableComponent {
public:
    Event<ZombiePart&> Reborn;
    Event<ZombiePart&, const player::Damage&> Hitted;
    Event<ZombiePart&, const player::Damage&> Damaged;
    Event<ZombiePart&, const player::Damage&> Died;
    Event<ZombiePart&, const player::Damage&> Destroyed;

    void Validate() const override;

    bool CanTakeDamage() const override { return IsAlive() && GetObject().IsActiveInHierarchy(); }
    float BlockDamage() const override { return _blockDamage; }
    float BlockStamina() const override { return _blockStamina; }
    float DamageMultiplier() const override;
    Ref<player::IProtector> Protector() const override;
    void Hit(const player::Damage& damage) override { Hitted(*this, damage); }

    const ZombiePartConfig& Config() const { return *_config; }
    EPartType Type() const;
    bool IsNecessaryToLive() const;
    bool ConnectToFollowingPart() const { return _connectToFollowingPart; }
    /// Whether this part hangs from the other.
    bool IsFollowToPart(const ZombiePart& other) const;
    bool HasArmor() const { return HasProtector(); }
    Ref<Transform> ArmorPlace() const { return _armorPlace; }
    Ref<engine::Collider> Collider() const { return _collider; }
    Vector3 Position() const { return GetTransform().Position(); }
    Quaternion Rotation() const { return GetTransform().Rotation(); }

    bool IsAlive() const { return _model.IsAlive; }
    /// Cut off or blown away.
    bool IsDestroyed() const { return _model.IsDestroyed; }
    float Health() const { return _model.Health; }
    float MaxHealth() const { return _model.MaxHealth; }
    /// The hits queued on it will take the zombie with it.
    bool IsPlannedToKill() const { return _isPlannedToKill; }
    void MarkAsPlanedToKill() { _isPlannedToKill = true; }

    void SetAlive(const ZombieHealth& health);
    void SetHealth(const ZombieHealth& health);
    void ApplyDamage(const player::Damage& damage);
    void KillPart(const player::Damage& damage);
    void DestroyPart(const player::Damage& damage);
    bool CanBeKilled() const { return MaxHealth() > 0; }
    bool CanBeDestroyed(const player::Damage& damage) const;
    /// A part that hangs from a piece comes off whatever the damage.
    bool CanBeSeparated(const player::Damage& damage, const ZombieSeparatedPart* connectToPart) const;

    Ref<ZombieSeparatedPart> SeparatedPart() const { return _separatedPart; }
    bool HasSeparatedPart() const;
    /// Hands the piece this part's shape, its motion and whatever is stuck in it.
    void ConfigureSeparatedPart(ZombieSeparatedPart& piece);
    void SetPieceMesh(Ref<Mesh> mesh) { _pieceMesh = mesh; }

    void GetAllRenderers(RendererList& list, bool checkToDuplicate) const;
    void SetSkinState(bool isActive);
    void SetKinematic(bool isKinematic);
    void AddForce(Vector3 force, EForceMode mode);
    void AddForceAtPosition(Vector3 force, Vector3 position, EForceMode mode);
    void AddForceByExplosion(const player::Damage& damage);
    void ResetForce();

private:
    void OnCreate() override;
    void OnDisable() override;

    void SetColliderState(bool isEnabled);
    void SetActivePartsState(bool isActive);
    template <class Function>
    void ForEachBody(Function function);

    /// Shown only once the zombie has lost a part.
    Ref<SkinnedMeshRenderer> _skinnedMeshRenderer;
    RendererList _subRenderers;
    Ref<engine::Collider> _collider;
    std::vector<Ref<engine::Collider>> _subColliders;
    Ref<Rigidbody> _rigidbody;
    std::vector<Ref<Rigidbody>> _subRigidbodies;
    Ref<ZombiePartConfig> _config;
    /// Hidden when the part is lost.
    std::vector<Ref<GameObject>> _activeParts;
    /// The parts that this one hangs from.
    std::vector<Ref<ZombiePart>> _followingParts;
    bool _connectToFollowingPart = true;
    float _blockDamage = 0.5f;
    float _blockStamina = 1;
    Ref<Armor> _armor;
    Ref<Transform> _armorPlace;

    ZombiePartModel _model;
    bool _isPlannedToKill = false;
    Ref<ZombieSeparatedPart> _separatedPart;
    Ref<Mesh> _pieceMesh;

    ENGINE_COMPONENT(ZombiePart, (player::DamageableComponent),
                     (_skinnedMeshRenderer, _subRenderers, _collider, _subColliders, _rigidbody, _subRigidbodies,
                      _config, _activeParts, _followingParts, _connectToFollowingPart, _blockDamage, _blockStamina,
                      _armor, _armorPlace))
};

} // namespace enemies
