#pragma once

#include "framework/entities/entity.h"
#include "framework/items/item_generator.h"

namespace framework {

/// Fills the containers of the Inventory beside it when the entity starts.
class StartupInventory final : public EntityComponent {
public:
    struct ItemContainerStartupItems {
        std::string Name;
        std::vector<ItemGenerator> StartupItems;

        ENGINE_RECORD(ItemContainerStartupItems, (Name, StartupItems))
    };

    void OnEntityStart() override;

private:
    std::vector<ItemContainerStartupItems> m_ItemContainersStartupItems;

    ENGINE_COMPONENT(StartupInventory, (EntityComponent), (m_ItemContainersStartupItems))
};

} // namespace framework
