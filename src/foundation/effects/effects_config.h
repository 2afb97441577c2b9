#pragma once

#include "foundation/effects/effect_type.h"
#include "foundation/sounds/sound_id.h"

namespace foundation {

/// The pool of each direct template of an effect.
struct PoolConfig {
    int _preload = 0;
    /// 0 is unlimited.
    int _capacity = 0;
    /// At capacity, take the oldest instance that is out.
    bool _recycle = false;
    /// Number the instances' names.
    bool _stamp = false;
    /// Warn when a full pool gives no instance.
    bool _warnings = false;

    ENGINE_RECORD(PoolConfig, (_preload, _capacity, _recycle, _stamp, _warnings))
};

/// What one type of effect spawns and plays.
class EffectConfig {
public:
    EEffectType Type() const { return _type; }
    const std::vector<Template<>>& Templates() const { return _templates; }
    const std::vector<AssetRef<GameObject>>& AssetReferences() const { return _assetReferences; }
    const PoolConfig& EffectPoolConfig() const { return _poolConfig; }
    const SoundId& SoundGroup() const { return _soundGroup; }

private:
    EEffectType _type = EEffectType::None;
    std::vector<Template<>> _templates;
    std::vector<AssetRef<GameObject>> _assetReferences;
    PoolConfig _poolConfig;
    SoundId _soundGroup;

    ENGINE_RECORD(EffectConfig, (_type, _templates, _assetReferences, _poolConfig, _soundGroup))
};

/// The game's effects by type, in a tree of lists.
class EffectsConfig final : public Asset {
public:
    /// Its own entries first, then each sub-configuration's, depth first. Null when none has the type.
    const EffectConfig* TryGetValue(EEffectType type) const;

    void Validate() const override;

private:
    bool Lists(const EffectsConfig& config, int depthLeft) const;

    std::vector<EffectConfig> _effectsConfigs;
    std::vector<Ref<EffectsConfig>> _subEffectsConfigs;

    ENGINE_ASSET(EffectsConfig, (Asset), (_effectsConfigs, _subEffectsConfigs))
};

} // namespace foundation
