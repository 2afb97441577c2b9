#include "services/sdk/dev2dev_initializer.h"

namespace services {

ENGINE_REGISTER(Dev2DevConfig)
ENGINE_REGISTER(Dev2DevAssetInstaller)

using platform::IDevToDev;

IDevToDev::ETracking Dev2DevConfig::GetTrackingAvailability() const {
    return _trackingStatus ? IDevToDev::ETracking::Enable : IDevToDev::ETracking::Disable;
}

Task<std::optional<bool>> Dev2DevInitializer::InitControllerRoutine() {
    const std::string& appId = _config.GetCurrentPlatformAppId();
    if (appId.empty()) {
        Log::Exception(std::invalid_argument("Dev2DevInitializer->InitControllerRoutine: appId=[]"));
        co_return std::nullopt;
    }

    IDevToDev::Instance().SetUserProperty("ad_tracker_id", _config.AdTrackerId());
    co_await NextFrame();
    // The service answers once it has started, or that it could not: a start that failed is reported as such
    // instead of leaving the start-up waiting for a completion that never comes.
    const bool isSuccess =
        co_await IDevToDev::Instance().Initialize(appId, _config.GetConfiguration(), _abTestListener);
    if (isSuccess) Log::Info("Dev2DevInitializer->OnDTDInitialized");
    co_return isSuccess;
}

void Dev2DevAssetInstaller::InstallBindings(Container& container) {
    container.Bind<Dev2DevInitializer>().AsInterfacesAndSelf().With(_dev2DevConfig).Eager();
}

} // namespace services
