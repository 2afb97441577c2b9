#pragma once

#include "framework/entities/player.h"

namespace framework {

class ItemContainer;
class ItemSlot;

/// Equips what lies in the holster's selected slot, which digits, scrolling and new items choose.
class EquipmentSelection final : public PlayerComponent {
public:
    void TrySelectSlot(int index);
    void OnPlayerDropItem(const std::shared_ptr<Item>&) { GetPlayer()->EquipItem.Try(nullptr, true); }
    void OnPlayerRespawn() { TrySelectSlot(m_FirstSelected - 1); }
    void OnHolsterContainerUpdate(ItemSlot& slot);

private:
    void OnStart() override;
    void OnUpdate() override;
    void SelectByDigit();
    void SelectByScrolling();
    void Scroll(int direction);

    std::string m_HolsterContainerName;
    /// Counted from 1.
    int m_FirstSelected = 1;
    bool m_EnableScrolling = true;
    bool m_InvertScrollDirection = false;
    float m_ScrollThreshold = 0.3f;
    float m_ScrollPause = 0.3f;
    bool m_ScrollThroughEmptySlots = false;
    bool m_SelectByDigits = true;
    /// Seconds between two selections by key.
    float m_SelectThreshold = 0.3f;

    Ref<ItemContainer> m_HolsterContainer;
    int m_CurrentScrollIndex = 0;
    float m_CurScrollValue = 0;
    float m_NextTimeCanSelect = 0;
    /// Until then, items that arrive in the holster are not selected.
    float m_CanSelectTime = 0;

    ENGINE_COMPONENT(EquipmentSelection, (PlayerComponent),
                     (m_HolsterContainerName, m_FirstSelected, m_EnableScrolling, m_InvertScrollDirection,
                      m_ScrollThreshold, m_ScrollPause, m_ScrollThroughEmptySlots, m_SelectByDigits, m_SelectThreshold))
};

} // namespace framework
