#pragma once

#include "enemies/looks/renderer_list.h"
#include "enemies/parts/destroyable.h"
#include "foundation/effects/effect_type.h"
#include "foundation/sounds/sound_id.h"
#include "game/health/damage_multiplier_data.h"
#include "player/damage/damageable.h"

namespace engine {
class Rigidbody;
} // namespace engine

namespace enemies {

class ZombiePart;
class ZombieRendererMaterialsPool;

/// Takes the hits on the part below it, whole, until its stamina is used up; then it falls off.
class Armor final : public player::DamageableComponent, public player::IProtector, public IDestroyable {
public:
    /// Before the stamina is taken.
    Event<ZombiePart&, Armor&, const player::Damage&> Hitted;
    Event<IDestroyable&> ReadyToDestroy;

    void Validate() const override;

    bool CanTakeDamage() const override { return !_isBroken && GetObject().IsActiveInHierarchy(); }
    float BlockDamage() const override { return _blockDamage; }
    float BlockStamina() const override { return _blockStamina; }
    float DamageMultiplier() const override { return _damageMultiplier.GetRandomValue(); }
    void Hit(const player::Damage& damage) override;

    float Stamina() const override { return _stamina; }
    float CurrentStamina() const override { return _currentStamina; }
    bool IsBroken() const override { return _isBroken; }
    void Break(const player::Damage& damage) override;
    void ResetStamina() override { _currentStamina = _stamina; }

    void StartDisappear() override;

    ZombiePart& GetZombiePart() const { return *_zombiePart; }
    foundation::EEffectType HitEffect() const { return _hitEffect; }
    const foundation::SoundId& HitSoundGroup() const { return _sound; }

    void Setup(ZombieRendererMaterialsPool& pool);
    /// Puts it on, as new.
    void Activate();
    /// Drops it without a push.
    void SetBroken();
    void Break() { SetBroken(); }
    /// Wears it down without telling anyone of a hit.
    void AddDamage(const player::Damage& damage);

    /// Unless it stays where it is in the world, it takes the parent's pose.
    void SetNewParent(Transform* parent, bool worldPositionStays);
    void SetKinematic(bool isKinematic);
    void SetOpacity(float value, float duration, std::function<void()> callback = {});
    void SetGray(bool isGray);

private:
    void OnCreate() override;
    void OnDisable() override;

    const RendererList& DetectRenderers();
    Routine PushRoutine(Vector3 force, Vector3 position);
    Routine RestRoutine();

    Ref<Rigidbody> _rigidbody;
    float _stamina = 1;
    float _blockDamage = 0.5f;
    float _blockStamina = 1;
    game::DamageMultiplierData _damageMultiplier;
    foundation::EEffectType _hitEffect = foundation::EEffectType::None;
    foundation::SoundId _sound;

    Ref<ZombieRendererMaterialsPool> _zombieRendererMaterialsPool;
    Ref<ZombiePart> _zombiePart;
    /// Empty while the armour holds no material copies.
    RendererList _renderers;
    bool _isBroken = false;
    float _currentStamina = 0;

    ENGINE_COMPONENT(Armor, (player::DamageableComponent),
                     (_rigidbody, _stamina, _blockDamage, _blockStamina, _damageMultiplier, _hitEffect, _sound))
};

} // namespace enemies
