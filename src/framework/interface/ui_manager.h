#pragma once

#include <optional>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/ui/text/font_library.h"
#include "framework/events/activity.h"
#include "framework/events/message.h"
#include "framework/events/value.h"

namespace engine {
class Canvas;
} // namespace engine

namespace framework {

class Inventory;
class Player;
class UserInterfaceBehaviour;

/// The root of the interface: it attaches everything below it to the player, and holds what those parts share.
class UIManager final : public Component {
public:
    Value<bool> Dragging;
    Value<bool> DraggingItem;
    Message<> PointerDown;
    Activity<> OnConsoleOpened;
    Activity<> ItemWheel;

    Ref<Player> GetPlayer() const { return m_Player; }
    Ref<Canvas> GetCanvas() const { return m_Canvas; }
    EKeyCode AutoMoveKey() const { return m_AutoMoveKey; }
    EFont MainFont() const { return m_MainFont; }

    void AttachToPlayer(Ref<Player> player);
    void Validate() const override { Require(m_Canvas, "m_Canvas is needed"); }

private:
    void OnUpdate() override;

    Ref<Canvas> m_Canvas;
    EKeyCode m_AutoMoveKey = EKeyCode::None;
    EFont m_MainFont = EFont::Regular;

    Ref<Player> m_Player;
    /// Those that were there at the first attachment.
    std::optional<std::vector<Ref<UserInterfaceBehaviour>>> m_UIBehaviours;

    ENGINE_COMPONENT(UIManager, (Component), (m_Canvas, m_AutoMoveKey, m_MainFont))
};

/// Base of the parts of the interface that show something of the player.
class UserInterfaceBehaviour : public Component {
public:
    Ref<UIManager> GetUIManager() const;
    Ref<Player> GetPlayer() const;
    Ref<Inventory> PlayerStorage() const;

    virtual void OnAttachment() {}
    /// After every part has had OnAttachment.
    virtual void OnPostAttachment() {}

private:
    mutable Ref<UIManager> m_UIManager;

    ENGINE_COMPONENT(UserInterfaceBehaviour, (Component), ())
};

} // namespace framework
