/*
 * Measures a frame by subtracting the counts taken before it from the running ones. Engine
 * counters supply the spawns, while shots, hits and removed zombies raise one event count through
 * callbacks that Follow hooks up. Begin has to precede the measured frame, and Follow has to run
 * again when the gun, the damage applier or the checkpoint changes.
 */
#include "activity.h"

#include "engine/scene/pools.h"
#include "game/checkpoints/checkpoint.h"
#include "game/checkpoints/zombie_counter.h"
#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"
#include "player/actor/arms_actor.h"
#include "player/damage/damage_applier.h"
#include "player/weapons/launchers/base_weapon_launcher.h"
#include "player/weapons/weapon.h"

namespace playtest {

int64_t ActivityWatcher::Spawns() { return GameObject::CopyCount() + Pools::ReuseCount() + Assets::EnqueuedCount(); }

void ActivityWatcher::Begin() {
    _eventsBefore = _events;
    _spawnsBefore = Spawns();
}

void ActivityWatcher::Follow() {
    if (!GameProbe::IsRunActive()) return;
    // While the launcher stays the same, this test keeps repeated calls from adding a second
    // callback and counting a shot twice.
    if (const Ref<player::Weapon> gun = GameProbe::Actor()->Gun(); gun && &gun->Launcher() != _launcher) {
        _launcher = gun->Launcher();
        _launcher->Launched.Add(this, [this] { Note(); });
    }
    if (const Ref<player::DamageApplier> damage = GameProbe::Find<player::DamageApplier>(); damage != _damage) {
        _damage = damage;
        _damage->DamageApplied.Add(this, [this] { Note(); });
    }
    const Ref<game::LevelSegment> segment = GameProbe::Find<game::LevelsController>()->CurrentLevelSegment();
    if (!segment || !segment->CurrentCheckpoint()) return;
    if (game::ZombieCounter& zombies = segment->CurrentCheckpoint()->GetZombieCounter(); &zombies != _zombies) {
        _zombies = zombies;
        _zombies->ZombieRemoved.Add(this, [this] { Note(); });
    }
}

} // namespace playtest
