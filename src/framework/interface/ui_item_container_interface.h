#pragma once

#include "framework/interface/ui_container_interface.h"
#include "framework/interface/ui_item_slot_interface.h"

namespace framework {

class ItemContainer;

/// Shows the slots of one item container, usually one of the player's.
class UI_ItemContainerInterface final : public UI_ContainerInterface<UI_ItemSlotInterface> {
public:
    /// Logs an error when none is attached.
    Ref<ItemContainer> GetItemContainer() const;

    void OnAttachment() override;
    void AttachToContainer(ItemContainer* container);
    /// The views stop following the container, but still name it.
    void DetachFromContainer();

private:
    bool m_IsPlayerContainer = true;
    std::string m_ContainerName;

    Ref<ItemContainer> m_ItemContainer;

    ENGINE_COMPONENT(UI_ItemContainerInterface, (UI_ContainerInterface<UI_ItemSlotInterface>),
                     (m_IsPlayerContainer, m_ContainerName))
};

} // namespace framework
