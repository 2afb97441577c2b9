#include "framework/control/heals_manager.h"

#include "framework/inventory/inventory.h"

namespace framework {

ENGINE_REGISTER(HealsManager)

std::shared_ptr<Item> HealsManager::TryGetHealingItem() const {
    if (!m_HealsContainer) return nullptr;
    for (const ItemSlot& slot : m_HealsContainer->Slots()) {
        if (slot.HasItem()) return slot.GetItem();
    }
    return nullptr;
}

void HealsManager::OnStart() {
    Player* player = GetPlayer();
    if (!player) return;
    player->Healing.SetStartTryer({this, &HealsManager::TryStart_Healing});
    player->Healing.AddStopListener(this, &HealsManager::OnStop_Healing);
    m_HealsContainer = player->GetInventory()->GetContainerWithName(m_HealsContainerName);
}

bool HealsManager::TryStart_Healing() {
    Player& player = *GetPlayer();
    if (player.Healing.Active() || (player.Run.Active() && !m_HealWhileRunning)) return false;
    if (player.Health.Get() >= Entity::MAX_HEALTH && !m_HealWithMaxHealth) return false;
    const std::shared_ptr<Item> item = TryGetHealingItem();
    if (!item) return false;
    player.Reload.ForceStop();
    player.Aim.ForceStop();
    // A heal whose item cannot be taken in hand would never end.
    return player.EquipItem.Try(item, false);
}

void HealsManager::OnStop_Healing() {
    Player& player = *GetPlayer();
    const std::shared_ptr<Item> used = player.EquippedItem.Get();
    // A death ends a heal with nothing in hand (see PlayerEquipmentController::OnDeath): nothing to use up, and
    // nothing to go back to.
    if (!used) return;
    player.GetInventory()->RemoveItemsWithName(used->Name(), 1, ItemContainerFlags::Storage);
    player.EquipItem.Try(player.EquippedItem.GetPreviousValue(), false);
}

} // namespace framework
