/*
 * Acts as an ad service without any ads: showing an interstitial or rewarded ad runs its callbacks
 * in place. Each full-screen call goes through Pretend, then reports the ad as loaded and returns
 * true. Banners go through Pretend with empty callbacks, and both banner calls return false.
 */
#include "services/advertising/empty_ad_adapter.h"

#include "services/advertising/advertisement.h"

namespace services {

ENGINE_REGISTER(EmptyAdAdapterComponentInstaller)

void EmptyAdAdapter::InitializeAdapter() {
    LogInfo("Initialize");
    MarkAsInitialized();
}

bool EmptyAdAdapter::HideBanner() {
    LogInfo("Hide banner");
    return false;
}

bool EmptyAdAdapter::ShowInterstitial(const std::string& placement) {
    Pretend(InterstitialCallbacks(), "interstitial", placement);
    InterstitialLoaded();
    return true;
}

bool EmptyAdAdapter::ShowRewarded(const std::string& placement) {
    Pretend(RewardedCallbacks(), "rewarded", placement);
    RewardedLoaded();
    return true;
}

bool EmptyAdAdapter::ShowBanner(const std::string& placement) {
    Pretend({}, "banner", placement);
    return false;
}

// The callbacks run in the order started, success, completion before the show call returns, so
// code that reacts to them runs inside that call.
void EmptyAdAdapter::Pretend(const AdCallbacks& callbacks, std::string_view kind, const std::string& placement) const {
    callbacks.started();
    callbacks.success();
    callbacks.completion();
    LogInfo(fmt::format("Show {}: placement = [{}]", kind, placement));
}

void EmptyAdAdapterComponentInstaller::InstallBindings(Container& container) {
    container.Bind<EmptyAdAdapter>().AsInterfacesAndSelf().WhenInjectedInto<Advertisement>();
}

} // namespace services
