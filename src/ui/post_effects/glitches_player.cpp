/*
 * Disturbs the picture by ramping a volume's weight up, holding it and ramping it down. Two remote
 * flags choose the triggers: a routine that fires at random while the game is active, and a
 * checkpoint change in a loaded segment. Slow motion blocks new glitches and cuts off a running
 * one. The volume's enabled flag doubles as the mark that a glitch is running, so a full stop has
 * to clear it along with the weight.
 */
#include "ui/post_effects/glitches_player.h"

#include "engine/core/random.h"
#include "engine/render/volume.h"
#include "engine/tween/tween.h"
#include "foundation/routines/routines_runner.h"
#include "game/flow/game_controller.h"
#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"
#include "services/remote_configs/remote_config_storage_manager.h"
#include "services/remote_configs/remote_configs_extensions.h"
#include "ui/slow_motion/slow_motion_player.h"

namespace ui {

using services::RemoteConfigsExtensions::GetBool;

ENGINE_REGISTER(GlitchesConfig)
ENGINE_REGISTER(GlitchesComponentInstaller)

bool GlitchesRemoteConfig::PlayByRandom() const { return GetBool(*_manager, RemoteConfigsKeys::PLAY_ON_RANDOM, false); }

bool GlitchesRemoteConfig::PlayOnCheckpointChange() const {
    return GetBool(*_manager, RemoteConfigsKeys::PLAY_ON_CHECKPOINT_CHANGE, false);
}

GlitchesPlayer::GlitchesPlayer(const GlitchesConfig& config, GlitchesRemoteConfig& remoteConfig, Volume* glitchVolume,
                               game::GameController& gameController, game::LevelsController& levelsController,
                               foundation::SceneRoutinesRunner& routinesRunner, SlowMotionPlayer* slowMotionPlayer)
    : _config(config),
      _remoteConfig(remoteConfig),
      _glitchVolume(glitchVolume),
      _gameController(gameController),
      _levelsController(levelsController),
      _routinesRunner(routinesRunner),
      _slowMotionPlayer(slowMotionPlayer) {}

void GlitchesPlayer::Initialize() {
    _gameController.GameActiveChanged.Add(this, &GlitchesPlayer::OnGameActiveChanged);
    _levelsController.LevelSegmentLoaded.Add(this, &GlitchesPlayer::OnSegmentLoaded);
    _levelsController.LevelSegmentUnloaded.Add(this, &GlitchesPlayer::OnSegmentUnloaded);
    if (_slowMotionPlayer) _slowMotionPlayer->PlayingStateChanged.Add(this, &GlitchesPlayer::OnSlowMotionChanged);
    // An enabled volume would count as a running glitch and block the first unforced one.
    StopGlitch(true);
}

void GlitchesPlayer::Dispose() {
    // The routine stops first, so that it cannot start a glitch after the reset.
    _glitchesRoutine.Stop();
    StopGlitch(true);
    _gameController.GameActiveChanged.RemoveAll(this);
    _levelsController.LevelSegmentLoaded.RemoveAll(this);
    _levelsController.LevelSegmentUnloaded.RemoveAll(this);
    // The segment still loaded has not raised its unload event, so its subscription is dropped
    // here.
    if (const auto segment = _levelsController.CurrentLevelSegment()) segment->CheckpointChanged.RemoveAll(this);
    if (_slowMotionPlayer) _slowMotionPlayer->PlayingStateChanged.RemoveAll(this);
}

void GlitchesPlayer::PlayGlitch(bool force) {
    if (!_glitchVolume || (_glitchVolume->IsEnabled() && !force)) return;
    // Slow motion wins even over `force`.
    if (_slowMotionPlayer && _slowMotionPlayer->IsPlaying()) return;

    // Only the old sequence is killed, so a forced replay ramps on from the present weight without
    // a jump to 0.
    StopGlitch(false);
    _glitchVolume->SetEnabled(true);
    const auto rampTo = [this](float weight) {
        return Tween::Property(_glitchVolume, &Volume::Weight, &Volume::SetWeight, weight, _config.AnimDuration);
    };
    // With the default config the weight takes 0.25 seconds to reach 0.5, holds for 1 and takes
    // 0.25 back to 0, which makes 1.5 seconds in all.
    Tween::Sequence(this)
        .Append(rampTo(_config.Power))
        .AppendInterval(_config.Duration)
        .Append(rampTo(0))
        .OnComplete([this] { StopGlitch(true); });
}

void GlitchesPlayer::StopGlitch(bool reset) {
    Tween::Kill(this);
    // The tween is already dead here, so a stop without `reset` freezes the weight and leaves the
    // volume enabled.
    if (!reset || !_glitchVolume) return;
    _glitchVolume->SetWeight(0);
    _glitchVolume->SetEnabled(false);
}

void GlitchesPlayer::OnGameActiveChanged(bool isActive) {
    // The flag is read only when the game becomes active, so a changed value does not affect a
    // routine already running.
    if (isActive && _remoteConfig.PlayByRandom()) {
        if (!_glitchesRoutine) _glitchesRoutine = _routinesRunner.StartRoutine(RandomGlitchesRoutine());
    } else {
        _glitchesRoutine.Stop();
        StopGlitch(true);
    }
}

void GlitchesPlayer::OnSegmentLoaded(game::LevelSegment& segment) {
    segment.CheckpointChanged.Add(this, &GlitchesPlayer::OnCheckpointChanged);
}

void GlitchesPlayer::OnSegmentUnloaded(game::LevelSegment& segment) { segment.CheckpointChanged.RemoveAll(this); }

void GlitchesPlayer::OnCheckpointChanged() {
    if (!_remoteConfig.PlayOnCheckpointChange()) return;
    PlayGlitch();
    if (!_glitchesRoutine) return;
    // A fresh routine begins with a full pause. With the default 3 to 5 seconds, no random glitch
    // comes sooner than 3 seconds after the checkpoint.
    _glitchesRoutine.Stop();
    _glitchesRoutine = _routinesRunner.StartRoutine(RandomGlitchesRoutine());
}

void GlitchesPlayer::OnSlowMotionChanged(bool isPlaying) {
    if (isPlaying) StopGlitch(true);
}

Routine GlitchesPlayer::RandomGlitchesRoutine() {
    while (true) {
        // The pause comes before the glitch, so a run does not open with one.
        co_await Seconds(Random::Range(_config.DelayBetweenGlitch));
        PlayGlitch();
    }
}

void GlitchesComponentInstaller::InstallBindings(Container& container) {
    container.Bind<GlitchesPlayer>().AsInterfaces().With(_config).Eager();
    container.Bind<GlitchesRemoteConfig>().Eager();
    // The condition keeps this volume from being handed to other classes that ask for a Volume.
    if (_config->VolumeTemplate)
        container.Bind<Volume>().FromTemplate(_config->VolumeTemplate).WhenInjectedInto<GlitchesPlayer>();
}

void GlitchesComponentInstaller::Validate() const { Require(_config, "_config is missing"); }

} // namespace ui
