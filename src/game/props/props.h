#pragma once

#include "foundation/effects/effect_type.h"
#include "foundation/sounds/sound_id.h"
#include "player/damage/damage.h"
#include "player/damage/damageable.h"
#include "prelude.h"

namespace engine {
class Rigidbody;
}
namespace foundation {
class FXManager;
class SFXManager;
} // namespace foundation

namespace game {

/// What a prop takes from a shot that passes through it.
struct PropsDamageResistanceConfig {
    float BlockDamage() const { return _blockDamage; }
    float BlockStamina() const { return _blockStamina; }

    float _blockDamage = 0.5f;
    float _blockStamina = 1;

    ENGINE_RECORD(PropsDamageResistanceConfig, (_blockDamage, _blockStamina))
};

/// What a prop and its loose parts have in common: each has a hit sound, hit effects and a body that is pushed.
class BaseProps : public player::DamageableComponent {
public:
    void Construct(foundation::FXManager* fxManager, foundation::SFXManager* sfxManager);

    bool CanTakeDamage() const override { return GetObject().IsActiveInHierarchy(); }
    float DamageMultiplier() const override { return 1; }

    /// May be empty.
    Ref<Rigidbody> GetRigidbody() const { return _rigidbody; }
    float UpForce() const { return _upForce; }
    float Torque() const { return _torque; }
    bool TryPlaySound(std::string_view soundGroup, Vector3 position) const;

protected:
    void SetRigidbody(Ref<Rigidbody> body);
    void OnDisable() override;

    void PlayHitEffects(const player::Damage& damage, Transform& parent) const;

private:
    foundation::SoundId _sound;
    Template<> _particleSystem;
    foundation::EEffectType _hitEffectType = foundation::EEffectType::None;
    float _upForce = 5;
    float _torque = 5;

    Ref<foundation::FXManager> _fxManager;
    Ref<foundation::SFXManager> _sfxManager;
    Ref<Rigidbody> _rigidbody;

    ENGINE_COMPONENT(BaseProps, (player::DamageableComponent),
                     (_sound, _particleSystem, _hitEffectType, _upForce, _torque))
};

/// A thing in the level that answers shots and blasts: it sounds, turns to its damaged look and is pushed.
class Props final : public BaseProps {
public:
    /// After the hit has been handled.
    Event<const player::Damage&> Damaged;

    void Construct(const PropsDamageResistanceConfig* damageResistanceConfig);

    float BlockDamage() const override { return _damageResistanceConfig.BlockDamage(); }
    float BlockStamina() const override { return _damageResistanceConfig.BlockStamina(); }
    void Hit(const player::Damage& damage) override;

    Vector3 Position() const { return GetTransform().Position(); }
    Quaternion Rotation() const { return GetTransform().Rotation(); }
    Vector3 Scale() const { return GetTransform().LocalScale(); }
    bool HasDamagedBody() const { return !_damaged.empty(); }

    void SetActive(bool isActive) { GetObject().SetActive(isActive); }
    void SpawnEffect(const player::Damage& damage, Transform& parent) const;
    void SetDamaged();
    void ApplyDamage(const player::Damage& damage);

private:
    void OnCreate() override;

    void ShowLook(bool isDamaged);
    void AddForce(Rigidbody* body, const player::Damage& damage);

    std::vector<Ref<Transform>> _notDamaged;
    std::vector<Ref<Transform>> _damaged;
    player::EDamageType _effectsDamageType = player::EDamageType::Projectile | player::EDamageType::Raycast;
    /// Kinematic until the first hit.
    std::vector<Ref<Rigidbody>> _children;

    /// Without a record of its own a prop stops every shot.
    PropsDamageResistanceConfig _damageResistanceConfig{Math::MaxFloat, Math::MaxFloat};
    bool _isDamaged = false;

    ENGINE_COMPONENT(Props, (BaseProps), (_notDamaged, _damaged, _effectsDamageType, _children))
};

/// Fills a prop's own context.
class PropsComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;
    void Validate() const override;

private:
    Ref<Props> _view;
    PropsDamageResistanceConfig _damageResistanceConfig;

    ENGINE_COMPONENT(PropsComponentInstaller, (ComponentInstaller), (_view, _damageResistanceConfig))
};

/// Base of the installers that add a behaviour to the prop beside them.
class PropsBehaviourInstaller : public ComponentInstaller {
public:
    void Validate() const override;

    ENGINE_COMPONENT(PropsBehaviourInstaller, (ComponentInstaller), ())
};

} // namespace game
