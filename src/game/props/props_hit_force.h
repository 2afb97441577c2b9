#pragma once

#include "game/props/props.h"

namespace game {

/// Which hits scatter the bodies, and how hard.
struct PropsHitForceConfig {
    player::EDamageType DamagesTypes() const { return _damagesTypes; }
    float PartDamageRadius() const { return _partDamageRadius; }
    float PartDamageImpactFactor() const { return _partDamageImpactFactor; }
    float UpForce() const { return _upForce; }
    float Torque() const { return _torque; }

    player::EDamageType _damagesTypes = player::EDamageType::None;
    /// Within this distance of the hit a body gets the full impact.
    float _partDamageRadius = 0.4f;
    float _partDamageImpactFactor = 4;
    /// For each unit of impact.
    float _upForce = 5;
    float _torque = 5;

    ENGINE_RECORD(PropsHitForceConfig, (_damagesTypes, _partDamageRadius, _partDamageImpactFactor, _upForce, _torque))
};

/// The bodies that a PropsHitForce pushes.
class PropsHitForceView final : public Component {
public:
    const std::vector<Ref<Rigidbody>>& Rigidbodies() const { return _rigidbodies; }

private:
    std::vector<Ref<Rigidbody>> _rigidbodies;

    ENGINE_COMPONENT(PropsHitForceView, (Component), (_rigidbodies))
};

/// Scatters a set of bodies when their prop is hit, the nearer ones harder.
class PropsHitForce final : public Object, public IInitializable, public IDisposable {
public:
    PropsHitForce(const PropsHitForceConfig& config, PropsHitForceView& view, Props& props)
        : _config(config), _view(view), _props(props) {}

    void Initialize() override { _props->Damaged.Add(this, &PropsHitForce::OnDamaged); }
    void Dispose() override {
        if (_props) _props->Damaged.Remove(this, &PropsHitForce::OnDamaged);
    }

    void AddForce(const player::Damage& damage) const;
    void AddForce(Rigidbody& body, const player::Damage& damage) const;

private:
    void OnDamaged(const player::Damage& damage);

    PropsHitForceConfig _config;
    PropsHitForceView& _view;
    // The prop may go before the context that ends this.
    Ref<Props> _props;
};

/// Gives the prop beside it a PropsHitForce.
class PropsHitForceComponentInstaller final : public PropsBehaviourInstaller {
public:
    void InstallBindings(Container& container) override;
    void Validate() const override;

private:
    Ref<PropsHitForceView> _view;
    PropsHitForceConfig _config;

    ENGINE_COMPONENT(PropsHitForceComponentInstaller, (PropsBehaviourInstaller), (_view, _config))
};

} // namespace game
