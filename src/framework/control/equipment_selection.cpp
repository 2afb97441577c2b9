#include "framework/control/equipment_selection.h"

#include "engine/core/format.h"
#include "engine/input/input.h"
#include "framework/inventory/inventory.h"

namespace framework {
namespace {

constexpr float STARTUP_SECONDS = 0.3f;

} // namespace

ENGINE_REGISTER(EquipmentSelection)

void EquipmentSelection::TrySelectSlot(int index) {
    if (!m_HolsterContainer || m_HolsterContainer->Count() == 0) return;
    ItemContainer& holster = *m_HolsterContainer;
    GetPlayer()->EquipItem.Try(holster[Math::Clamp(index, 0, holster.Count() - 1)].GetItem(), false);
}

void EquipmentSelection::OnStart() {
    Player* player = GetPlayer();
    if (!player) return;
    player->DropItem.AddListener(this, &EquipmentSelection::OnPlayerDropItem);
    player->Respawn.AddListener(this, &EquipmentSelection::OnPlayerRespawn);
    m_CanSelectTime = Time::Now() + STARTUP_SECONDS;
    m_HolsterContainer = player->GetInventory()->GetContainerWithName(m_HolsterContainerName);
    if (!m_HolsterContainer) return;

    ItemContainer& holster = *m_HolsterContainer;
    const Item* held = player->EquippedItem.Get().get();
    holster.SelectedSlot.AddChangeListener(this, &EquipmentSelection::TrySelectSlot);
    holster.SelectedSlot.SetAndForceUpdate(held ? holster.GetPositionOfItem(held) : m_FirstSelected - 1);
    holster.Changed.AddListener(this, &EquipmentSelection::OnHolsterContainerUpdate);
}

void EquipmentSelection::OnUpdate() {
    if (!m_HolsterContainer || GetPlayer()->Healing.Active()) return;
    if (m_SelectByDigits) SelectByDigit();
    if (m_EnableScrolling && !GetPlayer()->Pause.Active()) SelectByScrolling();
}

void EquipmentSelection::OnHolsterContainerUpdate(ItemSlot& slot) {
    if (Time::Now() > m_CanSelectTime && slot.HasItem())
        m_HolsterContainer->SelectedSlot.SetAndForceUpdate(m_HolsterContainer->GetPositionOfItem(slot.GetItem().get()));
}

void EquipmentSelection::SelectByDigit() {
    if (!Input::WasAnyKeyPressed() || m_NextTimeCanSelect >= Time::Now()) return;
    if (const std::optional<int> number = ParseInt(Input::TypedText()))
        m_HolsterContainer->SelectedSlot.Set(*number - 1);
    m_NextTimeCanSelect = Time::Now() + m_SelectThreshold;
}

void EquipmentSelection::SelectByScrolling() {
    const float amount = GetPlayer()->ScrollValue.Get() * (m_InvertScrollDirection ? 1 : -1);
    const int direction = amount >= 0 ? 1 : -1;
    m_CurScrollValue = Math::Clamp(m_CurScrollValue + amount, -m_ScrollThreshold, m_ScrollThreshold);
    if (m_CurScrollValue != m_ScrollThreshold * direction || m_NextTimeCanSelect >= Time::Now()) return;
    m_CurScrollValue = 0;
    Scroll(direction);
    m_NextTimeCanSelect = Time::Now() + m_ScrollPause;
}

// The search comes back to the slot it started from and takes that too if it holds an item: the scroll index stays
// where the last scroll left it, and a number key may since have chosen an empty slot, so the start is not always
// what is held. Stopping short of it, a player with one weapon who chose an empty slot could never scroll back to it.
void EquipmentSelection::Scroll(int direction) {
    ItemContainer& holster = *m_HolsterContainer;
    for (int step = 0; step < holster.Count(); ++step) {
        m_CurrentScrollIndex = (m_CurrentScrollIndex + direction + holster.Count()) % holster.Count();
        if (m_ScrollThroughEmptySlots || holster[m_CurrentScrollIndex].HasItem())
            return holster.SelectedSlot.Set(m_CurrentScrollIndex);
    }
}

} // namespace framework
