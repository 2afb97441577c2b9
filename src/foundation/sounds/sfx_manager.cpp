/*
 * Turns sound group names into plays on the audio manager and keeps the player's sounds switch.
 * TryGetSound looks a name up in a cache, then in the library, and gives null without an audio
 * manager, so code that got a sound uses the manager unchecked. The fire-and-forget methods ask
 * CanPlay first; those that return a player rely on the mute set by SetSoundsEnabled.
 */
#include "foundation/sounds/sfx_manager.h"

#include "engine/audio/audio_manager.h"
#include "engine/system/preferences.h"
#include "foundation/preferences/prefs_extensions.h"
#include "foundation/routines/routines_runner.h"
#include "foundation/sounds/sound_id.h"

namespace foundation {

ENGINE_REGISTER(SoundsComponentInstaller)

namespace {

constexpr std::string_view IS_SOUNDS_ENABLED = "is_sounds_enabled";

// No channel gives an empty optional rather than a player that is already finished.
std::optional<SFXManager::SoundPlayer> Track(SoundChannel channel) {
    return channel ? std::optional(SFXManager::SoundPlayer(channel)) : std::nullopt;
}

} // namespace

// A player who has never touched the switch has no key and starts with sounds on.
SFXData::SFXData() : _isSoundsEnabled(PrefsExtensions::GetBool(IS_SOUNDS_ENABLED, true)) {}

void SFXData::SetSoundsEnabled(bool isEnabled, bool autoSave) {
    _isSoundsEnabled = isEnabled;
    PrefsExtensions::SetBool(IS_SOUNDS_ENABLED, isEnabled);
    if (autoSave) Preferences::Save();
}

SFXManager::SFXManager(SFXData& data, const UISoundsConfig& uiSoundsConfig, AudioManager* audioManager,
                       SceneRoutinesRunner& routinesRunner)
    : _data(data), _uiSoundsConfig(uiSoundsConfig), _audioManager(audioManager), _routinesRunner(routinesRunner) {}

void SFXManager::SetSoundsEnabled(bool isEnabled) {
    // The data changes first, so handlers of SoundsEnabledChanged read the new state. Initialize
    // comes through here too, so the stored value is applied, saved again and announced.
    _data.SetSoundsEnabled(isEnabled, true);
    if (_audioManager) _audioManager->SetMuted(!isEnabled);
    SoundsEnabledChanged(isEnabled);
}

bool SFXManager::TryPlaySound(UISoundsConfig::UIEventType type) {
    return TryPlaySoundAndForget(_uiSoundsConfig.GetSound(type));
}

bool SFXManager::TryPlaySoundAndForget(std::string_view group) {
    const Sound* sound = CanPlay() ? TryGetSound(group) : nullptr;
    if (sound) _audioManager->Play(*sound);
    // True means the name was found, whatever Play returned; the 3D versions report whether they
    // got a channel.
    return sound;
}

bool SFXManager::TryPlaySound3DAtVector3AndForget(std::string_view group, Vector3 position) {
    return CanPlay() && TryPlaySound3DAtVector3(group, position);
}

bool SFXManager::TryPlaySound3DAtTransformAndForget(std::string_view group, Ref<Transform> target) {
    return CanPlay() && TryPlaySound3DFollowTransform(group, target);
}

bool SFXManager::TryPlaySound3DAtTransformAndForget(const Sound& sound, Ref<Transform> target) {
    return CanPlay() && _audioManager->Play(sound, target);
}

void SFXManager::TryPlaySound3DAtVector3AndForget(const foundation::SoundPlayer& sound, Vector3 position, float delay) {
    // The switch is read before the delay, not after it: if sounds are turned off meanwhile, the
    // play still starts, but muted.
    if (CanPlay()) _routinesRunner.StartRoutine(PlayDelayedRoutine(sound.SoundGroup.Name(), position, delay));
}

// The multiplier divides, so it acts as a speed: at 2, a delay of 3 seconds becomes 1.5.
void SFXManager::PlaySoundsDelayed(std::span<const DelayedSound> sounds, Vector3 position, float delayMult) {
    for (const DelayedSound& delayed : sounds)
        TryPlaySound3DAtVector3AndForget(delayed.Sound, position, delayed.Delay / delayMult);
}

std::optional<SFXManager::SoundPlayer> SFXManager::TryPlaySound3DAtVector3(std::string_view group, Vector3 position) {
    const Sound* sound = TryGetSound(group);
    return sound ? Track(_audioManager->Play(*sound, position)) : std::nullopt;
}

std::optional<SFXManager::SoundPlayer> SFXManager::TryPlaySound3DFollowTransform(std::string_view group,
                                                                                 Ref<Transform> target) {
    const Sound* sound = TryGetSound(group);
    return sound ? Track(_audioManager->Play(*sound, target)) : std::nullopt;
}

void SFXManager::StopAllOfSound(std::string_view group) {
    if (const Sound* sound = TryGetSound(group)) _audioManager->Stop(*sound);
}

void SFXManager::StopSoundGroupOfTransform(std::string_view group, const Transform* target) {
    if (const Sound* sound = TryGetSound(group)) _audioManager->Stop(*sound, target);
}

const Sound* SFXManager::TryGetSound(std::string_view group) {
    if (!_audioManager || !SoundId::NamesSound(group)) return nullptr;
    if (const auto cached = _sounds.find(group); cached != _sounds.end()) return cached->second;

    const Sound* sound = FindInLibrary(group);
    if (sound) {
        // Only hits are cached, under the spelling asked for; a missing name is searched for and
        // warned about each time.
        _sounds.emplace(group, sound);
    } else {
        Log::Warning("SFXManager->TryGetSound->Can't find sound'{}'", group);
    }
    return sound;
}

// Needs an audio manager, which TryGetSound has checked by then.
const Sound* SFXManager::FindInLibrary(std::string_view group) const {
    const SoundLibrary* library = _audioManager->Library();
    if (!library) {
        Log::Warning("SFXManager->TryGetSound->'Audio Library isn't exists'");
        return nullptr;
    }
    if (library->Sounds().empty()) {
        Log::Warning("SFXManager->TryGetSound->'Audio Library is empty'");
        return nullptr;
    }
    return library->Find(group);
}

// The group is a string of its own because the routine outlives the view its caller passed.
Routine SFXManager::PlayDelayedRoutine(std::string group, Vector3 position, float delay) {
    co_await Seconds(delay);
    TryPlaySound3DAtVector3(group, position);
}

void SoundsComponentInstaller::InstallBindings(Container& container) {
    // An absent manager stays unbound; SFXManager holds a pointer and plays nothing when it is
    // null.
    if (_audioManager) container.BindInstance(_audioManager);
    container.Bind<SFXManager>().AsInterfacesAndSelf().With(_config).Eager();
    container.Bind<SFXData>().WhenInjectedInto<SFXManager>();
}

} // namespace foundation
