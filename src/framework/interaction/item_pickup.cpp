/*
 * Builds the pickup's item from a database name, or takes one through SetItem, and hands it to the
 * inventory of whoever interacts or walks in. Both ways meet in TryPickUp, which destroys the
 * object only when the inventory accepts the item.
 */
#include "framework/interaction/item_pickup.h"

#include "engine/core/format.h"
#include "engine/physics/collider.h"
#include "framework/entities/humanoid.h"
#include "framework/extensions/color_utils.h"
#include "framework/interface/ui_message_displayer.h"
#include "framework/inventory/inventory.h"
#include "framework/items/item_database.h"

namespace framework {
namespace {

constexpr float MESSAGE_LINE_HEIGHT = 16;

} // namespace

ENGINE_REGISTER(ItemPickup)

void ItemPickup::SetItem(std::shared_ptr<Item> item) {
    m_ItemInstance = std::move(item);
    if (!m_ItemInstance) return;
    m_Item = m_ItemInstance->Name();
    // Starts from the authored text, not the current one, so that repeated calls do not pile up
    // counts. "Take {0}" with 3 of "Rope" becomes "Take ROPE x 3".
    std::string text = m_InitialInteractionText;
    if (const int count = m_ItemInstance->CurrentStackSize(); count > 1) text += fmt::format(" x {}", count);
    InteractionText.Set(Format(text, ToUpper(m_Item)));
}

void ItemPickup::OnInteractionEnd(Humanoid& humanoid) {
    // Comes before the base call, which sets the progress back to 0.
    TryPickUp(humanoid, InteractionProgress.Get());
    InteractiveObject::OnInteractionEnd(humanoid);
}

void ItemPickup::OnCreate() {
    InteractiveObject::OnCreate();
    // The base has just set the authored text, and SetItem below replaces it, so it must be saved
    // between the two.
    m_InitialInteractionText = InteractionText.Get();
    const ItemInfo* info = ItemDatabase::GetItemByName(m_Item);
    // A pickup taken by touch, or one whose item is unknown, does not answer to interaction.
    if (!info || m_PickUpMethod != PickUpMethod::InteractionBased) SetInteractionEnabled(false);
    if (!info) return;
    if (m_PickUpMethod == PickUpMethod::TriggerBased) AddTrigger();
    SetItem(std::make_shared<Item>(*info, m_ItemCount));
}

void ItemPickup::TryPickUp(Humanoid& humanoid, float) {
    // Picked up already this frame (a second touch before the pickup is gone): the item must not be given twice.
    if (GetObject().IsDestroyed()) return;
    if (!m_ItemInstance) return Log::Error("Item Instance is null, can't pick up anything.");
    // When the inventory refuses, the pickup stays in the world and can be tried again.
    if (!humanoid.GetInventory()->AddItem(m_ItemInstance, m_TargetContainers))
        return Tell(Format("<color={0}>Inventory Full</color>", ColorUtils::ColorToHex(m_InventoryFullColor)));
    Tell(SuccessMessage());
    GetObject().Destroy();
}

void ItemPickup::AddTrigger() {
    auto& trigger = GetObject().AddComponent<SphereCollider>();
    trigger.SetTrigger(true);
    trigger.SetRadius(m_TriggerRadius);
    trigger.TriggerEntered.Add(this, &ItemPickup::OnTriggerEntered);
}

void ItemPickup::OnTriggerEntered(Collider& other) {
    // Colliders without a Humanoid are ignored; a touch has no hold time, hence the 0.
    if (Humanoid* humanoid = other.GetComponent<Humanoid>()) TryPickUp(*humanoid, 0);
}

std::string ItemPickup::SuccessMessage() const {
    const bool stacks = m_ItemInstance->Info()->Stacks();
    // The count is passed in both cases, but the text for an item that does not stack has no place
    // for it.
    return Format(stacks ? "Picked up <color={0}>{1}</color> x {2}" : "Picked up <color={0}>{1}</color>",
                  ColorUtils::ColorToHex(m_ItemCountColor), m_ItemInstance->Name(), m_ItemInstance->CurrentStackSize());
}

void ItemPickup::Tell(std::string_view message) const {
    // Without a displayer the message is dropped, and the pickup goes on as usual.
    if (UI_MessageDisplayer* displayer = UI_MessageDisplayer::Instance())
        displayer->PushMessage(message, m_BaseMessageColor, MESSAGE_LINE_HEIGHT);
}

} // namespace framework
