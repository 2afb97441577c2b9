#pragma once

#include <memory>

#include "framework/interface/ui_slot.h"

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace framework {

class Item;
class ItemSlot;
class UI_ItemContainerInterface;

/// Shows the icon and the count of what lies in one item slot.
class UI_ItemSlotInterface : public UI_Slot {
public:
    Ref<UI_ItemContainerInterface> Parent() const;
    /// Logs an error when none is linked.
    Ref<ItemSlot> GetItemSlot() const;
    bool HasItem() const { return GetItem() != nullptr; }
    std::shared_ptr<Item> GetItem() const;

    void LinkToSlot(ItemSlot& slot);
    /// Stops following the slot, but still names it.
    void UnlinkFromSlot();
    virtual void DoRefresh();
    /// A see-through picture of the item for dragging, without a parent.
    RectTransform& GetItemUI(const Item& item, float alpha) const;

    void Validate() const override { Require(m_Icon, "m_Icon is needed"); }

private:
    void OnCreate() override { StateChanged.AddListener(this, &UI_ItemSlotInterface::OnStateChanged); }
    void OnStateChanged(State state);
    void Show(const Item* item);

    Ref<Image> m_Icon;
    Ref<Text> m_Stack;
    Color m_NormalStackColor = Color::Gray;
    Color m_HighlightStackColor = Color::Black;

    Ref<ItemSlot> m_ItemSlot;

    ENGINE_COMPONENT(UI_ItemSlotInterface, (UI_Slot), (m_Icon, m_Stack, m_NormalStackColor, m_HighlightStackColor))
};

} // namespace framework
