#pragma once

#include "foundation/sounds/sound_id.h"
#include "game/dynamic_parts/dynamic_parts_list.h"
#include "game/props/props.h"

namespace game {

class PropsesHitEffects;

/// Which hits have an effect, and what it spawns and plays.
struct PropsHitEffectConfig : DynamicPartsList {
    player::EDamageType DamagesTypes() const { return _damagesTypes; }
    foundation::EEffectType HitEffectId() const { return _hitEffectId; }
    const foundation::SoundId& SoundGroup() const { return _soundId; }
    bool SetsEffectAsChild() const { return _setEffectAsChild; }

    player::EDamageType _damagesTypes = player::EDamageType::None;
    /// The effect itself does not use it.
    foundation::EEffectType _hitEffectId{};
    foundation::SoundId _soundId;
    bool _setEffectAsChild = false;

    ENGINE_DERIVED_RECORD(PropsHitEffectConfig, (DynamicPartsList),
                          (_damagesTypes, _hitEffectId, _soundId, _setEffectAsChild))
};

/// The object under which a PropsHitEffect may hang its effects.
class PropsHitEffectView final : public Component {
public:
    Transform& EffectsParent() const { return _transform ? *_transform : GetTransform(); }

private:
    Ref<Transform> _transform;

    ENGINE_COMPONENT(PropsHitEffectView, (Component), (_transform))
};

/// Adds effect objects and a sound to the hits on a prop.
class PropsHitEffect final : public Object, public IInitializable, public IDisposable {
public:
    PropsHitEffect(const PropsHitEffectConfig& config, PropsHitEffectView& view, Props& props,
                   PropsesHitEffects& hitEffects)
        : _config(config), _view(view), _props(props), _propsesHitEffects(hitEffects) {}

    void Initialize() override { _props->Damaged.Add(this, &PropsHitEffect::OnDamaged); }
    void Dispose() override {
        if (_props) _props->Damaged.Remove(this, &PropsHitEffect::OnDamaged);
    }

    Transform& GetTransform() const { return _view.EffectsParent(); }
    Props& GetProps() const { return *_props; }
    const PropsHitEffectConfig& Config() const { return _config; }

private:
    void OnDamaged(const player::Damage& damage);

    PropsHitEffectConfig _config;
    PropsHitEffectView& _view;
    // The prop may go before the context that ends this.
    Ref<Props> _props;
    PropsesHitEffects& _propsesHitEffects;
};

/// Gives the prop beside it a PropsHitEffect.
class PropsHitEffectComponentInstaller final : public PropsBehaviourInstaller {
public:
    void InstallBindings(Container& container) override;
    void Validate() const override;

private:
    Ref<PropsHitEffectView> _view;
    PropsHitEffectConfig _config;

    ENGINE_COMPONENT(PropsHitEffectComponentInstaller, (PropsBehaviourInstaller), (_view, _config))
};

} // namespace game
