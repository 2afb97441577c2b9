#pragma once

#include "prelude.h"

namespace engine {
class Button;
} // namespace engine

namespace player {
class ArmsActor;
class Weapon;
} // namespace player

namespace ui {

/// The reload and aim buttons.
class UIGameWeaponView final : public Component {
public:
    Event<> ReloadButtonClicked;
    Event<> AimButtonClicked;

    void Validate() const override;

    /// From then on the reload button shows whenever the magazine is not full. Until then it stays hidden.
    void SetActor(player::ArmsActor& actor);
    void ShowAimButton(bool isShown);

private:
    void OnCreate() override;
    void OnStart() override { HideReloadButton(); }
    void OnGunChanged();
    void OnEmitEnded();
    void HideReloadButton();

    Ref<Button> _reloadButton;
    Ref<Button> _aimButton;

    Ref<player::ArmsActor> _actor;
    Ref<player::Weapon> _gun;

    ENGINE_COMPONENT(UIGameWeaponView, (Component), (_reloadButton, _aimButton))
};

} // namespace ui
