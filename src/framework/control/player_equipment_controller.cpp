#include "framework/control/player_equipment_controller.h"

#include "engine/render/camera.h"
#include "framework/equipment/equipment_handler.h"
#include "framework/inventory/inventory.h"

namespace framework {
namespace {

/// Seconds after the last shot in which an empty gun does not yet reload by itself.
constexpr float AUTO_RELOAD_DELAY = 0.35f;

} // namespace

ENGINE_REGISTER(PlayerEquipmentController)

void PlayerEquipmentController::OnCreate() {
    using Self = PlayerEquipmentController;
    Player* player = GetPlayer();
    if (!player) return SetEnabled(false);
    SetActiveEHandler(*m_EquipmentHandlers.at(0));
    player->EquipItem.SetTryer({this, &Self::TryChangeItem});
    player->SwapItem.SetTryer({this, &Self::TrySwapItems});
    player->DestroyEquippedItem.SetTryer({this, &Self::TryDestroyHeldItem});
    player->UseItem.SetTryer({this, &Self::TryUse});
    // An attempt only keeps its last time while someone listens, and a continuous use ends by that time.
    player->UseItem.AddListener(this, [] {});
    player->ChangeUseMode.SetTryer({this, &Self::TryChangeUseMode});
    player->Aim.SetStartTryer({this, &Self::TryStartAim});
    player->Aim.AddStopListener(this, [this] { ActiveEHandler().OnAimStop(); });
    player->Reload.SetStartTryer({this, &Self::OnReloadStart});
    player->Reload.AddStopListener(this, [this] { ActiveEHandler().OnReloadStop(); });
    player->Death.AddListener(this, &Self::OnDeath);
    player->ObjectInProximity.AddChangeListener(this, &Self::OnChanged_ObjectInProximity);
    player->IsGrounded.AddChangeListener(this,
                                         [this](bool isGrounded) { ActiveEHandler().OnGroundedChange(isGrounded); });
}

void PlayerEquipmentController::OnUpdate() {
    Player& player = *GetPlayer();
    if (player.Reload.Active() && ActiveEHandler().IsDoneReloading()) player.Reload.ForceStop();
    if (m_WaitingToEquip && Time::Now() > m_NextTimeToEquip) {
        m_WaitingToEquip = false;
        Equip(player.EquippedItem.Get());
    }
}

Ref<EquipmentHandler> PlayerEquipmentController::HandlerOf(const Item& item) const {
    for (const Ref<EquipmentHandler>& handler : m_EquipmentHandlers) {
        if (handler->ContainsEquipmentItem(item.Id())) return handler;
    }
    return nullptr;
}

bool PlayerEquipmentController::TryChangeItem(std::shared_ptr<Item> item, bool instantly) {
    // A heal under way keeps its item in hand: swapped away, it would never end the heal, nor could another begin.
    if (GetPlayer()->Healing.Active() || GetPlayer()->EquippedItem.Is(item)) return false;
    // No handler holds an item without equipment: the hands would be left with nothing to hold or show.
    if (item && !ContainsEquipmentItem(*item)) return false;
    ChangeItem(std::move(item), instantly);
    return true;
}

void PlayerEquipmentController::ChangeItem(std::shared_ptr<Item> item, bool instantly) {
    m_WaitingToEquip = true;
    // Before the first equip and after a death nothing is attached, nor in view: there is nothing to put away, and
    // waiting for the bare hands' unequip time would only hold back the item for an animation that never plays.
    if (EquipmentHandler& handler = ActiveEHandler(); handler.HasAttachedItem()) {
        handler.StopUsing();
        StopAimAndReload();
        handler.UnequipItem();
        if (!instantly) m_NextTimeToEquip = Time::Now() + handler.GetEquipmentItem()->EInfo().Unequipping.Duration;
    }
    GetPlayer()->EquippedItem.Set(std::move(item));
}

void PlayerEquipmentController::Equip(std::shared_ptr<Item> item) {
    if (EquipmentHandler* handler = item ? HandlerOf(*item) : nullptr) SetActiveEHandler(*handler);
    StopAimAndReload();
    ActiveEHandler().EquipItem(std::move(item));
    const Ref<EquipmentItem> equipment = ActiveEHandler().GetEquipmentItem();
    GetPlayer()->ActiveEquipmentItem.Set(equipment);
    if (m_FPCamera) m_FPCamera->SetFieldOfView(equipment->EModel().TargetFOV());
}

bool PlayerEquipmentController::TrySwapItems(std::shared_ptr<Item> item) {
    Player& player = *GetPlayer();
    const std::shared_ptr<Item> held = player.EquippedItem.Get();
    // A heal keeps its item in hand (see TryChangeItem): the bandage would be dropped while it heals, the swap's own
    // equip refused, and the heal would end by using up another bandage.
    if (!held || !item || !ContainsEquipmentItem(*item) || player.Healing.Active()) return false;
    const Ref<ItemSlot> slot = player.GetInventory()->GetItemSlot(*held);
    if (!player.DropItem.Try(held)) return false;
    player.DestroyEquippedItem.Try();
    player.EquipItem.Try(item, true);
    if (slot) slot->SetItem(item);
    return true;
}

bool PlayerEquipmentController::TryDestroyHeldItem() {
    Player& player = *GetPlayer();
    const std::shared_ptr<Item> held = player.EquippedItem.Get();
    // During a heal the bandage in hand would go and the equip below be refused; the heal would end by using up
    // another bandage.
    if (!held || player.Healing.Active()) return false;
    player.GetInventory()->RemoveItem(*held);
    player.EquipItem.Try(nullptr, true);
    return true;
}

bool PlayerEquipmentController::TryUse(bool continuously, int useIndex) {
    Player& player = *GetPlayer();
    const EquipmentItem& equipment = *ActiveEHandler().GetEquipmentItem();
    const auto& rules = equipment.EInfo().General;
    const bool isUsable = equipment.CanBeUsed();
    if (!continuously && isUsable && rules.CanStopReloading) player.Reload.ForceStop();
    if (!CanUseItem(equipment)) return false;

    const bool wasUsed = ActiveEHandler().TryUse(continuously, useIndex);
    if (wasUsed) {
        if (rules.StaminaTakePerUse > 0)
            player.Stamina.Set(Math::Max(player.Stamina.Get() - rules.StaminaTakePerUse, 0));
        m_NextTimeCanAutoReload = Time::Now() + AUTO_RELOAD_DELAY;
    }
    if (!isUsable && !continuously && m_AutoReloadOnEmpty && m_NextTimeCanAutoReload < Time::Now())
        player.Reload.TryStart();
    return wasUsed;
}

bool PlayerEquipmentController::CanUseItem(const EquipmentItem& equipment) const {
    const Player& player = *GetPlayer();
    const auto& rules = equipment.EInfo().General;
    if (!player.IsGrounded.Get() && !rules.UseWhileAirborne) return false;
    if (player.Run.Active() && !rules.UseWhileRunning) return false;
    if (rules.StaminaTakePerUse != 0 && player.Stamina.Get() <= rules.StaminaTakePerUse) return false;
    return !player.Reload.Active();
}

bool PlayerEquipmentController::TryChangeUseMode() {
    if (GetPlayer()->Reload.Active() || GetPlayer()->Run.Active() || !ActiveEHandler().HasAttachedItem()) return false;
    return ActiveEHandler().GetEquipmentItem()->TryChangeUseMode();
}

bool PlayerEquipmentController::TryStartAim() {
    const Player& player = *GetPlayer();
    if (player.Run.Active() || player.Reload.Active() || (!m_AimWhileReloading && player.Aim.Active())) return false;
    return ActiveEHandler().TryStartAim();
}

bool PlayerEquipmentController::OnReloadStart() {
    if ((GetPlayer()->Prone.Active() && !m_ReloadWhileProne) || !ActiveEHandler().TryStartReload()) return false;
    if (!m_AimWhileReloading) GetPlayer()->Aim.ForceStop();
    return true;
}

void PlayerEquipmentController::OnChanged_ObjectInProximity(Ref<Collider> collider) {
    if (collider) GetPlayer()->Aim.ForceStop();
}

void PlayerEquipmentController::OnDeath() {
    m_WaitingToEquip = false;
    m_NextTimeCanAutoReload = m_NextTimeToEquip = 0;
    // While the item is still attached, so that it hears its aim and its reload end: after the reset nothing would
    // tell it, and a shotgun whose reload was cut short would load its next one's shells at once, without waiting.
    StopAimAndReload();
    ActiveEHandler().Reset();
    // Nothing is held any more, so that the respawn's selection equips the holster's first item again, even the one
    // held before; and a heal cut short ends, in this order so that it uses nothing up.
    GetPlayer()->EquippedItem.Set(nullptr);
    GetPlayer()->Healing.ForceStop();
}

void PlayerEquipmentController::StopAimAndReload() const {
    GetPlayer()->Aim.ForceStop();
    GetPlayer()->Reload.ForceStop();
}

} // namespace framework
