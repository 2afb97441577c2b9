/*
 * Finds the moment to present a boss by joining two separate streams of events. The zombie counter
 * of each new checkpoint sets or clears the target boss, while the actor's movement reports the
 * points it reaches. When a target is set and the point has a BossPresentationPoint on or below
 * it, Activated is raised. The level and player events keep the subscriptions on the current
 * segment and actor.
 */
#include "enemies/boss/boss_presentation_activator_controller.h"

#include "enemies/boss/boss_presentation_config.h"
#include "enemies/boss/boss_presentation_data.h"
#include "enemies/boss/boss_presentation_point.h"
#include "enemies/zombie/zombie.h"
#include "game/checkpoints/checkpoint.h"
#include "game/checkpoints/zombie_counter.h"
#include "game/flow/player_spawner.h"
#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"
#include "game/slots/follow_point.h"
#include "player/actor/arms_actor.h"
#include "player/moving/actor_checkpoint_moving.h"

namespace enemies {

using Activator = BossPresentationActivatorController;

void Activator::Initialize() {
    _playerSpawner.ActorSpawned.Add(this, &Activator::OnActorSpawned);
    _levelsController.LevelSegmentLoaded.Add(this, &Activator::OnLevelSegmentLoaded);
    _levelsController.LevelSegmentUnloaded.Add(this, &Activator::OnLevelSegmentUnloaded);
}

void Activator::OnActorSpawned(player::ArmsActor& actor) {
    // A new actor replaces the former one, whose points must no longer count; before the first
    // spawn there is nothing to leave.
    if (_actorCheckpointMoving) _actorCheckpointMoving->LastPointAchieved.RemoveAll(this);
    _actorCheckpointMoving = actor.GetActorCheckpointMoving();
    _actorCheckpointMoving->LastPointAchieved.Add(this, &Activator::OnPointAchieved);
}

void Activator::OnLevelSegmentLoaded(game::LevelSegment& segment) {
    segment.CheckpointChanged.Add(this, &Activator::OnCheckpointChanged);
}

void Activator::OnLevelSegmentUnloaded(game::LevelSegment& segment) {
    segment.CheckpointChanged.RemoveAll(this);
    // The boss goes with its level: kept, it would be presented at the next level's first presentation point, though
    // it is back in its pool or serves another level as someone else.
    _targetZombie = nullptr;
}

void Activator::OnCheckpointChanged(game::Checkpoint& checkpoint) {
    checkpoint.GetZombieCounter().ZombieAdded.Add(this, &Activator::OnZombieAdded);
    checkpoint.GetZombieCounter().ZombieRemoved.Add(this, &Activator::OnZombieRemoved);
}

void Activator::OnZombieAdded(Zombie& zombie) {
    const EZombieId id = zombie.ZombieId();
    // The latest boss that qualifies wins: if two are added in turn, the second replaces the
    // first. One whose presentation is already completed is passed over.
    if (_config.IsNeedToPresent(id) && !BossPresentationData::IsPresentationCompleted(id)) _targetZombie = zombie;
}

void Activator::OnZombieRemoved(Zombie& zombie) {
    // Other zombies leave the counter too, and their removal must not cost the boss its
    // presentation.
    if (_targetZombie == &zombie) _targetZombie = nullptr;
}

void Activator::OnPointAchieved(game::FollowPoint& followPoint) {
    BossPresentationPoint* point = followPoint.GetComponentInChildren<BossPresentationPoint>();
    // The target is not cleared here, so while it stays set, the next presentation point raises
    // Activated again.
    if (_targetZombie && point) Activated(*_targetZombie, *point, followPoint);
}

} // namespace enemies
