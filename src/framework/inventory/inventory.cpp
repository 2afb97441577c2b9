/*
 * Treats several item containers as one store. Containers() builds the inventory's own from their
 * generators on the first call, and requests that go through it need no set-up beforehand.
 * AddContainer lets containers owned elsewhere join the list, and changes in listed containers are
 * sent on as ContainerChanged. m_SavableContainers owns the built containers, while
 * m_AllContainers only refers to those and to the guests.
 */
#include "framework/inventory/inventory.h"

#include <algorithm>

#include "framework/items/item_database.h"

namespace framework {

ENGINE_REGISTER(Inventory)

const std::vector<Ref<ItemContainer>>& Inventory::Containers() {
    // The flag is set before the loop because AddContainer calls Containers() again; set
    // afterwards, the building would start over without end.
    if (!std::exchange(m_IsBuilt, true)) {
        for (const ContainerGenerator& generator : m_InitialContainers)
            AddContainer(*m_SavableContainers.emplace_back(generator.GenerateContainer(&GetTransform())), true);
    }
    // Guests can go away before the inventory does. Dropping null references here lets callers use
    // the entries untested, but the returned list may change at the next call.
    std::erase_if(m_AllContainers, [](const ItemContainer* container) { return !container; });
    return m_AllContainers;
}

std::vector<std::string> Inventory::GetAllContainerNames() const {
    std::vector<std::string> names;
    for (const ContainerGenerator& generator : m_InitialContainers) names.push_back(generator.m_Name);
    return names;
}

void Inventory::AddContainer(ItemContainer& container, bool add) {
    if (!add) {
        Containers();
        std::erase(m_AllContainers, &container);
        container.Changed.RemoveListeners(this);
    } else if (std::ranges::count(Containers(), &container, &Ref<ItemContainer>::Get) == 0) {
        // Reached only when the container is not listed yet, so one change is not announced twice.
        m_AllContainers.emplace_back(container);
        container.Changed.AddListener(this, &Inventory::OnContainerChanged);
    }
}

Ref<ItemContainer> Inventory::GetContainerWithFlags(ItemContainerFlags flags) {
    for (ItemContainer* container : Containers()) {
        if (container->Matches(flags)) return container;
    }
    return nullptr;
}

Ref<ItemContainer> Inventory::GetContainerWithName(std::string_view name) {
    for (ItemContainer* container : Containers()) {
        if (container->Name() == name) return container;
    }
    return nullptr;
}

bool Inventory::AddItem(const std::shared_ptr<Item>& item, ItemContainerFlags flags) {
    // Stops at the first matching container that accepts the item; a refusal passes it to the
    // next.
    return std::ranges::any_of(Containers(),
                               [&](ItemContainer* each) { return each->Matches(flags) && each->AddItem(item); });
}

int Inventory::AddItem(ItemKey key, int amount, ItemContainerFlags flags) {
    ItemContainer* container = GetContainerWithFlags(flags);
    return container ? container->AddItem(key, amount) : 0;
}

bool Inventory::RemoveItem(const Item& item) {
    return std::ranges::any_of(Containers(), [&item](ItemContainer* each) { return each->RemoveItem(item); });
}

int Inventory::GetItemCount(ItemKey key) {
    int count = 0;
    for (const ItemContainer* container : Containers()) count += container->GetItemCount(key);
    return count;
}

Ref<ItemSlot> Inventory::GetItemSlot(const Item& item) {
    for (const auto& container : m_SavableContainers) {
        // Position 0 is a valid find; a negative one means the item is not in this container.
        if (const int position = container->GetPositionOfItem(&item); position >= 0) return (*container)[position];
    }
    return nullptr;
}

void Inventory::OnCreate() {
    if (ItemDatabase::AssetExists()) return;
    Log::Error("No ItemDatabase found, this storage component will be disabled!");
    SetEnabled(false);
}

int Inventory::RemoveItems(ItemKey key, int amount, ItemContainerFlags flags) {
    int removed = 0;
    for (ItemContainer* container : Containers()) {
        // Each container is asked for what is still owed: to remove 5 when the first gives 3, the
        // next is asked for 2.
        if (container->Matches(flags)) removed += container->RemoveItem(key, amount - removed);
    }
    return removed;
}

} // namespace framework
