#pragma once

#include <string>
#include <vector>

#include "meta/offer_views/ui_offer_view.h"

namespace engine {
class Button;
}

namespace services {
class Advertisement;
}

namespace meta {

/// An offer that is paid for with a video, and shows whether there is one.
class UIAdOfferView : public UIOfferView {
public:
    void Construct(services::Advertisement& advertisement);

protected:
    void Initialize() override;
    void SetOfferEnabled(bool isEnabled) override;
    virtual void OnShowRewardCompleted(bool isSuccess);

private:
    void OnAdButtonClicked();
    void OnRewardedLoaded();
    void UpdateAdElements();

    Ref<Button> _adButton;
    std::string _adPlacement;
    std::vector<Ref<GameObject>> _adActiveElements;
    std::vector<Ref<GameObject>> _adNotActiveElements;
    Ref<services::Advertisement> _advertisement;
    /// Also set while the screen is hidden.
    bool _isAdButtonClicked = false;

    ENGINE_COMPONENT(UIAdOfferView, (UIOfferView), (_adButton, _adPlacement, _adActiveElements, _adNotActiveElements))
};

} // namespace meta
