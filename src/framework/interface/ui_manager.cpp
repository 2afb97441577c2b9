/*
 * Connects the parts of the interface to the player. The manager collects the behaviours below it
 * once, then runs the attachment hooks on them at each attachment. The behaviours find the manager
 * on first use and keep it, and reach the player and the inventory through it, getting null while
 * either link is absent.
 */
#include "framework/interface/ui_manager.h"

#include "engine/input/input.h"
#include "engine/ui/canvas/canvas.h"
#include "framework/entities/player.h"

namespace framework {

ENGINE_REGISTER(UIManager)

void UIManager::AttachToPlayer(Ref<Player> player) {
    if (!m_Canvas->IsActiveAndEnabled()) m_Canvas->GetObject().SetActive(true);
    if (!m_UIBehaviours) m_UIBehaviours = GetComponentsInChildren<UserInterfaceBehaviour>(EInactive::Include);
    // Must be set before the hooks run, since they ask for the player through GetPlayer.
    m_Player = player;
    for (const auto pass : {&UserInterfaceBehaviour::OnAttachment, &UserInterfaceBehaviour::OnPostAttachment}) {
        for (UserInterfaceBehaviour* behaviour : *m_UIBehaviours) {
            if (behaviour) (behaviour->*pass)();
        }
    }
}

void UIManager::OnUpdate() {
    if (Input::WasMousePressed()) PointerDown.Send();
}

Ref<UIManager> UserInterfaceBehaviour::GetUIManager() const {
    if (!m_UIManager) m_UIManager = GetComponentInChildren<UIManager>();
    if (!m_UIManager) m_UIManager = GetComponentInParent<UIManager>();
    return m_UIManager;
}

Ref<Player> UserInterfaceBehaviour::GetPlayer() const { return GetUIManager() ? GetUIManager()->GetPlayer() : nullptr; }

Ref<Inventory> UserInterfaceBehaviour::PlayerStorage() const {
    return GetPlayer() ? GetPlayer()->GetInventory() : nullptr;
}

} // namespace framework
