/*
 * Connects the player to the game side when the entity starts: damage and drop attempts are
 * answered here, while steps, jumps and falls go to the view model's physics handler. The handler
 * is looked up among the children, so it has to be there by then.
 */
#include "framework_host.h"

#include "framework/equipment/equipment_physics_handler.h"
#include "framework/inventory/inventory.h"

namespace framework {

ENGINE_REGISTER(FrameworkHost)

void FrameworkHost::OnEntityStart() {
    Player& player = *GetPlayer();
    EquipmentPhysicsHandler* viewModel = GetComponentInChildren<EquipmentPhysicsHandler>();
    player.DealDamage.SetTryer({this, &FrameworkHost::TryDealDamage});
    player.DropItem.SetTryer({this, &FrameworkHost::TryDrop});
    player.MoveCycleEnded.AddListener(viewModel, &EquipmentPhysicsHandler::On_StepTaken);
    player.Jump.AddStartListener(viewModel, &EquipmentPhysicsHandler::On_Jump);
    player.FallImpact.AddListener(viewModel, &EquipmentPhysicsHandler::On_FallImpact);
}

bool FrameworkHost::TryDealDamage(const DamageInfo& damage, IDamageable* damageable) {
    // An explicit target wins; otherwise the hit object is searched, so HitObject must be set when
    // no target is given. The result tells whether anything could take the damage.
    if (!damageable) damageable = damage.HitObject->GetObject().GetComponent<IDamageable>();
    if (damageable) damageable->TakeDamage(damage);
    return damageable;
}

/// The dead keep what they hold.
bool FrameworkHost::TryDrop(std::shared_ptr<Item> item) {
    // The order matters: a null item is refused before it is dereferenced, and removal comes last
    // so that a refused drop leaves the inventory alone.
    return item && GetPlayer()->Health.Get() > 0 && GetPlayer()->GetInventory()->RemoveItem(*item);
}

} // namespace framework
