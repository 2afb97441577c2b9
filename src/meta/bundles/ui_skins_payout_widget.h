#pragma once

#include <string_view>
#include <vector>

#include "services/purchases/views/ui_base_iap_widgets.h"

namespace engine {
class Text;
}

namespace foundation {
class UIWeaponSkinIcon;
}

namespace player {
class GunsConfig;
}

namespace services {
struct IAPPayoutsWrapper;
}

namespace meta {

class SkinSystem;

/// Something that an offer holds, under its name.
class UIOfferElement : public Component {
public:
    void SetActive(bool isActive) { GetObject().SetActive(isActive); }
    void SetTitle(std::string_view title);

private:
    Ref<Text> _title;

    ENGINE_COMPONENT(UIOfferElement, (Component), (_title))
};

/// A gun that an offer holds.
class UIOfferWeaponElement final : public UIOfferElement {
public:
    void Construct(SkinSystem& skinSystem, player::GunsConfig& gunsConfig);
    /// Logs an id that names no gun, and stays as it is.
    void Init(std::string_view skinId);

private:
    /// Empty where another widget shows the gun's picture.
    Ref<foundation::UIWeaponSkinIcon> _weaponSkinIcon;
    Ref<SkinSystem> _skinSystem;
    Ref<player::GunsConfig> _gunsConfig;

    ENGINE_COMPONENT(UIOfferWeaponElement, (UIOfferElement), (_weaponSkinIcon))
};

/// Shows as many of a product's guns as it has slots for.
class UISkinsPayoutWidget final : public services::UIBaseIapPayoutsWidget {
public:
    void TryUpdateProductInfo(const services::IAPPayoutsWrapper& payouts) override;

private:
    std::vector<Ref<UIOfferWeaponElement>> _rewards;

    ENGINE_COMPONENT(UISkinsPayoutWidget, (services::UIBaseIapPayoutsWidget), (_rewards))
};

} // namespace meta
