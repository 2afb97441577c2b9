/*
 * Draws what lies in one item slot as an icon and a count. LinkToSlot makes the slot's change
 * message call DoRefresh, which first shows the current item and then sends Refresh, so listeners
 * find the view up to date. GetItemUI uses the same drawing on a copy of the view.
 */
#include "framework/interface/ui_item_slot_interface.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "framework/interface/ui_item_container_interface.h"
#include "framework/inventory/item_slot.h"
#include "framework/items/item_info.h"

namespace framework {

ENGINE_REGISTER(UI_ItemSlotInterface)

Ref<UI_ItemContainerInterface> UI_ItemSlotInterface::Parent() const {
    return GetComponentInParent<UI_ItemContainerInterface>();
}

Ref<ItemSlot> UI_ItemSlotInterface::GetItemSlot() const {
    if (!m_ItemSlot) Log::Error("No item slot is linked to this interface.");
    return m_ItemSlot;
}

std::shared_ptr<Item> UI_ItemSlotInterface::GetItem() const { return m_ItemSlot ? m_ItemSlot->GetItem() : nullptr; }

void UI_ItemSlotInterface::LinkToSlot(ItemSlot& slot) {
    // Dropping the old listener first keeps the view from following two slots, or the same slot
    // twice.
    UnlinkFromSlot();
    m_ItemSlot = slot;
    slot.Changed.AddListener(this, &UI_ItemSlotInterface::DoRefresh);
    DoRefresh();
}

void UI_ItemSlotInterface::UnlinkFromSlot() {
    if (m_ItemSlot) m_ItemSlot->Changed.RemoveListeners(this);
}

void UI_ItemSlotInterface::DoRefresh() {
    Show(GetItem().get());
    Refresh.Send(*this);
}

RectTransform& UI_ItemSlotInterface::GetItemUI(const Item& item, float alpha) const {
    UI_ItemSlotInterface& copy = Instantiate(*this);
    copy.SetEnabled(false);
    if (copy._Graphic) copy._Graphic->SetEnabled(false);
    // The item is handed over directly, so the picture does not depend on a slot being linked to
    // the copy.
    copy.Show(&item);
    auto& group = copy.GetObject().AddComponent<CanvasGroup>();
    group.SetAlpha(alpha);
    group.SetInteractable(false);
    return group.GetRectTransform();
}

void UI_ItemSlotInterface::OnStateChanged(State state) {
    if (m_Stack) m_Stack->SetColor(state == State::Normal ? m_NormalStackColor : m_HighlightStackColor);
}

void UI_ItemSlotInterface::Show(const Item* item) {
    m_Icon->SetEnabled(item);
    // An empty slot keeps its last sprite, which is merely hidden.
    if (const ItemInfo* info = item ? item->Info() : nullptr) m_Icon->SetSprite(info->Icon());
    if (!m_Stack) return;
    const int count = item ? item->CurrentStackSize() : 0;
    // A single item shows no number: a count of 1 hides the text, a count of 5 shows "x5".
    m_Stack->SetEnabled(count > 1);
    if (count > 1) m_Stack->SetText(fmt::format("x{}", count));
}

} // namespace framework
