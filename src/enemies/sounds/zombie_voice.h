#pragma once

#include "enemies/sounds/zombie_sounds_config.h"
#include "foundation/sounds/sfx_manager.h"

namespace enemies {

class Zombie;

/// Plays rows of a sounds table for one zombie: at most one loop for each kind, and one play for each sound.
/// It keeps cues rather than routines, since every footstep would allocate one.
class ZombieVoice {
public:
    using SoundType = ZombieSoundsConfig::SoundType;

    /// Tells the kind that was given as `next` when its cue has ended by itself.
    Event<SoundType> Chained;

    ZombieVoice(Zombie& zombie, foundation::SFXManager& sfxManager);

    void Start(const ZombieSoundsConfig::SoundEntity& row, std::optional<SoundType> next);
    /// Leaves single plays of the kind alone.
    void StopLoop(SoundType type);
    void StopAll();
    void Advance();

private:
    using SoundPlayer = foundation::SFXManager::SoundPlayer;
    static constexpr int ENDLESS = -1;

    /// One request, on its way through its delay, its plays and the gaps after them.
    struct Cue {
        const ZombieSoundsConfig::SoundEntity* row;
        int playsLeft;
        float gap;
        float waitsUntil;
        std::optional<SoundType> next;
        /// Set from the start of a play until its gap begins.
        std::optional<SoundPlayer> play;
    };

    struct TrackedSound {
        std::string_view sound;
        SoundPlayer play;
    };

    /// False once the cue has ended.
    bool Advance(Cue& cue);
    SoundPlayer Play(const ZombieSoundsConfig::SoundEntity& row);
    SoundPlayer& LatestPlayOf(std::string_view sound);
    std::vector<Cue>::iterator FindLoop(SoundType type);

    Zombie& _zombie;
    foundation::SFXManager& _sfxManager;
    std::vector<Cue> _cues;
    std::vector<TrackedSound> _sounds;
};

} // namespace enemies
