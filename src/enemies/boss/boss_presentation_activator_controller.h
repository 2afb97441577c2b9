/*
 * Keeps the one boss waiting to be presented and the movement of the current actor, and raises an
 * event when the two meet at a suitable point. The presentation itself is left to whoever listens
 * to Activated.
 */
#pragma once

#include "prelude.h"

namespace game {
class Checkpoint;
class FollowPoint;
class LevelSegment;
class LevelsController;
class PlayerSpawner;
} // namespace game

namespace player {
class ActorCheckpointMoving;
class ArmsActor;
} // namespace player

namespace enemies {

class BossPresentationConfig;
class BossPresentationPoint;
class Zombie;

/// Picks the boss to present, and gives the word when the actor reaches a fire point that has a curve.
class BossPresentationActivatorController final : public Object, public IInitializable {
public:
    // Carries the boss, the presentation point and the follow point that the actor has just
    // reached.
    Event<Zombie&, BossPresentationPoint&, game::FollowPoint&> Activated;

    BossPresentationActivatorController(BossPresentationConfig& config, game::LevelsController& levelsController,
                                        game::PlayerSpawner& playerSpawner)
        : _config(config), _levelsController(levelsController), _playerSpawner(playerSpawner) {}

    void Initialize() override;

    // Sets the target directly, without the config and completion checks made in OnZombieAdded; an
    // empty reference cancels a waiting presentation.
    void SetTargetZombie(Ref<Zombie> zombie) { _targetZombie = zombie; }

private:
    void OnActorSpawned(player::ArmsActor& actor);
    void OnLevelSegmentLoaded(game::LevelSegment& segment);
    void OnLevelSegmentUnloaded(game::LevelSegment& segment);
    void OnCheckpointChanged(game::Checkpoint& checkpoint);
    void OnZombieAdded(Zombie& zombie);
    void OnZombieRemoved(Zombie& zombie);
    void OnPointAchieved(game::FollowPoint& followPoint);

    BossPresentationConfig& _config;
    game::LevelsController& _levelsController;
    game::PlayerSpawner& _playerSpawner;
    // Kept so that the subscription can be taken off when another actor spawns.
    Ref<player::ActorCheckpointMoving> _actorCheckpointMoving;
    Ref<Zombie> _targetZombie;
};

} // namespace enemies
