#include "meta/offers/offer_remote_configs.h"

#include "services/remote_configs/remote_config_storage_manager.h"
#include "services/remote_configs/remote_configs_extensions.h"

namespace meta {

bool BundleOfferRemoteConfig::IsEnabled() const {
    return services::RemoteConfigsExtensions::GetBool(_storageManager, _keyPrefix + "is_enabled", false);
}

int BundleOfferRemoteConfig::StartShowAfterLevel() const {
    return services::RemoteConfigsExtensions::GetInt(_storageManager, _keyPrefix + "start_show_after_level", 0);
}

int BundleOfferRemoteConfig::ShowEveryNLevel() const {
    return services::RemoteConfigsExtensions::GetInt(_storageManager, _keyPrefix + "show_every_n_level", 0);
}

std::string BundleOfferRemoteConfig::BundleId() const {
    return services::RemoteConfigsExtensions::GetString(_storageManager, _keyPrefix + "bundle_id");
}

} // namespace meta
