#pragma once

#include <unordered_map>

#include "player/damage/damage.h"
#include "prelude.h"

namespace game {
class Checkpoint;
class LevelSegment;
class LevelsController;
class ZombieCounter;
} // namespace game

namespace player {
class DamageApplier;
class IDamageable;
} // namespace player

namespace enemies {
class Zombie;
class ZombiePart;
} // namespace enemies

namespace ui {

/// Foresees kills, by adding up the damage that is on its way to each zombie.
class CheckpointLastEnemyDeathDetector final : public Object, public IInitializable, public IDisposable {
public:
    /// Once for each zombie at a checkpoint, even if it survives.
    Event<enemies::Zombie&, enemies::ZombiePart&, const player::Damage&> EnemyAboutToBeKilled;
    /// Follows it when all the zombies that the checkpoint still waits for are doomed.
    Event<enemies::Zombie&, enemies::ZombiePart&, const player::Damage&> LastEnemyOnCheckpointAboutToBeKilled;

    static bool WillBeZombieKilled(const enemies::Zombie& zombie, float plannedDamage);

    CheckpointLastEnemyDeathDetector(game::LevelsController& levelsController, player::DamageApplier& damageApplier)
        : _levelsController(levelsController), _damageApplier(damageApplier) {}

    void Initialize() override;
    void Dispose() override;

    bool IsZombieReadyToDieAlready(const enemies::Zombie& zombie) const;
    /// The hit that doomed the latest zombie.
    const player::Damage& LastDamage() const { return _lastDamage; }
    void SetLastDamage(const player::Damage& damage) { _lastDamage = damage; }

private:
    void OnSegmentLoaded(game::LevelSegment& segment);
    void OnSegmentUnloaded(game::LevelSegment& segment);
    void OnCheckpointChanged(game::Checkpoint& checkpoint);
    void OnDamagePlanned(player::IDamageable& damageable, const player::Damage& damage);
    void OnDamageApplied(player::IDamageable& damageable, const player::Damage& damage);
    void OnZombieDied(enemies::Zombie& zombie);

    game::LevelsController& _levelsController;
    player::DamageApplier& _damageApplier;
    std::vector<Ref<enemies::Zombie>> _readyToDie;
    /// Planned and not yet applied. The keys are only compared.
    std::unordered_map<const enemies::Zombie*, float> _plannedDamages;
    Ref<game::ZombieCounter> _zombieCounter;
    player::Damage _lastDamage;
};

} // namespace ui
