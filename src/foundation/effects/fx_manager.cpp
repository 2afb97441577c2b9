/*
 * Turns a request for an effect type into pooled instances and, if asked, a sound. The
 * configuration supplies templates, which spawn at once, and asset references, which spawn when
 * their load completes. Both go through SpawnLevelEffect, which lists each instance so that a
 * segment unload can return it to its pool. The player's switch is held by FXData and is checked
 * before a type is looked up. Initialize must run before a level loads, or its pools are not
 * preloaded.
 */
#include "foundation/effects/fx_manager.h"

#include "engine/scene/pools.h"
#include "engine/system/preferences.h"
#include "foundation/assets/assets_loader.h"
#include "foundation/effects/effects_config.h"
#include "foundation/pools/asset_poolable_factory.h"
#include "foundation/preferences/prefs_extensions.h"
#include "foundation/sounds/sfx_manager.h"
#include "game/dynamic_parts/dynamic_part.h"
#include "game/loading/levels_controller.h"

namespace foundation {

ENGINE_REGISTER(EffectsComponentInstaller)

namespace {

void PreloadPool(const GameObject& original, const PoolConfig& config) {
    // An existing pool keeps its settings. This runs after each level load, and when two types
    // share a template, the one enumerated first configures the pool.
    if (Pools::FindByTemplate(original)) return;
    Pool& pool = Pools::For(original);
    pool.Configure({.capacity = config._capacity, .recyclesOldest = config._recycle, .numbersNames = config._stamp});
    pool.Preload(config._preload);
}

} // namespace

// Effects are on until the player has stored a choice.
FXData::FXData() : _isEffectsEnabled(PrefsExtensions::GetBool(PrefsKeys::IS_EFFECTS_ENABLED, true)) {}

// Without autoSave the new value is set in the preferences, but Save must still be called.
void FXData::SetEffectsEnabled(bool isEnabled, bool autoSave) {
    _isEffectsEnabled = isEnabled;
    PrefsExtensions::SetBool(PrefsKeys::IS_EFFECTS_ENABLED, isEnabled);
    if (autoSave) Save();
}

void FXData::Save() const { Preferences::Save(); }

FXManager::FXManager(const EffectsConfig& config, FXData& data, game::LevelsController& levelsController,
                     SFXManager& sfxManager)
    : _config(config), _data(data), _levelsController(levelsController), _sfxManager(sfxManager) {}

void FXManager::Initialize() {
    _levelsController.LevelLoaded.Add(this, &FXManager::PreloadPools);
    _levelsController.LevelSegmentUnloaded.Add(this, &FXManager::DespawnLevelEffects);
}

void FXManager::Dispose() {
    _levelsController.LevelLoaded.RemoveAll(this);
    _levelsController.LevelSegmentUnloaded.RemoveAll(this);
}

// True means that the type was found and effects are on, not that something appeared: pools may be
// full and loads may still be running.
bool FXManager::TrySpawnEffect(EEffectType type, Vector3 position, Quaternion rotation, Transform* parent,
                               bool playSound, const Callback<const Effect*>& callback) {
    const EffectConfig* config = FindSpawnable(type);
    if (!config) {
        callback(nullptr);
        return false;
    }
    // Most effects are never looked at again, and those allocate nothing.
    const std::shared_ptr<Instances> instances = callback ? std::make_shared<Instances>() : nullptr;
    // Room for one instance per template and reference. With two templates and one reference that
    // is three, though fewer may arrive.
    if (instances) instances->reserve(config->Templates().size() + config->AssetReferences().size());
    for (const AssetRef<GameObject>& reference : config->AssetReferences()) {
        SpawnByReference(reference, {position, rotation}, parent, instances);
    }
    for (const GameObject* original : config->Templates()) {
        GameObject* instance = original ? SpawnLevelEffect(*original, position, rotation, parent) : nullptr;
        if (instance && instances) instances->emplace_back(instance);
        // The engine's pools log nothing themselves, so a full pool whose config asks for warnings is reported here.
        if (original && !instance && config->EffectPoolConfig()._warnings) {
            Log::Warning("[FXManager] The pool of '{}' is full", original->Name());
        }
    }
    if (playSound) _sfxManager.TryPlaySound3DAtVector3AndForget(config->SoundGroup(), position);
    // The Effect is a local, so a callback that wants to stop it later must copy it. The copy
    // shares the instance list and so also sees instances that arrive after this call.
    if (callback) {
        const Effect effect{type, instances, playSound ? config->SoundGroup().Name() : ""};
        callback(&effect);
    }
    return true;
}

Ref<GameObject> FXManager::SpawnLevelEffect(const GameObject& original, Vector3 position, Quaternion rotation,
                                            Transform* parent) {
    const Ref<GameObject> instance = Pools::Spawn(original, {position, rotation, parent});
    if (!instance) return {};
    if (game::DynamicPart* part = instance->GetComponent<game::DynamicPart>()) {
        // A pooled instance can come back with the handler of an earlier spawn, so that is removed
        // first and the part reports only once.
        part->Disabled.RemoveAll(this);
        part->Disabled.Add(this, &FXManager::OnDynamicPartDisabled);
    }
    // The instance may still be listed, because a recycling pool can hand out one that is in use
    // and StopEffect does not unlist what it returns. Erasing first keeps it in the list once.
    std::erase(_spawnedLevelsEffects, instance);
    _spawnedLevelsEffects.push_back(instance);
    return instance;
}

void FXManager::StopEffect(const Effect& effect) {
    if (!effect.Instances) return;
    for (GameObject* instance : *effect.Instances) {
        // An inactive instance is passed over, as it may already be back in its pool.
        if (instance && instance->IsActiveInHierarchy()) Despawn(*instance);
        if (!effect.SoundGroup.empty()) _sfxManager.StopAllOfSound(effect.SoundGroup);
    }
}

// The switch is stored before the event, so listeners that ask IsEffectsEnabled get the new value.
// Effects already out are left alone here; only later requests are refused.
void FXManager::SetEffectsEnabled(bool isEnabled) {
    _data.SetEffectsEnabled(isEnabled, true);
    EffectsEnabledChanged(isEnabled);
}

// A switched-off player gets null without a log line, so the check comes first. None is a warning,
// and a type without an entry is an error.
const EffectConfig* FXManager::FindSpawnable(EEffectType type) const {
    if (!IsEffectsEnabled()) return nullptr;
    if (type == EEffectType::None) {
        Log::Warning("[FXManager] TrySpawnEffect->type=[{}]", EnumName(type));
        return nullptr;
    }
    const EffectConfig* config = _config.TryGetValue(type);
    if (!config) Log::Error("[FXManager] Can't spawn effect with name '{}'", EnumName(type));
    return config;
}

void FXManager::SpawnByReference(const AssetRef<GameObject>& reference, Pose pose, Ref<Transform> parent,
                                 std::shared_ptr<Instances> instances) {
    // Everything is captured by value because the load can complete after the call has returned.
    // The shared list then still exists, even if the requester has dropped its Effect.
    const auto spawn = [this, pose, parent, instances](Ref<GameObject> original) {
        const Ref<GameObject> instance =
            original ? SpawnLevelEffect(*original, pose.position, pose.rotation, parent) : nullptr;
        // Nothing holds the load without an instance, so it is given back rather than kept for the whole run.
        if (!instance) return AssetsLoader::UnloadAsset(original);
        AssetPoolableFactory::MarkAsPooledItem(*original, *instance);
        if (instances) instances->push_back(instance);
    };
    AssetsLoader::LoadAssetAsync(reference, {&*_loadsOwner, spawn});
}

// Unlisted before it is returned, so a later segment unload does not despawn it a second time.
void FXManager::OnDynamicPartDisabled(game::DynamicPart& part) {
    std::erase(_spawnedLevelsEffects, &part.GetObject());
    Despawn(part.GetObject());
}

void FXManager::Despawn(GameObject& instance) {
    // Unsubscribed before the pool takes the instance, so that disabling the part on the way
    // cannot lead back into OnDynamicPartDisabled.
    if (game::DynamicPart* part = instance.GetComponent<game::DynamicPart>()) part->Disabled.RemoveAll(this);
    Pools::Despawn(instance);
}

void FXManager::DespawnLevelEffects() {
    _loadsOwner.emplace();
    // The list is emptied before the loop, so a handler that erases from it meanwhile does not
    // disturb the iteration.
    for (GameObject* instance : std::exchange(_spawnedLevelsEffects, {})) {
        if (instance) Despawn(*instance);
    }
}

// Only direct templates are preloaded; assets given by reference are loaded when an effect is
// first requested.
void FXManager::PreloadPools() {
    for (const Enumerator<EEffectType>& type : ENUMERATORS<EEffectType>) {
        const EffectConfig* config = _config.TryGetValue(type.value);
        if (!config) continue;
        for (const GameObject* original : config->Templates()) {
            if (original) PreloadPool(*original, config->EffectPoolConfig());
        }
    }
}

void EffectsComponentInstaller::Validate() const {
    if (!_config) return;
    for (const auto& [type, name] : ENUMERATORS<EEffectType>) {
        // None is exempt because FindSpawnable refuses it before any lookup.
        Require(type == EEffectType::None || _config->TryGetValue(type),
                fmt::format("{} has no effect, so spawning it fails", name));
    }
}

void EffectsComponentInstaller::InstallBindings(Container& container) {
    container.Bind<FXManager>().AsInterfacesAndSelf().With(_config).Eager();
    // Only the FXManager receives the data, so changes to the switch pass through it and raise its
    // event.
    container.Bind<FXData>().WhenInjectedInto<FXManager>();
}

} // namespace foundation
