/*
 * Stands between the player's hub and the equipment handlers. OnCreate installs the Try methods as
 * the hub's answers, so requests arrive there, are checked against the player's activities and go
 * on to the active handler. Changing an item has two stages: ChangeItem puts the old one away and
 * records the new one, and a later OnUpdate calls Equip once the waiting time has passed.
 */
#pragma once

#include "framework/entities/player.h"

namespace engine {
class Camera;
} // namespace engine

namespace framework {

class EquipmentHandler;

/// Answers the hub's requests to equip, swap, use, aim and reload, and passes those it allows to the right handler.
class PlayerEquipmentController final : public PlayerComponent {
public:
    // Needs a handler to be set already; OnCreate sets one before it registers anything on the
    // hub.
    EquipmentHandler& ActiveEHandler() const { return *m_ActiveEHandler; }
    void SetActiveEHandler(EquipmentHandler& handler) { m_ActiveEHandler = handler; }
    bool ContainsEquipmentItem(const Item& item) const { return HandlerOf(item); }

    // OnCreate takes the first handler with at(0), which throws on an empty list.
    void Validate() const override { Require(!m_EquipmentHandlers.empty(), "m_EquipmentHandlers must not be empty"); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<EquipmentHandler> HandlerOf(const Item& item) const;
    bool TryChangeItem(std::shared_ptr<Item> item, bool instantly);
    void ChangeItem(std::shared_ptr<Item> item, bool instantly);
    void Equip(std::shared_ptr<Item> item);
    bool TrySwapItems(std::shared_ptr<Item> item);
    bool TryDestroyHeldItem();
    bool TryUse(bool continuously, int useIndex);
    bool CanUseItem(const EquipmentItem& equipment) const;
    bool TryChangeUseMode();
    bool TryStartAim();
    bool OnReloadStart();
    void OnChanged_ObjectInProximity(Ref<Collider> collider);
    void OnDeath();
    void StopAimAndReload() const;

    Ref<Camera> m_FPCamera;
    bool m_AimWhileReloading = false;
    bool m_ReloadWhileProne = false;
    bool m_AutoReloadOnEmpty = true;
    // Order matters: the first is active from the start, and the first that contains an item's id
    // receives that item.
    std::vector<Ref<EquipmentHandler>> m_EquipmentHandlers;

    Ref<EquipmentHandler> m_ActiveEHandler;
    float m_NextTimeCanAutoReload = 0;
    // Compared with Time::Now(), and read just while m_WaitingToEquip is set.
    float m_NextTimeToEquip = 0;
    // A death clears it too, so that an item still on its way is not equipped afterwards.
    bool m_WaitingToEquip = false;

    ENGINE_COMPONENT(PlayerEquipmentController, (PlayerComponent),
                     (m_FPCamera, m_AimWhileReloading, m_ReloadWhileProne, m_AutoReloadOnEmpty, m_EquipmentHandlers))
};

} // namespace framework
