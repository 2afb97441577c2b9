/*
 * Switches a zombie between one moving root body and a set of loose part bodies. After rebirth the
 * root is free and the parts are kinematic; death swaps this, and the last recorded hit supplies
 * the push. OnDamaged therefore has to run before OnDied for the killing hit to count.
 */
#include "enemies/parts/zombie_ragdoll.h"

#include "enemies/parts/zombie_part.h"
#include "enemies/parts/zombie_parts_controller.h"
#include "enemies/zombie/zombie.h"
#include "engine/physics/rigidbody.h"

namespace enemies {

ZombieRagdoll::ZombieRagdoll(Zombie& zombie, ZombiePartsController& zombiePartsController)
    : _zombie(zombie), _zombiePartsController(zombiePartsController), _rigidbody(*zombie.GetComponent<Rigidbody>()) {}

void ZombieRagdoll::Initialize() {
    _zombie.Reborn.Add(this, &ZombieRagdoll::OnReborn);
    _zombie.Activated.Add(this, &ZombieRagdoll::OnActivated);
    _zombie.Disabled.Add(this, [this] { _rigidbody.Halt(); });
    _zombie.Damaged.Add(this, &ZombieRagdoll::OnDamaged);
    _zombie.Died.Add(this, &ZombieRagdoll::OnDied);
    SetKinematic(true);
}

void ZombieRagdoll::SetKinematic(bool isKinematic) { _rigidbody.SetKinematic(isKinematic); }

// Takes back what OnDied did to the bodies, and forgets the last hit so that one from an earlier
// life can't push the next corpse.
void ZombieRagdoll::OnReborn() {
    for (const auto& part : _zombiePartsController.ZombieParts()) part->SetKinematic(true);
    SetKinematic(false);
    _lastDamagedZombiePart = nullptr;
    _lastDamage = {};
}

// Becoming active changes nothing here; only the change to inactive freezes the root.
void ZombieRagdoll::OnActivated(Zombie&, bool isActive) {
    if (!isActive) SetKinematic(true);
}

void ZombieRagdoll::OnDamaged(Zombie&, ZombiePart& part, const player::Damage& damage) {
    _lastDamagedZombiePart = part;
    _lastDamage = damage;
}

void ZombieRagdoll::OnDied() {
    SetKinematic(true);
    for (const auto& part : _zombiePartsController.ZombieParts()) {
        // A lost part has no shape to lie on, and would hang through the floor as a weight.
        part->SetKinematic(part->IsDestroyed());
    }
    // An explosion pushes each part, while another hit pushes a single one, or none if no hit was
    // recorded.
    if (_lastDamage.Type == player::EDamageType::Explosion) {
        for (const auto& part : _zombiePartsController.ZombieParts()) part->AddForceByExplosion(_lastDamage);
    } else if (ZombiePart* part = PushedPart()) {
        part->AddForceAtPosition(_lastDamage.Direction * _lastDamage.ImpactForce, _lastDamage.HitPoint,
                                 _lastDamage.ImpactForceMode);
    }
}

// The push meant for a lost part goes to the stump that it would have dragged along.
ZombiePart* ZombieRagdoll::PushedPart() const {
    ZombiePart* part = _lastDamagedZombiePart;
    while (part && part->IsDestroyed()) {
        // The search starts at the parent's object to get past the lost part itself. With a hand
        // and its forearm both lost, the loop runs twice and ends at the upper arm; it gives null
        // if no part is left above.
        part = part->GetTransform().Parent()->GetObject().GetComponentInParent<ZombiePart>();
    }
    return part;
}

} // namespace enemies
