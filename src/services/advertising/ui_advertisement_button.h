/*
 * Declares a component that ties a button to the availability of one kind of ad. Becoming enabled
 * triggers Refresh, which leads to Enable or Disable, and both go through ShowAvailability so that
 * the button and its dependent objects change together.
 */
#pragma once

#include "prelude.h"

namespace engine {
class Button;
}

namespace services {

class Advertisement;

/// Keeps the button on its object pressable only while an ad is ready.
class UIAdvertisementButton final : public Component {
public:
    enum class AdType { Rewarded, Interstitial };
    ENGINE_NESTED_ENUM(AdType, Rewarded, Interstitial)

    void Construct(Advertisement& advertisement);
    void Validate() const override;

    Button& GetButton() const;
    bool IsAdAvailable() const;
    void Refresh();
    void Enable() { ShowAvailability(true); }
    void Disable() { ShowAvailability(false); }
    void ToggleEnable(bool isEnabled);
    void ToggleInteraction(bool isActive);

private:
    void OnEnable() override { Refresh(); }
    void ShowAvailability(bool isAvailable);
    void RunWaitingRoutine();
    Routine WaitForLoading();

    AdType _adType = AdType::Rewarded;
    // When false, a missing ad leaves the button disabled until a later call refreshes or enables
    // it.
    bool _isWaitForAdsInitializationInRoutine = true;
    std::vector<Ref<GameObject>> _showObjectsWhenAdvertisementNotReady;
    std::vector<Ref<GameObject>> _hideObjectsWhenAdvertisementNotReady;
    // Set by Construct and left out of the field list below, unlike the four settings above it.
    Ref<Advertisement> _advertisement;
    RoutineHandle _waitingForLoadingRoutine;

    ENGINE_COMPONENT(UIAdvertisementButton, (Component),
                     (_adType, _isWaitForAdsInitializationInRoutine, _showObjectsWhenAdvertisementNotReady,
                      _hideObjectsWhenAdvertisementNotReady))
};

} // namespace services
