#pragma once

#include "services/remote_configs/remote_config_storage_manager.h"

namespace services {

/// How often the player may be asked.
class IRateUsConfig {
public:
    virtual int RateUsMinLevel() const = 0;
    virtual int RateUsLevelsDistance() const = 0;
    virtual int RateUsHoursDistance() const = 0;

protected:
    ~IRateUsConfig() = default;
};

/// How the popup behaves. Its own rule values are not used: the remote ones are.
class RateUsConfig final : public Asset, public IRateUsConfig {
public:
    int RateUsMinLevel() const override { return _rateusMinLevel; }
    int RateUsLevelsDistance() const override { return _rateusLevelsDistance; }
    int RateUsHoursDistance() const override { return _rateusHoursDistance; }
    int EstimateOnOpen() const { return _estimateOnOpen; }
    /// A rating from here upwards opens the store page.
    int PositiveEstimateBorder() const { return _positiveEstimateBorder; }
    bool ShowAgainAfterApplicationUpdate() const { return _showAgainAfterApplicationUpdate; }
    const std::string& IOSAppID() const { return _iOSAppID; }
    /// Scheme and host.
    const std::string& StoreHost() const { return _storeHost; }

private:
    int _rateusMinLevel = 0;
    int _rateusLevelsDistance = 0;
    int _rateusHoursDistance = 0;
    int _estimateOnOpen = 0;
    int _positiveEstimateBorder = 4;
    bool _showAgainAfterApplicationUpdate = false;
    std::string _storeHost;
    std::string _iOSAppID;

    ENGINE_ASSET(RateUsConfig, (Asset),
                 (_rateusMinLevel, _rateusLevelsDistance, _rateusHoursDistance, _estimateOnOpen,
                  _positiveEstimateBorder, _showAgainAfterApplicationUpdate, _storeHost, _iOSAppID))
};

/// The rules from the remote values.
class RateUsRemoteConfig final : public Object, public IRateUsConfig {
public:
    explicit RateUsRemoteConfig(Named<RemoteConfigStorageManager, "rateus"> manager) : _manager(manager) {}

    int RateUsMinLevel() const override;
    int RateUsLevelsDistance() const override;
    int RateUsHoursDistance() const override;

private:
    Ref<RemoteConfigStorageManager> _manager;
};

} // namespace services
