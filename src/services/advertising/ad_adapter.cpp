/*
 * Stores the callbacks of each show, then calls the subclass's overload that takes only the
 * placement.
 */
#include "services/advertising/ad_adapter.h"

namespace services {

bool BaseAdAdapter::ShowInterstitial(const std::string& placement, AdCallbacks callbacks) {
    // Stored first, so they are in place if the subclass reports during the call; they stay even
    // when it returns false.
    _interstitialCallbacks = std::move(callbacks);
    return ShowInterstitial(placement);
}

bool BaseAdAdapter::ShowRewarded(const std::string& placement, AdCallbacks callbacks) {
    _rewardedCallbacks = std::move(callbacks);
    return ShowRewarded(placement);
}

bool BaseAdAdapter::ShowBanner(const std::string& placement, BannerCallbacks callbacks) {
    _bannerCallbacks = std::move(callbacks);
    return ShowBanner(placement);
}

void BaseAdAdapter::MarkAsInitialized() {
    // Set before the event, so listeners already find the adapter initialized.
    _isInitialized = true;
    Initialized();
}

void BaseAdAdapter::LogInfo(std::string_view message) const { Log::Info("[{}] {}", _typeName, message); }

} // namespace services
