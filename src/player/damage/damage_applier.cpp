/*
 * Takes hits in, holds them in a queue and lands them when their time has come. TryHit resolves
 * the real target, scales the damage, queues the hit and announces it through DamagePlanned. A
 * routine then counts the queue down at each physics step, and what is due goes through Hit, which
 * resolves the target again and raises DamageApplied. Unloading the level or disposing empties the
 * queue and stops the routine.
 */
#include "player/damage/damage_applier.h"

#include <algorithm>

#include "foundation/routines/routines_runner.h"
#include "game/loading/levels_controller.h"

namespace player {

// An owner that can't take damage ends the climb, so the hit stays with the last one reached.
IDamageable& DamageApplier::GetRealDamageable(IDamageable& damageable) {
    IDamageable* real = &damageable;
    while (real->HasOwner() && real->Owner()->CanTakeDamage()) real = real->Owner();
    // Protectors can be protected in turn. One that is no IDamageable, or takes no damage, leaves
    // the hit to what it covers.
    while (real->HasProtector() && !real->Protector()->IsBroken()) {
        IDamageable* protector = real->Protector().As<IDamageable>();
        if (!protector || !protector->CanTakeDamage()) break;
        real = protector;
    }
    return *real;
}

DamageApplier::DamageApplier(foundation::SceneRoutinesRunner& routinesRunner, game::LevelsController& levelsController)
    : _routinesRunner(routinesRunner), _levelsController(levelsController) {}

void DamageApplier::Initialize() { _levelsController->LevelUnloaded.Add(this, &DamageApplier::OnLevelUnloaded); }

void DamageApplier::Dispose() {
    if (_levelsController) _levelsController->LevelUnloaded.RemoveAll(this);
    DropPlannedDamages();
}

bool DamageApplier::TryHit(IDamageable& damageable, Damage damage, bool ignoreMultiplier) {
    if (Math::Approximately(damage.DamageAmount, 0)) return false;
    IDamageable& target = GetRealDamageable(damageable);
    if (!target.CanTakeDamage()) return false;
    // The multiplier is that of the resolved target, not of the damageable passed in.
    if (!ignoreMultiplier) damage.DamageAmount *= target.DamageMultiplier();

    // The due time becomes a remaining time: a hit due at 12.5 and planned at 12.0 waits 0.5
    // seconds.
    _plannedDamages.push_back({target, damage, damage.DamageTime - Time::Now()});
    if (!_plannedDamagesRoutine) _plannedDamagesRoutine = _routinesRunner->StartRoutine(DelayedHitRoutine());
    DamagePlanned(target, damage);
    return true;
}

std::optional<DamageBlock> DamageApplier::TryHit(std::span<IDamageable* const> damageables, const Damage& damage) {
    if (damageables.empty()) return std::nullopt;
    DamageBlock block;
    for (IDamageable* damageable : damageables) {
        // The damage is passed by value, so one target's multiplier doesn't carry over to the
        // next.
        if (!TryHit(*damageable, damage)) continue;
        // The block is read from the damageable that was struck, even if its owner or protector
        // takes the hit.
        block.damage = Math::Max(block.damage, damageable->BlockDamage());
        block.stamina = Math::Max(block.stamina, damageable->BlockStamina());
    }
    return block;
}

float DamageApplier::GetPlannedDamage(const IDamageable& damageable) const {
    float sum = 0;
    for (const PlannedDamage& planned : _plannedDamages) {
        // Hits are queued under their resolved target, so asking about a part whose owner takes
        // its hits gives 0.
        if (planned.Damageable.Get() == &damageable) sum += planned.Damage.DamageAmount;
    }
    return sum;
}

Routine DamageApplier::DelayedHitRoutine() {
    co_await EndOfFrame();
    LandDueHits();
    while (!_plannedDamages.empty()) {
        co_await NextPhysicsStep();
        LandDueHits();
    }
}

void DamageApplier::LandDueHits() {
    for (PlannedDamage& planned : _plannedDamages) {
        // With 0.05 seconds left and steps of 0.02, the hit falls due at the third check, at
        // -0.01.
        planned.DecDeltaTime(Time::StepLength());
        planned.isDue = planned.IsTimeToDamage();
    }
    // A hit may plan more, which wait for the next step, or drop the whole queue: so look afresh after each.
    while (true) {
        const auto next = std::ranges::find_if(_plannedDamages, &PlannedDamage::isDue);
        if (next == _plannedDamages.end()) return;
        // Copied and removed before it lands, since listeners may grow or clear the vector and
        // leave the iterator dangling.
        const PlannedDamage due = *next;
        _plannedDamages.erase(next);
        OnDamageReadyToApply(due);
    }
}

// The routine ends by itself once the queue is empty after a check.
void DamageApplier::OnDamageReadyToApply(const PlannedDamage& planned) {
    if (planned.Damageable) Guarded([&] { Hit(*planned.Damageable, planned.Damage); });
}

void DamageApplier::Hit(IDamageable& damageable, const Damage& damage) {
    // A change of target keeps the amount scaled at planning; the new target's multiplier isn't
    // applied.
    IDamageable& real = GetRealDamageable(damageable);
    // Who takes the hit may have changed while it was in the queue.
    if (&real != &damageable) return Hit(real, damage);
    damageable.Hit(damage);
    DamageApplied(damageable, damage);
}

// Nothing from the previous level lands in the next.
void DamageApplier::OnLevelUnloaded(const game::LevelConfig&) { DropPlannedDamages(); }

void DamageApplier::DropPlannedDamages() {
    _plannedDamages.clear();
    // The handle is emptied as well, so that the next TryHit starts a new routine.
    std::exchange(_plannedDamagesRoutine, {}).Stop();
}

void DamageInstaller::InstallBindings(Container& container) {
    container.Bind<DamageApplier>().AsInterfacesAndSelf().Eager();
}

} // namespace player
