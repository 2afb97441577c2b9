/*
 * Announces a zombie's death when the damage on its way is enough to kill it, before that damage
 * lands. Planned hits add to a sum for each zombie and applied hits subtract from it, while doomed
 * zombies wait in a list until they die. Comparing that list with the checkpoint's counter reveals
 * the last kill. A new checkpoint starts the sums and the list afresh.
 */
#include "ui/slow_motion/checkpoint_last_enemy_death_detector.h"

#include <algorithm>

#include "enemies/parts/zombie_part.h"
#include "enemies/zombie/zombie.h"
#include "game/checkpoints/checkpoint.h"
#include "game/checkpoints/zombie_counter.h"
#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"
#include "player/damage/damage_applier.h"

namespace ui {

using enemies::Zombie;
using enemies::ZombiePart;

namespace {

struct StruckZombie {
    Zombie* zombie = nullptr;
    ZombiePart* part = nullptr;
};

/// Empty for armour, props and people.
StruckZombie FindZombie(player::IDamageable& damageable) {
    // Damage may strike something that belongs to a part, so the owner, if there is one, is tested
    // in its place.
    auto* part = dynamic_cast<ZombiePart*>(damageable.HasOwner() ? damageable.Owner().Get() : &damageable);
    return part ? StruckZombie{part->GetComponentInParent<Zombie>(), part} : StruckZombie{};
}

} // namespace

bool CheckpointLastEnemyDeathDetector::WillBeZombieKilled(const Zombie& zombie, float plannedDamage) {
    // A sum equal to the health kills: 50 planned against 50 left counts.
    return zombie.IsActive() && !zombie.IsDead() && plannedDamage >= zombie.CurrentHealth();
}

void CheckpointLastEnemyDeathDetector::Initialize() {
    _levelsController.LevelSegmentLoaded.Add(this, &CheckpointLastEnemyDeathDetector::OnSegmentLoaded);
    _levelsController.LevelSegmentUnloaded.Add(this, &CheckpointLastEnemyDeathDetector::OnSegmentUnloaded);
    _damageApplier.DamagePlanned.Add(this, &CheckpointLastEnemyDeathDetector::OnDamagePlanned);
    _damageApplier.DamageApplied.Add(this, &CheckpointLastEnemyDeathDetector::OnDamageApplied);
}

void CheckpointLastEnemyDeathDetector::Dispose() {
    _levelsController.LevelSegmentLoaded.RemoveAll(this);
    _levelsController.LevelSegmentUnloaded.RemoveAll(this);
    _damageApplier.DamagePlanned.RemoveAll(this);
    _damageApplier.DamageApplied.RemoveAll(this);
    // The current segment holds a subscription of its own, which the calls above don't remove.
    if (const auto segment = _levelsController.CurrentLevelSegment()) OnSegmentUnloaded(*segment);
}

bool CheckpointLastEnemyDeathDetector::IsZombieReadyToDieAlready(const Zombie& zombie) const {
    return std::find(_readyToDie.begin(), _readyToDie.end(), &zombie) != _readyToDie.end();
}

void CheckpointLastEnemyDeathDetector::OnSegmentLoaded(game::LevelSegment& segment) {
    segment.CheckpointChanged.Add(this, &CheckpointLastEnemyDeathDetector::OnCheckpointChanged);
    // The segment may already have a checkpoint, whose change event would otherwise be missed.
    if (const auto checkpoint = segment.CurrentCheckpoint()) OnCheckpointChanged(*checkpoint);
}

void CheckpointLastEnemyDeathDetector::OnSegmentUnloaded(game::LevelSegment& segment) {
    segment.CheckpointChanged.RemoveAll(this);
}

void CheckpointLastEnemyDeathDetector::OnCheckpointChanged(game::Checkpoint& checkpoint) {
    for (const Ref<Zombie>& zombie : _readyToDie) {
        if (zombie) zombie->Died.RemoveAll(this);
    }
    _readyToDie.clear();
    _plannedDamages.clear();
    _zombieCounter = checkpoint.GetZombieCounter();
}

void CheckpointLastEnemyDeathDetector::OnDamagePlanned(player::IDamageable& damageable, const player::Damage& damage) {
    const auto [zombie, part] = FindZombie(damageable);
    if (!zombie) return;
    // With 100 health, a planned 60 dooms nobody, but another 50 makes 110 and does. Once the 60
    // has landed, 50 pending is compared with the 40 left, so no hit counts twice.
    const float total = _plannedDamages[zombie] += damage.DamageAmount;
    if (!WillBeZombieKilled(*zombie, total) || IsZombieReadyToDieAlready(*zombie)) return;

    // The damage and the list are updated before the events, so handlers already see this hit in
    // LastDamage and this zombie as ready to die.
    SetLastDamage(damage);
    _readyToDie.emplace_back(zombie);
    zombie->Died.RemoveAll(this);
    zombie->Died.Add(this, &CheckpointLastEnemyDeathDetector::OnZombieDied);
    EnemyAboutToBeKilled(*zombie, *part, damage);
    // With three zombies left, this holds when the third is listed. Without a counter, the last
    // kill is not announced.
    if (_zombieCounter && std::ssize(_readyToDie) == _zombieCounter->LeftZombies()) {
        LastEnemyOnCheckpointAboutToBeKilled(*zombie, *part, damage);
    }
}

void CheckpointLastEnemyDeathDetector::OnDamageApplied(player::IDamageable& damageable, const player::Damage& damage) {
    // For anything but a zombie the key is null, which is never stored, so the search finds
    // nothing.
    const auto planned = _plannedDamages.find(FindZombie(damageable).zombie);
    if (planned != _plannedDamages.end()) planned->second -= damage.DamageAmount;
}

void CheckpointLastEnemyDeathDetector::OnZombieDied(Zombie& zombie) {
    zombie.Died.RemoveAll(this);
    std::erase(_readyToDie, &zombie);
    _plannedDamages.erase(&zombie);
}

} // namespace ui
