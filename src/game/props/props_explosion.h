#pragma once

#include "game/props/props.h"
#include "player/explosions/base_explosion_config.h"

namespace game {

/// The blast of an explosive prop.
class PropsExplosionConfig final : public player::BaseExplosionConfig {
    ENGINE_ASSET(PropsExplosionConfig, (player::BaseExplosionConfig), ())
};

/// How much harder a blast pushes the things on some layers.
class PropsExplosionImpactConfig final : public Asset {
public:
    struct ImpactMultiplayer {
        engine::LayerMask LayerMask;
        float Multiplier = 0;

        ENGINE_RECORD(ImpactMultiplayer, (LayerMask, Multiplier))
    };

    bool IsLayerHasMultiplier(int layer) const { return Find(layer); }
    /// Of the first entry that has the layer; 1 when none has.
    float GetMultiplier(int layer) const;

private:
    const ImpactMultiplayer* Find(int layer) const;

    std::vector<ImpactMultiplayer> _impactMultipliers;

    ENGINE_ASSET(PropsExplosionImpactConfig, (Asset), (_impactMultipliers))
};

/// The state of one PropsExplosion.
struct PropsExplosionModel final : Object {
    bool IsDamaged = false;
};

/// Notes that an explosive prop has been hit. The blast itself is the explosions system's doing.
class PropsExplosion final : public Object, public IInitializable, public IDisposable {
public:
    PropsExplosion(const PropsExplosionConfig& config, PropsExplosionModel& model, Props& props)
        : _config(config), _model(model), _props(props) {}

    void Initialize() override { _props->Damaged.Add(this, &PropsExplosion::OnDamaged); }
    void Dispose() override {
        if (_props) _props->Damaged.Remove(this, &PropsExplosion::OnDamaged);
    }

    const PropsExplosionConfig& Config() const { return _config; }
    void Explode() {}

private:
    void OnDamaged() { _model.IsDamaged = true; }

    const PropsExplosionConfig& _config;
    PropsExplosionModel& _model;
    // The prop may go before the context that ends this.
    Ref<Props> _props;
};

/// Gives the prop beside it a PropsExplosion.
class PropsExplosionComponentInstaller final : public PropsBehaviourInstaller {
public:
    void InstallBindings(Container& container) override;
    void Validate() const override;

private:
    Ref<PropsExplosionConfig> _config;

    ENGINE_COMPONENT(PropsExplosionComponentInstaller, (PropsBehaviourInstaller), (_config))
};

} // namespace game
