/*
 * Binds a row of slot views to an item container, one view for each slot at the same index. A
 * player's container is looked up by name at attachment; after that each view follows its own
 * slot.
 */
#include "framework/interface/ui_item_container_interface.h"

#include "framework/inventory/inventory.h"

namespace framework {

ENGINE_REGISTER(UI_ItemContainerInterface)

Ref<ItemContainer> UI_ItemContainerInterface::GetItemContainer() const {
    if (!m_ItemContainer) Log::Error("There's no item container linked. Can't retrieve any!");
    return m_ItemContainer;
}

void UI_ItemContainerInterface::OnAttachment() {
    if (m_IsPlayerContainer && PlayerStorage())
        AttachToContainer(PlayerStorage()->GetContainerWithName(m_ContainerName));
}

void UI_ItemContainerInterface::AttachToContainer(ItemContainer* container) {
    // Linking needs a view at every index of the container, so it waits for a successful
    // GenerateSlots.
    if (!container || !GenerateSlots(container->Count())) return;
    m_ItemContainer = container;
    for (int index = 0; index < container->Count(); ++index) SlotInterfaces()[index]->LinkToSlot((*container)[index]);
}

void UI_ItemContainerInterface::DetachFromContainer() {
    for (const Ref<UI_ItemSlotInterface>& slot : SlotInterfaces()) slot->UnlinkFromSlot();
}

} // namespace framework
