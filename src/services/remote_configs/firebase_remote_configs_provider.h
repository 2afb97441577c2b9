#pragma once

#include "services/remote_configs/ab_testing_info_provider.h"
#include "services/remote_configs/base_remote_configs_provider.h"

namespace platform {
class IRemoteConfigService;
}

namespace services {

class FirebaseInitializer;

/// How long remote values are waited for, and how long they stay fresh.
class FirebaseRemoteConfigProviderConfigs final : public Asset {
public:
    bool IsNecessaryToWait() const { return _isNecessaryToWait; }
    /// In milliseconds.
    int MaxFetchWaitTime() const { return _maxFetchWaitTime; }
    /// In hours.
    int CacheExpiredTime() const { return _cacheExpiredTime; }

    void Validate() const override { Require(_maxFetchWaitTime > 0, "a fetch needs some time"); }

private:
    bool _isNecessaryToWait = false;
    int _maxFetchWaitTime = 0;
    int _cacheExpiredTime = 0;

    ENGINE_ASSET(FirebaseRemoteConfigProviderConfigs, (Asset),
                 (_isNecessaryToWait, _maxFetchWaitTime, _cacheExpiredTime))
};

/// Loads the remote values once Firebase has started. Whatever goes wrong after the player's consent decision, it
/// becomes ready on the cached values, so that loading never hangs on it.
class FirebaseRemoteConfigsProvider final : public BaseRemoteConfigsProvider, public IDisposable {
public:
    FirebaseRemoteConfigsProvider(RemoteConfigsStateProvider& stateProvider, IRemoteConfigsLoader& loader,
                                  IRemoteConfigsSaver& saver, const RemoteConfigManagers& configs,
                                  FirebaseInitializer& firebaseInitializer,
                                  const FirebaseRemoteConfigProviderConfigs& providerConfigs);

    void Initialize() override;
    void Dispose() override;
    bool IsNecessaryToWait() const override { return _providerConfigs.IsNecessaryToWait(); }

private:
    void LoadRemote(Callback<bool> callback) override;
    void OnFirebaseInitialized(bool isSuccess);
    Routine GiveUpUnlessFirebaseStarts();
    Routine LoadRoutine(Callback<bool> callback);
    Task<bool> FetchAndActivate();
    void UpdateFromService(const platform::IRemoteConfigService& service);
    float TimeOut() const;

    FirebaseInitializer& _firebaseInitializer;
    const FirebaseRemoteConfigProviderConfigs& _providerConfigs;
    bool _isDefaultSet = false;

    ENGINE_CLASS(FirebaseRemoteConfigsProvider, (BaseRemoteConfigsProvider))
};

/// Reads the test and the group from the current remote values.
class FirebaseRemoteConfigABTestingInfo final : public Object, public IABTestingInfoProvider {
public:
    explicit FirebaseRemoteConfigABTestingInfo(Named<RemoteConfigStorageManager, "ab_test"> manager)
        : _manager(manager) {}

    std::optional<std::string> AbTestingId() const override;
    std::optional<std::string> AbTestingVariantId() const override;

private:
    Ref<RemoteConfigStorageManager> _manager;

    ENGINE_CLASS(FirebaseRemoteConfigABTestingInfo, (IABTestingInfoProvider))
};

/// Binds the provider and the A/B-test information.
class FirebaseRemoteConfigsProviderComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<FirebaseRemoteConfigProviderConfigs> _providerConfigs;

    ENGINE_COMPONENT(FirebaseRemoteConfigsProviderComponentInstaller, (ComponentInstaller), (_providerConfigs))
};

} // namespace services
