#pragma once

#include <map>
#include <span>

#include "engine/audio/sound_channel.h"
#include "foundation/sounds/delayed_sound.h"
#include "foundation/sounds/ui_sounds_config.h"

namespace engine {
class AudioManager;
}

namespace foundation {

class IRoutinesRunner;
class SceneRoutinesRunner;

/// The player's sounds switch, as it is stored.
class SFXData final : public Object {
public:
    SFXData();

    bool IsSoundsEnabled() const { return _isSoundsEnabled; }
    void SetSoundsEnabled(bool isEnabled, bool autoSave);

private:
    bool _isSoundsEnabled;
};

/// Plays every sound of the game by its group: its name in the audio manager's library, in any letter case.
class SFXManager final : public Object, public IInitializable {
public:
    /// One play that its holder may want to stop. It never affects a later play on the same channel.
    class SoundPlayer {
    public:
        explicit SoundPlayer(SoundChannel channel = {}) : IsActive(channel.IsPlaying()), _channel(channel) {}

        bool IsFinished() const { return !_channel.IsPlaying(); }
        void Stop() const { _channel.Stop(); }

        bool IsActive;

    private:
        SoundChannel _channel;
    };

    Event<bool> SoundsEnabledChanged;

    SFXManager(SFXData& data, const UISoundsConfig& uiSoundsConfig, AudioManager* audioManager,
               SceneRoutinesRunner& routinesRunner);

    void Initialize() override { SetSoundsEnabled(IsSoundsEnabled()); }

    bool IsActive() const { return _audioManager; }
    bool IsSoundsEnabled() const { return _data.IsSoundsEnabled(); }
    void SetSoundsEnabled(bool isEnabled);

    // These play nothing while sounds are switched off.
    bool TryPlaySound(UISoundsConfig::UIEventType type);
    bool TryPlaySoundAndForget(std::string_view group);
    bool TryPlaySound3DAtVector3AndForget(std::string_view group, Vector3 position);
    bool TryPlaySound3DAtTransformAndForget(std::string_view group, Ref<Transform> target);
    bool TryPlaySound3DAtTransformAndForget(const Sound& sound, Ref<Transform> target);
    void TryPlaySound3DAtVector3AndForget(const foundation::SoundPlayer& sound, Vector3 position, float delay);
    void PlaySoundsDelayed(std::span<const DelayedSound> sounds, Vector3 position, float delayMult = 1);

    // These play whatever the switch says, and are muted by it.
    std::optional<SoundPlayer> TryPlaySound3DAtVector3(std::string_view group, Vector3 position);
    std::optional<SoundPlayer> TryPlaySound3DFollowTransform(std::string_view group, Ref<Transform> target);

    void StopAllOfSound(std::string_view group);
    void StopSoundGroupOfTransform(std::string_view group, const Transform* target);

    /// Warns of a group that the library lacks.
    const Sound* TryGetSound(std::string_view group);
    const Sound* TryGetSound(const foundation::SoundPlayer& sound) { return TryGetSound(sound.SoundGroup); }

private:
    bool CanPlay() const { return IsSoundsEnabled() && IsActive(); }
    const Sound* FindInLibrary(std::string_view group) const;
    Routine PlayDelayedRoutine(std::string group, Vector3 position, float delay);

    SFXData& _data;
    const UISoundsConfig& _uiSoundsConfig;
    Ref<AudioManager> _audioManager;
    IRoutinesRunner& _routinesRunner;
    std::map<std::string, const Sound*, std::less<>> _sounds;
};

/// Binds the SFXManager and the scene's audio manager.
class SoundsComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<UISoundsConfig> _config;
    Ref<AudioManager> _audioManager;

    ENGINE_COMPONENT(SoundsComponentInstaller, (ComponentInstaller), (_config, _audioManager))
};

} // namespace foundation
