#pragma once

#include "prelude.h"

namespace engine {
class Volume;
} // namespace engine

namespace services {
class RemoteConfigStorageManager;
} // namespace services

namespace foundation {
class SceneRoutinesRunner;
} // namespace foundation

namespace game {
class GameController;
class LevelSegment;
class LevelsController;
} // namespace game

namespace ui {

class SlowMotionPlayer;

/// The timing and the look of a glitch. Times are game seconds.
class GlitchesConfig final : public Asset {
public:
    /// The shortest and the longest pause.
    Vector2 DelayBetweenGlitch{3, 5};
    /// At the peak.
    float Duration = 1;
    float Power = 0.5f;
    /// Of each ramp.
    float AnimDuration = 0.25f;
    /// Authored disabled, with weight 0. Without one nothing plays.
    Template<Volume> VolumeTemplate;

    ENGINE_ASSET(GlitchesConfig, (), (DelayBetweenGlitch, Duration, Power, AnimDuration, VolumeTemplate))
};

/// The remote flags that say when glitches play.
class GlitchesRemoteConfig final : public Object {
public:
    explicit GlitchesRemoteConfig(Named<services::RemoteConfigStorageManager, "effects_glitch"> manager)
        : _manager(manager) {}

    bool PlayByRandom() const;
    bool PlayOnCheckpointChange() const;

private:
    struct RemoteConfigsKeys {
        static constexpr const char* PLAY_ON_RANDOM = "effects_glitch_play_on_random";
        static constexpr const char* PLAY_ON_CHECKPOINT_CHANGE = "effects_glitch_play_on_checkpoint_change";
    };

    Ref<services::RemoteConfigStorageManager> _manager;
};

/// Disturbs the picture at random moments of a run and at each new checkpoint, but never during the slow motion.
class GlitchesPlayer final : public Object, public IInitializable, public IDisposable {
public:
    GlitchesPlayer(const GlitchesConfig& config, GlitchesRemoteConfig& remoteConfig, Volume* glitchVolume,
                   game::GameController& gameController, game::LevelsController& levelsController,
                   foundation::SceneRoutinesRunner& routinesRunner, SlowMotionPlayer* slowMotionPlayer);

    void Initialize() override;
    void Dispose() override;

    /// Unless forced, it leaves a running glitch alone.
    void PlayGlitch(bool force = false);
    /// Without `reset` the picture stays as disturbed as it is.
    void StopGlitch(bool reset);

private:
    void OnGameActiveChanged(bool isActive);
    void OnSegmentLoaded(game::LevelSegment& segment);
    void OnSegmentUnloaded(game::LevelSegment& segment);
    void OnCheckpointChanged();
    void OnSlowMotionChanged(bool isPlaying);
    Routine RandomGlitchesRoutine();

    const GlitchesConfig& _config;
    GlitchesRemoteConfig& _remoteConfig;
    Ref<Volume> _glitchVolume;
    game::GameController& _gameController;
    game::LevelsController& _levelsController;
    foundation::SceneRoutinesRunner& _routinesRunner;
    Ref<SlowMotionPlayer> _slowMotionPlayer;
    RoutineHandle _glitchesRoutine;
};

/// Binds the GlitchesPlayer, its flags and its volume.
class GlitchesComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;
    void Validate() const override;

private:
    Ref<GlitchesConfig> _config;

    ENGINE_COMPONENT(GlitchesComponentInstaller, (ComponentInstaller), (_config))
};

} // namespace ui
