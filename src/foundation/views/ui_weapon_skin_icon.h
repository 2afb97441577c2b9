#pragma once

#include "ui/widgets/ui_skin_view.h"

namespace meta {
class WeaponSkin;
}

namespace foundation {

/// Shows a weapon's icon, which it loads on demand and holds until another replaces it.
class UIWeaponSkinIcon final : public ui::UISkinView {
public:
    /// Of several requests only the last is shown, whenever their loads complete.
    void LoadIcon(const meta::WeaponSkin& weaponSkin);
    /// Shows the default sprite, and forgets a request that is still loading.
    void ResetIcon();

private:
    void OnDestroy() override;
    void OnIconLoaded(const AssetRef<Sprite>& reference, Ref<Sprite> sprite);

    Ref<const meta::WeaponSkin> _requestedSkin;
    Ref<Sprite> _loadedSprite;

    ENGINE_COMPONENT(UIWeaponSkinIcon, (ui::UISkinView), ())
};

} // namespace foundation
