#pragma once

#include <string>
#include <vector>

#include "meta/offer_views/ui_ad_offer_view.h"

namespace foundation {
class UIWeaponSkinIcon;
}

namespace player {
class GunsUpgradesController;
class UIBaseGunUpgradeWidget;
} // namespace player

namespace meta {

class WeaponSkin;

/// Offers a locked gun for one level, for a video.
class UIWeaponRentOfferView final : public UIAdOfferView {
public:
    /// With whether the video was watched. A failed video leaves the screen open and reports nothing.
    using ResultCallback = Callback<Ref<WeaponSkin>, bool>;

    void Construct(player::GunsUpgradesController& gunsUpgradesController);

    const std::string& AnalyticsPlacement() const { return _analyticsPlacement; }
    void SetupWeaponSkin(Ref<WeaponSkin> skin);
    void Show(Ref<WeaponSkin> skin, ResultCallback callback);
    void CloseView() override;

private:
    void OnShowRewardCompleted(bool isSuccess) override;
    void Report(bool isWatched);

    Ref<foundation::UIWeaponSkinIcon> _weaponSkinIcon;
    std::vector<Ref<player::UIBaseGunUpgradeWidget>> _statsInfoWidgets;
    std::string _analyticsPlacement;
    Ref<player::GunsUpgradesController> _gunsUpgradesController;
    Ref<WeaponSkin> _currentWeaponSkin;
    ResultCallback _resultCallback;

    ENGINE_COMPONENT(UIWeaponRentOfferView, (UIAdOfferView), (_weaponSkinIcon, _statsInfoWidgets, _analyticsPlacement))
};

} // namespace meta
