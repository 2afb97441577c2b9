/*
 * Reads the pacing values from the remote configs by key and binds the ad service, its settings
 * and its developer tool in the container.
 */
#include "services/advertising/advertisement_config.h"

#include "services/advertising/advertisement.h"
#include "services/advertising/advertisement_dev_tools.h"
#include "services/remote_configs/remote_configs_extensions.h"

namespace services {

ENGINE_REGISTER(AdvertisementConfig)
ENGINE_REGISTER(AdvertisementComponentInstaller)

int AdvertisementRemoteConfig::AdsInterstitialFirstShowAfterLevel() const {
    // Compared as levelNum < value: at 5, level 4 is refused and level 5 passes, while 0 holds
    // back no level from 0 up.
    return RemoteConfigsExtensions::GetInt(*_manager, "ads_i_first_show_after_level", 0);
}

int AdvertisementRemoteConfig::InterstitialRequestsCount() const {
    return RemoteConfigsExtensions::GetInt(*_manager, "ads_interstitial_requests_count", 0);
}

float AdvertisementRemoteConfig::CooldownAfterShowingAnyAd() const {
    return RemoteConfigsExtensions::GetFloat(*_manager, "ads_cooldown_after_showing_any_ad", 0);
}

void AdvertisementComponentInstaller::InstallBindings(Container& container) {
    // The developer tool's switches change this copy and leave the asset as it is.
    container.Bind<AdvertisementConfig>().FromCopyOf(*_config);
    container.Bind<AdvertisementRemoteConfig>().AsInterfacesAndSelf().Eager();
    container.Bind<Advertisement>().AsInterfacesAndSelf().Eager();
    container.Bind<AdvertisementDevTool>().AsInterfacesAndSelf().Eager();
    // The adapter is optional; Advertisement copes with a null one.
    if (BaseAdAdapterComponentInstaller* adapter = _config->AdAdapter()) {
        container.Inject(*adapter);
        adapter->InstallBindings(container);
    }
}

} // namespace services
