#pragma once

#include "bot/game_probe.h"

namespace game {
class ZombieCounter;
}
namespace player {
class BaseWeaponLauncher;
class DamageApplier;
} // namespace player

namespace playtest {

/// Tells the frames in which the game rightly makes things from the quiet ones: a frame is busy when it copies an
/// object, takes one from a pool or asks for one to be loaded (zombies, effects, decals, damage numbers), fires the
/// player's gun, lands a hit or kills.
class ActivityWatcher : public Object {
public:
    /// Before the frame.
    void Begin();
    /// After the frame.
    bool WasQuiet() const { return EventsInFrame() == 0 && SpawnsInFrame() == 0; }
    int64_t EventsInFrame() const { return _events - _eventsBefore; }
    int64_t SpawnsInFrame() const { return Spawns() - _spawnsBefore; }
    /// Between frames, so that hooking up costs the frames nothing.
    void Follow();

private:
    static int64_t Spawns();
    void Note() { ++_events; }

    int64_t _events = 0;
    int64_t _eventsBefore = 0;
    int64_t _spawnsBefore = 0;
    Ref<player::BaseWeaponLauncher> _launcher;
    Ref<player::DamageApplier> _damage;
    Ref<game::ZombieCounter> _zombies;
};

} // namespace playtest
