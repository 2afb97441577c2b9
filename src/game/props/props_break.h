#pragma once

#include "foundation/sounds/sound_id.h"
#include "game/dynamic_parts/dynamic_parts_list.h"
#include "game/props/props.h"

namespace game {

class PropsesBreaker;

/// The piece sets that take a prop's place.
struct PropsBreakConfig : DynamicPartsList {
    float PartDamageRadius() const { return _partDamageRadius; }
    float PartDamageImpactFactor() const { return _partDamageImpactFactor; }
    bool UseInjection() const { return _useInjection; }
    foundation::EEffectType DestroyEffectId() const { return _destroyEffectId; }
    const foundation::SoundId& DestroySoundId() const { return _destroySoundId; }

    /// Within this distance of the hit a set gets the full impact.
    float _partDamageRadius = 0.4f;
    float _partDamageImpactFactor = 4;
    // The break itself uses none of these three.
    bool _useInjection = true;
    foundation::EEffectType _destroyEffectId{};
    foundation::SoundId _destroySoundId;

    ENGINE_DERIVED_RECORD(PropsBreakConfig, (DynamicPartsList),
                          (_partDamageRadius, _partDamageImpactFactor, _useInjection, _destroyEffectId,
                           _destroySoundId))
};

/// Has its prop broken by the first hit of any kind.
class PropsBreak final : public Object, public IInitializable, public IDisposable {
public:
    PropsBreak(const PropsBreakConfig& config, Props& props, PropsesBreaker& breaker)
        : _config(config), _props(props), _breaker(breaker) {}

    void Initialize() override { _props->Damaged.Add(this, &PropsBreak::OnDamaged); }
    void Dispose() override {
        if (_props) _props->Damaged.Remove(this, &PropsBreak::OnDamaged);
    }

    Props& GetProps() const { return *_props; }
    const PropsBreakConfig& Config() const { return _config; }

private:
    void OnDamaged(const player::Damage& damage);

    PropsBreakConfig _config;
    // The prop may go before the context that ends this.
    Ref<Props> _props;
    PropsesBreaker& _breaker;
    bool _isBroken = false;
};

/// Makes the prop beside it breakable.
class PropsBreakComponentInstaller final : public PropsBehaviourInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    PropsBreakConfig _config;

    ENGINE_COMPONENT(PropsBreakComponentInstaller, (PropsBehaviourInstaller), (_config))
};

} // namespace game
