/*
 * Connects one zombie's events to its voice, and binds that connection with a sounds config.
 * Initialize subscribes, Tick drives the voice, and Dispose cuts off what is still playing.
 */
#pragma once

#include "enemies/sounds/zombie_voice.h"

namespace game {
class GameController;
class LevelsController;
} // namespace game

namespace enemies {

/// Voices what a zombie does.
class ZombieSoundsController final : public Object, public IInitializable, public ITickable, public IDisposable {
public:
    ZombieSoundsController(ZombieSoundsConfig& config, Zombie& zombie, game::GameController& gameController,
                           foundation::SFXManager& sfxManager, game::LevelsController& levelsController);

    void Initialize() override;
    // Delays, repeats and chained sounds advance only here, so without ticks even a sound with no
    // delay wouldn't start.
    void Tick() override { _voice.Advance(); }
    void Dispose() override { Silence(); }

private:
    using SoundType = ZombieSoundsConfig::SoundType;

    void OnDied();
    void OnActivated(Zombie& zombie, bool isActive);
    void OnAttacked();
    void OnScreaming(bool isScreaming);
    void ReturnToIdle();
    void Silence() { _voice.StopAll(); }
    /// Nothing plays outside a run. `next` follows when this sound has ended.
    void TryPlaySound(SoundType type, std::optional<SoundType> next = {});

    // The voice's cues point at rows of this config, so its table must neither change nor go away
    // while a cue is queued.
    ZombieSoundsConfig& _config;
    Zombie& _zombie;
    game::GameController& _gameController;
    game::LevelsController& _levelsController;
    ZombieVoice _voice;
};

/// Binds the sounds of one zombie.
class ZombieSoundsComponentInstaller final : public Installer {
public:
    explicit ZombieSoundsComponentInstaller(ZombieSoundsConfig& config) : _config(config) {}

    void InstallBindings(Container& container) override;

private:
    ZombieSoundsConfig& _config;
};

} // namespace enemies
