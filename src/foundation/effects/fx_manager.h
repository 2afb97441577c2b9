#pragma once

#include <memory>
#include <optional>

#include "foundation/effects/effect_type.h"

namespace game {
class DynamicPart;
class LevelsController;
} // namespace game

namespace foundation {

class EffectConfig;
class EffectsConfig;
class SFXManager;

/// The player's effects switch, as it is stored.
class FXData final : public Object {
public:
    struct PrefsKeys {
        static constexpr std::string_view IS_EFFECTS_ENABLED = "is_effects_enabled";
    };

    FXData();

    bool IsEffectsEnabled() const { return _isEffectsEnabled; }
    void SetEffectsEnabled(bool isEnabled, bool autoSave);
    void Save() const;

private:
    bool _isEffectsEnabled;
};

/// Spawns every visual effect from its pool, and takes them all back when their level segment unloads.
class FXManager final : public Object, public IInitializable, public IDisposable {
public:
    using Instances = std::vector<Ref<GameObject>>;

    /// What one request spawned.
    struct Effect {
        EEffectType Type = EEffectType::None;
        /// Shared with the manager, which adds to it as loads by reference complete.
        std::shared_ptr<FXManager::Instances> Instances;
        /// Empty unless the sound was asked for.
        std::string SoundGroup;
    };

    Event<bool> EffectsEnabledChanged;

    FXManager(const EffectsConfig& config, FXData& data, game::LevelsController& levelsController,
              SFXManager& sfxManager);

    void Initialize() override;
    void Dispose() override;

    /// The callback comes inside the call, with null when nothing was spawned.
    bool TrySpawnEffect(EEffectType type, Vector3 position, Quaternion rotation, Transform* parent = nullptr,
                        bool playSound = true, const Callback<const Effect*>& callback = {});
    /// The instance is not injected. Empty only when its pool is full.
    Ref<GameObject> SpawnLevelEffect(const GameObject& original, Vector3 position, Quaternion rotation,
                                     Transform* parent = nullptr);
    void StopEffect(const Effect& effect);

    bool IsEffectsEnabled() const { return _data.IsEffectsEnabled(); }
    void SetEffectsEnabled(bool isEnabled);

private:
    const EffectConfig* FindSpawnable(EEffectType type) const;
    void SpawnByReference(const AssetRef<GameObject>& reference, Pose pose, Ref<Transform> parent,
                          std::shared_ptr<Instances> instances);
    void OnDynamicPartDisabled(game::DynamicPart& part);
    void Despawn(GameObject& instance);
    void DespawnLevelEffects();
    void PreloadPools();

    const EffectsConfig& _config;
    FXData& _data;
    game::LevelsController& _levelsController;
    SFXManager& _sfxManager;
    Instances _spawnedLevelsEffects;
    /// Renewed when a segment unloads, which drops the effects that were still loading for it: arriving later, they
    /// would appear at the old segment's places in the next one.
    std::optional<Object> _loadsOwner{std::in_place};
};

/// Binds the FXManager.
class EffectsComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;
    /// The game spawns every type, so its configuration has them all.
    void Validate() const override;

private:
    Ref<EffectsConfig> _config;

    ENGINE_COMPONENT(EffectsComponentInstaller, (ComponentInstaller), (_config))
};

} // namespace foundation
