/*
 * Routes the hits on the parts of one zombie. OnPartHitted either damages the zombie directly or
 * damages the part first, whose Damaged event leads to OnPartDamaged and from there to the zombie.
 * A part whose health runs out is killed, and if the damage allows it, the part comes off and the
 * loss passes on to what hangs from it. Planned hits are watched as well, so that dooming the last
 * vital part also uses up the zombie's remaining health. Initialize makes these connections and
 * must run before the first hit.
 */
#include "enemies/parts/zombie_parts_controller.h"

#include <algorithm>

#include "enemies/parts/zombie_health.h"
#include "enemies/parts/zombie_part.h"
#include "enemies/parts/zombie_parts_disappear_controller.h"
#include "enemies/parts/zombie_parts_spawner.h"
#include "enemies/parts/zombie_separated_part.h"
#include "enemies/zombie/zombie.h"
#include "player/damage/damage_applier.h"

namespace enemies {
namespace {

// A part already doomed by queued hits does not count, so when two vital parts of one kind are
// doomed in turn, the second is seen as the last.
bool KeepsZombieAlive(const ZombiePart& part) {
    return part.IsNecessaryToLive() && part.IsAlive() && !part.IsPlannedToKill();
}

} // namespace

ZombiePartsController::ZombiePartsController(Zombie& zombie, ZombieHealth& zombieHealth,
                                             ZombiePartsSpawner& zombiePartsSpawner,
                                             ZombiePartsDisappearController& zombiePartsDisappearController,
                                             ZombieRendererMaterialsPool& zombieRendererMaterialsPool,
                                             player::DamageApplier& damageApplier)
    : _zombie(zombie),
      _zombieHealth(zombieHealth),
      _zombiePartsSpawner(zombiePartsSpawner),
      _zombiePartsDisappearController(zombiePartsDisappearController),
      _zombieRendererMaterialsPool(zombieRendererMaterialsPool),
      _damageApplier(damageApplier),
      _parts(zombie.GetComponentsInChildren<ZombiePart>()) {}

void ZombiePartsController::Initialize() {
    _zombie.Reborn.Add(this, &ZombiePartsController::OnReborn);
    _damageApplier.DamagePlanned.Add(this, &ZombiePartsController::OnDamagePlanned);
    for (const auto& part : _parts) {
        part->Hitted.Add(this, &ZombiePartsController::OnPartHitted);
        part->Damaged.Add(this, &ZombiePartsController::OnPartDamaged);
        part->Destroyed.Add(this, &ZombiePartsController::OnPartDestroyed);
        _zombiePartsSpawner.TryPreloadFromConfig(part->Config());
    }
}

void ZombiePartsController::GetAllRenderers(RendererList& list, bool checkToDuplicate) const {
    for (const auto& part : _parts) part->GetAllRenderers(list, checkToDuplicate);
}

void ZombiePartsController::SetSeparatedState(bool isSeparated, bool force) {
    // On rebirth the flag may already have the wanted value, so force applies the skins anyway.
    if (std::exchange(_isSeparated, isSeparated) == isSeparated && !force) return;
    for (const auto& part : _parts) {
        // A lost part stays hidden while the others take over from the whole mesh.
        if (!part->IsDestroyed()) part->SetSkinState(isSeparated);
    }
    _zombie.SetSkinState(!isSeparated);
}

void ZombiePartsController::ApplyDamageToZombie(ZombiePart& part, const player::Damage& damage) {
    _zombie.ApplyDamage(part, damage);
}

player::Damage ZombiePartsController::ModifyDamage(player::Damage damage, float value) {
    damage.DamageAmount = value;
    return damage;
}

void ZombiePartsController::OnReborn() {
    for (const auto& part : _parts) part->SetAlive(_zombieHealth);
    SetSeparatedState(false, true);
}

void ZombiePartsController::OnPartHitted(ZombiePart& part, const player::Damage& damage) {
    if (!_zombie.IsDead()) {
        _zombie.Knock(damage.HitPoint, part.Type());
        if (part.CanBeKilled()) {
            ApplyDamageToPart(part, damage);
        } else {
            ApplyDamageToZombie(part, damage);
        }
    }
    Hitted(part, damage);
}

void ZombiePartsController::ApplyDamageToPart(ZombiePart& part, const player::Damage& damage) {
    // With the limit on, a hit of 15 on a part with 10 left becomes 10, both for the part and,
    // through OnPartDamaged, for the zombie.
    const bool isLimited = _zombieHealth.LimitDamageByPartsHealth() && damage.DamageAmount > part.Health();
    part.ApplyDamage(isLimited ? ModifyDamage(damage, part.Health()) : damage);
}

void ZombiePartsController::OnPartDamaged(ZombiePart& part, const player::Damage& damage) {
    if (part.IsAlive() && part.Health() <= 0) {
        DestroyPart(part, damage, nullptr);
        // The part is killed even when DestroyPart leaves it in place, so damage that cannot take
        // it off still ends it.
        part.KillPart(damage);
    }
    // Comes last, so that a part lost to this hit is already gone if the hit also kills the
    // zombie.
    ApplyDamageToZombie(part, damage);
}

void ZombiePartsController::DestroyPart(ZombiePart& part, const player::Damage& damage,
                                        ZombieSeparatedPart* connectToPart) {
    ZombieSeparatedPart* piece = nullptr;
    if (part.CanBeSeparated(damage, connectToPart)) {
        piece = _zombiePartsSpawner.TryInstantiateFromConfig(part.Config(), part.Position(), part.Rotation());
        // Without a piece from the spawner the part stays on, and so does everything that hangs
        // from it.
        if (!piece) return;
        // The piece takes over shape, motion and materials before the hit is passed to it, so the
        // hit acts on a finished piece.
        ConfigureSeparatedPart(part, *piece, connectToPart);
        piece->Hit(damage);
        _zombiePartsDisappearController.AddDestroyable(*piece);
    } else if (!part.CanBeDestroyed(damage)) {
        return;
    }
    part.DestroyPart(damage);
    // For a part that was blown away piece is null, so its followers come off only if this damage
    // can separate or destroy them in their own right.
    DestroyFollowingParts(part, damage, piece);
}

void ZombiePartsController::ConfigureSeparatedPart(ZombiePart& part, ZombieSeparatedPart& piece,
                                                   ZombieSeparatedPart* connectToPart) {
    part.ConfigureSeparatedPart(piece);
    RendererList renderers;
    part.GetAllRenderers(renderers, false);
    piece.CloneMaterials(_zombieRendererMaterialsPool, renderers);
    piece.AttachTo(connectToPart);
    piece.MarkAsDetach(!part.ConnectToFollowingPart());
    piece.ActivateRagdoll();
}

void ZombiePartsController::DestroyFollowingParts(const ZombiePart& part, const player::Damage& damage,
                                                  ZombieSeparatedPart* piece) {
    for (const auto& other : _parts) {
        if (other == &part || !other->IsAlive() || !other->IsFollowToPart(part)) continue;
        // With C hanging from B and B from A, losing A reaches B here and then C in the nested
        // call. A part is marked dead only after its followers are done, so the links must not
        // form a ring.
        DestroyPart(*other, damage, piece);
        other->KillPart(damage);
    }
}

void ZombiePartsController::OnPartDestroyed(ZombiePart& part, const player::Damage& damage) {
    // Not forced, because from the second loss on the parts are already drawn one by one.
    SetSeparatedState(true, false);
    if (ZombiePartsExtensions::IsLeg(part.Type())) _zombie.Fall();
    Destroyed(part, damage);
}

void ZombiePartsController::OnDamagePlanned(player::IDamageable& damageable, const player::Damage& damage) {
    if (!_zombie.IsActive() || _zombie.IsDead()) return;
    const auto found = std::ranges::find_if(_parts, [&](const ZombiePart* part) { return part == &damageable; });
    if (found != _parts.end()) TryKillZombieOIfNeed(**found, damage);
}

// When the queued hits will take the last vital part, one more is queued behind them for the rest of the health.
void ZombiePartsController::TryKillZombieOIfNeed(ZombiePart& part, const player::Damage& damage) {
    // Stops here too once the part is marked, so further planned hits on it add no second
    // finishing hit.
    if (!KeepsZombieAlive(part) || HasAnyOtherNecessaryToLivePart(part)) return;
    const float planned = _damageApplier.GetPlannedDamage(part);
    if (planned < part.Health()) return;
    part.MarkAsPlanedToKill();
    // With 20 health left and 8 planned on a head that has 5, the head is doomed and 12 more are
    // queued.
    const float rest = _zombie.CurrentHealth() - planned;
    if (rest > 0) _damageApplier.TryHit(part, ModifyDamage(damage, rest), true);
}

bool ZombiePartsController::HasAnyOtherNecessaryToLivePart(const ZombiePart& part) const {
    return std::ranges::any_of(_parts, [&](const ZombiePart* other) {
        // Only the same kind counts: a vital head does not make up for the last vital chest.
        return other != &part && other->Type() == part.Type() && KeepsZombieAlive(*other);
    });
}

} // namespace enemies
