/*
 * Sets off explosives in answer to the DamageApplier's DamagePlanned event. OnDamagePlanned
 * resolves the target, FindExplosive decides whether the hit triggers it, and an ExplosionProcess
 * plans the blast's hits through the same DamageApplier. Those hits can bring control back here,
 * so explosions nest.
 */
#include "player/explosions/explosions_system.h"

#include "enemies/parts/zombie_part.h"
#include "game/health/damageable_part.h"
#include "game/props/props.h"
#include "game/props/props_part.h"
#include "player/damage/damage_applier.h"
#include "player/explosions/base_explosion_config.h"
#include "player/explosions/explosiable_damageable.h"
#include "player/explosions/explosion_process.h"

namespace player {

void ExplosionsSystem::Initialize() { _damageApplier.DamagePlanned.Add(this, &ExplosionsSystem::OnDamagePlanned); }

void ExplosionsSystem::Dispose() { _damageApplier.DamagePlanned.RemoveAll(this); }

void ExplosionsSystem::OnDamagePlanned(IDamageable& damageable, const Damage& damage) {
    // A DamageablePart stands for its owner; with no owner nothing explodes.
    IDamageable* target = dynamic_cast<game::DamageablePart*>(&damageable) ? damageable.Owner().Get() : &damageable;
    ExplosiableDamageable* explosive = target ? FindExplosive(*target).Get() : nullptr;
    if (!explosive || explosive->IsExploded()) return;
    // Marked before the blast is planned, because the blast can reach this explosive again and
    // would set it off without end.
    explosive->MarkExploded();

    const auto newProcess = [&] {
        // Components carry no ids of their own: the explosive's object, which holds one explosive, stands for it.
        return ExplosionProcess(_damageApplier, explosive->Config(), explosive->GetObject().InstanceId(),
                                damage.DamageTime, damage.HitPoint);
    };
    // The part gets this hit whatever its layer, since Hit itself checks neither mask nor reach.
    if (auto* part = dynamic_cast<enemies::ZombiePart*>(target)) newProcess().Hit(*part, *part->Collider());
    newProcess().Explode();
    // Explosions set off during Explode are announced before this one.
    Exploded(explosive->Config(), damage.HitPoint);
}

Ref<ExplosiableDamageable> ExplosionsSystem::FindExplosive(IDamageable& damageable) const {
    if (auto* part = dynamic_cast<enemies::ZombiePart*>(&damageable)) {
        // With 30 health, a planned 20 leaves the part's explosive alone and a planned 30 sets it
        // off.
        const bool isDoomed = part->IsPlannedToKill() || _damageApplier.GetPlannedDamage(*part) >= part->Health();
        return isDoomed ? part->GetComponent<ExplosiableDamageable>() : nullptr;
    }
    // Props and their parts need no lethal damage: a planned hit is enough.
    if (auto* props = dynamic_cast<game::Props*>(&damageable)) return props->GetComponent<ExplosiableDamageable>();
    if (auto* part = dynamic_cast<game::PropsPart*>(&damageable)) return part->GetComponent<ExplosiableDamageable>();
    return {};
}

void ExplosionsInstaller::InstallBindings(Container& container) {
    container.Bind<ExplosionsSystem>().AsInterfacesAndSelf().Eager();
}

} // namespace player
