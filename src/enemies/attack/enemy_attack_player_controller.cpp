/*
 * Runs one shared attack loop for the zombies that stand in attacking slots. ZombieAttack enters a
 * zombie through AddZombie, the first one starts the loop, and each turn calls back into a
 * zombie's ZombieAttack with the player as its victim. The loop ends when the last zombie dies,
 * the game goes inactive or the checkpoint changes; after that, zombies have to be added anew. The
 * victim comes from the actor spawned last.
 */
#include "enemies/attack/enemy_attack_player_controller.h"

#include <algorithm>

#include "enemies/attack/zombie_attack.h"
#include "enemies/zombie/zombie.h"
#include "foundation/routines/routines_runner.h"
#include "game/flow/game_controller.h"
#include "game/flow/player_spawner.h"
#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"
#include "player/actor/arms_actor.h"
#include "player/damage/damageable.h"

namespace enemies {

ENGINE_REGISTER(PlayerSlotsAttackConfig)
ENGINE_REGISTER(EnemyAttackComponentInstaller)

void PlayerSlotsAttackConfig::Validate() const { Require(_interval > 0, "the interval must be above 0"); }

EnemyAttackPlayerController::EnemyAttackPlayerController(PlayerSlotsAttackConfig& config,
                                                         foundation::SceneRoutinesRunner& routinesRunner,
                                                         game::GameController& gameController,
                                                         game::LevelsController& levelsController,
                                                         game::PlayerSpawner& playerSpawner)
    : _config(config),
      _routinesRunner(routinesRunner),
      _gameController(gameController),
      _levelsController(levelsController),
      _playerSpawner(playerSpawner) {}

void EnemyAttackPlayerController::Initialize() {
    _gameController.GameActiveChanged.Add(this, &EnemyAttackPlayerController::OnGameActiveChanged);
    _levelsController.LevelSegmentLoaded.Add(this, &EnemyAttackPlayerController::OnLevelSegmentLoaded);
    _levelsController.LevelSegmentUnloaded.Add(this, &EnemyAttackPlayerController::OnLevelSegmentUnloaded);
    _playerSpawner.ActorSpawned.Add(this, &EnemyAttackPlayerController::OnActorSpawned);
}

void EnemyAttackPlayerController::Dispose() {
    _gameController.GameActiveChanged.RemoveAll(this);
    _levelsController.LevelSegmentLoaded.RemoveAll(this);
    _levelsController.LevelSegmentUnloaded.RemoveAll(this);
    // A segment that is still loaded has not passed through OnLevelSegmentUnloaded, so its
    // subscription is removed here; there may be no segment at all.
    if (game::LevelSegment* segment = _levelsController.CurrentLevelSegment())
        segment->CheckpointChanged.RemoveAll(this);
    _playerSpawner.ActorSpawned.RemoveAll(this);
}

void EnemyAttackPlayerController::AddZombie(Zombie& zombie) {
    // A second entry would give the zombie two turns a round and a second Died subscription.
    if (std::ranges::count(_zombies, &zombie, &Ref<Zombie>::Get) > 0) return;
    zombie.Died.Add(this, &EnemyAttackPlayerController::OnZombieDied);
    _zombies.emplace_back(zombie);
    // Later zombies join the running loop and do not wait out the start delay again.
    if (_zombies.size() == 1 && !_attackRoutine) _attackRoutine = _routinesRunner.StartRoutine(AttackRoutine());
}

void EnemyAttackPlayerController::OnGameActiveChanged(bool isActive) {
    if (!isActive) StopAttack();
}

void EnemyAttackPlayerController::OnLevelSegmentLoaded(game::LevelSegment& segment) {
    segment.CheckpointChanged.Add(this, &EnemyAttackPlayerController::StopAttack);
}

void EnemyAttackPlayerController::OnLevelSegmentUnloaded(game::LevelSegment& segment) {
    segment.CheckpointChanged.RemoveAll(this);
}

void EnemyAttackPlayerController::OnActorSpawned(player::ArmsActor& actor) { _playerDamageable = actor.Damageable(); }

void EnemyAttackPlayerController::OnZombieDied(Zombie& zombie) {
    zombie.Died.RemoveAll(this);
    std::erase(_zombies, &zombie);
    // An empty list must not reach Attack, which would then read element 0 of nothing.
    if (_zombies.empty()) _attackRoutine.Stop();
}

Routine EnemyAttackPlayerController::AttackRoutine() {
    co_await Seconds(_config.StartDelay());
    while (true) {
        Attack();
        co_await Seconds(_config.Interval());
    }
}

void EnemyAttackPlayerController::Attack() {
    // The index already points past the last attacker: with three zombies it goes 0, 1, 2, and
    // then 3 is wrapped to 0. The check also covers a shorter list, such as index 2 left over when
    // one zombie remains.
    if (_lastAttackingIndex >= _zombies.size()) _lastAttackingIndex = 0;
    // The index moves on even if the reference is empty, so a vanished zombie loses its turn
    // without stopping the loop.
    if (const Zombie* zombie = _zombies[_lastAttackingIndex++]) {
        zombie->GetComponent<ZombieAttack>()->AttackDamageable(_playerDamageable);
    }
}

void EnemyAttackPlayerController::StopAttack() {
    _attackRoutine.Stop();
    // This must come before the list is cleared, or a zombie added again later would be subscribed
    // twice.
    for (Zombie* zombie : _zombies) {
        if (zombie) zombie->Died.RemoveAll(this);
    }
    _zombies.clear();
}

void EnemyAttackComponentInstaller::InstallBindings(Container& container) {
    container.Bind<EnemyAttackPlayerController>().AsInterfacesAndSelf().With(_config).Eager();
}

} // namespace enemies
