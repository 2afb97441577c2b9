#pragma once

#include "framework/entities/player.h"

namespace framework {

class ItemContainer;

/// Starts Healing by equipping the first item of the heals container; afterwards it uses one up and goes back.
class HealsManager final : public PlayerComponent {
public:
    std::shared_ptr<Item> TryGetHealingItem() const;

private:
    void OnStart() override;
    bool TryStart_Healing();
    void OnStop_Healing();

    std::string m_HealsContainerName = "Backpack";
    bool m_HealWhileRunning = false;
    bool m_HealWithMaxHealth = false;

    Ref<ItemContainer> m_HealsContainer;

    ENGINE_COMPONENT(HealsManager, (PlayerComponent), (m_HealsContainerName, m_HealWhileRunning, m_HealWithMaxHealth))
};

} // namespace framework
