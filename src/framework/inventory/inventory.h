#pragma once

#include "framework/entities/entity.h"
#include "framework/inventory/item_container.h"

namespace framework {

/// An entity's containers. A request with flags goes only to the containers that match them.
class Inventory final : public EntityComponent {
public:
    Message<> ContainerChanged;

    const std::vector<Ref<ItemContainer>>& Containers();
    std::span<const ContainerGenerator> StartupContainers() const { return m_InitialContainers; }
    std::vector<std::string> GetAllContainerNames() const;
    /// Takes in, or with `add` false lets go of, a container that someone else owns.
    void AddContainer(ItemContainer& container, bool add);

    bool HasContainerWithFlags(ItemContainerFlags flags) { return GetContainerWithFlags(flags); }
    Ref<ItemContainer> GetContainerWithFlags(ItemContainerFlags flags);
    Ref<ItemContainer> GetContainerWithName(std::string_view name);

    bool AddItem(const std::shared_ptr<Item>& item, ItemContainerFlags flags);
    /// Asks only the first matching container.
    int AddItem(ItemKey key, int amount, ItemContainerFlags flags);
    bool RemoveItem(const Item& item);
    int RemoveItemsWithID(int id, int amount, ItemContainerFlags flags) { return RemoveItems(id, amount, flags); }
    int RemoveItemsWithName(std::string_view name, int amount, ItemContainerFlags flags) {
        return RemoveItems(name, amount, flags);
    }

    int GetItemCount(ItemKey key);
    /// Looks only in the inventory's own containers.
    Ref<ItemSlot> GetItemSlot(const Item& item);

private:
    void OnCreate() override;
    void OnContainerChanged() { ContainerChanged.Send(); }
    int RemoveItems(ItemKey key, int amount, ItemContainerFlags flags);

    std::vector<ContainerGenerator> m_InitialContainers;

    bool m_IsBuilt = false;
    std::vector<std::unique_ptr<ItemContainer>> m_SavableContainers;
    std::vector<Ref<ItemContainer>> m_AllContainers;

    ENGINE_COMPONENT(Inventory, (EntityComponent), (m_InitialContainers))
};

} // namespace framework
