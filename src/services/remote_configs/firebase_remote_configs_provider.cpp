/*
 * Loads remote values through Firebase and falls back to the cached ones when that fails.
 * Initialize subscribes to the Firebase start-up and runs the base reload; LoadRemote then either
 * starts LoadRoutine at once or leaves a timed watcher behind until Firebase reports. LoadRoutine
 * sends the defaults, fetches, activates, stores the result and marks the provider ready. The
 * ready flag is the shared gate between these paths: once it is set, a late load changes nothing.
 */
#include "services/remote_configs/firebase_remote_configs_provider.h"

#include "engine/core/time_out.h"
#include "platform/remote_config/remote_config_service.h"
#include "services/sdk/firebase_initializer.h"

namespace services {

ENGINE_REGISTER(FirebaseRemoteConfigProviderConfigs)
ENGINE_REGISTER(FirebaseRemoteConfigsProviderComponentInstaller)

using platform::EFetchFailureReason;
using platform::ELastFetchStatus;
using platform::IRemoteConfigService;

namespace {

void LogFetch(bool isCompleted, const platform::FetchInfo& info) {
    constexpr std::string_view PREFIX = "FirebaseRemoteConfigsProvider->FetchComplete->";
    if (isCompleted) {
        Log::Info("{}Fetch completed successfully!", PREFIX);
    } else {
        Log::Error("{}Fetch encountered an error.", PREFIX);
    }

    if (info.lastFetchStatus == ELastFetchStatus::Pending) Log::Warning("{}Latest Fetch call still pending.", PREFIX);
    // Only a failed fetch carries a reason worth logging. A reason other than the two below adds
    // no line.
    if (info.lastFetchStatus != ELastFetchStatus::Failure) return;
    if (info.lastFetchFailureReason == EFetchFailureReason::Throttled) {
        Log::Error("{}Fetch throttled until {}", PREFIX, info.throttledEndTime.ToString());
    } else if (info.lastFetchFailureReason == EFetchFailureReason::Error) {
        Log::Error("{}Fetch failed for unknown reason.", PREFIX);
    }
}

} // namespace

FirebaseRemoteConfigsProvider::FirebaseRemoteConfigsProvider(RemoteConfigsStateProvider& stateProvider,
                                                             IRemoteConfigsLoader& loader, IRemoteConfigsSaver& saver,
                                                             const RemoteConfigManagers& configs,
                                                             FirebaseInitializer& firebaseInitializer,
                                                             const FirebaseRemoteConfigProviderConfigs& providerConfigs)
    : BaseRemoteConfigsProvider(stateProvider, loader, saver, configs),
      _firebaseInitializer(firebaseInitializer),
      _providerConfigs(providerConfigs) {}

void FirebaseRemoteConfigsProvider::Initialize() {
    // Subscribes before the base reload, so that a start-up finishing during or after it is still
    // noticed.
    _firebaseInitializer.Initialized.Add(this, &FirebaseRemoteConfigsProvider::OnFirebaseInitialized);
    BaseRemoteConfigsProvider::Initialize();
}

void FirebaseRemoteConfigsProvider::Dispose() { _firebaseInitializer.Initialized.RemoveAll(this); }

void FirebaseRemoteConfigsProvider::LoadRemote(Callback<bool> callback) {
    // Once ready, the values stay as they are until Reload lowers the flag. This also turns away a
    // Firebase start that succeeds after the provider has given up on it.
    if (IsReadyToUse()) return callback(false);
    if (_firebaseInitializer.IsInitialized()) {
        Routines::Start(LoadRoutine(std::move(callback)));
    } else {
        // The caller hears false now, but the load is only postponed: OnFirebaseInitialized calls
        // LoadRemote again if the start-up succeeds in time.
        Routines::Start(GiveUpUnlessFirebaseStarts());
        callback(false);
    }
}

void FirebaseRemoteConfigsProvider::OnFirebaseInitialized(bool isSuccess) {
    if (isSuccess) {
        LoadRemote({});
    } else {
        // A failed start-up leaves nothing to fetch, so the cached values set by LoadSaved become
        // final for this load.
        SetReadyToUse(true);
    }
}

Routine FirebaseRemoteConfigsProvider::GiveUpUnlessFirebaseStarts() {
    const FirebaseInitializer& firebase = _firebaseInitializer;
    // A service start-up that never ends (or one that consent refused) would keep the loading screen up for good, so
    // the game goes on with its cached values. The player may take any time over the consent form; only the service
    // is timed.
    co_await WaitUntil([&] { return firebase.IsInitializing() || firebase.IsInitialized() || firebase.IsRefused(); });
    // The limit is the initializer's own delay plus one fetch time-out, both in seconds: a delay
    // of 2 and a time-out of 5 give 7.
    co_await WaitUntil([&] { return !firebase.IsInitializing(); }, firebase.InitDelay() + TimeOut());
    // Reached after a refusal, a failure or the time limit. If OnFirebaseInitialized has already
    // made the provider ready, the repeated call raises no event.
    if (!firebase.IsInitialized()) SetReadyToUse(true);
}

Routine FirebaseRemoteConfigsProvider::LoadRoutine(Callback<bool> callback) {
    IRemoteConfigService& service = IRemoteConfigService::Instance();
    // The defaults are sent once per provider object; a later Reload skips this step and goes
    // straight to the fetch.
    if (!_isDefaultSet) {
        // Timed like the fetch, so that a service that never answers leaves the game on its cached values.
        co_await WithTimeOut(service.SetDefaults(GetValues(EStoragesState::Default)), TimeOut());
        Log::Info("FirebaseRemoteConfigsProvider->InitializeDefaultValues->Default values are ready");
        _isDefaultSet = true;
    }

    const bool isSuccess = co_await FetchAndActivate();
    // Another path, such as an overlapping load, may have made the provider ready during the wait.
    // The values fetched here are then dropped, and neither the state nor the cache is touched.
    if (IsReadyToUse()) co_return;
    // A cache write that throws must not leave the provider unready, which would keep the loading screen up.
    if (isSuccess) Guarded([&] { UpdateFromService(service); });
    // Runs after success and failure alike, and before the callback, so that the caller finds the
    // provider ready.
    SetReadyToUse(true);
    callback(isSuccess);
}

void FirebaseRemoteConfigsProvider::UpdateFromService(const IRemoteConfigService& service) {
    // The order matters. The values must be in place before the state moves to Remote, or readers
    // would get an empty storage or older values. Saving comes last because it writes whatever is
    // current; before the switch it would write the cached values back.
    SetValues(EStoragesState::Remote, service.AllValues());
    SetCurrentState(EStoragesState::Remote, true);
    SaveCurrentValues();
}

Task<bool> FirebaseRemoteConfigsProvider::FetchAndActivate() {
    IRemoteConfigService& service = IRemoteConfigService::Instance();
    Log::Info("FirebaseRemoteConfigsProvider->FetchDataAsync");
    const TimeSpan expiry = TimeSpan::FromHours(_providerConfigs.CacheExpiredTime());
    const std::optional<bool> isFetched = co_await WithTimeOut(service.Fetch(expiry), TimeOut());
    // An empty result means that the time ran out. A false one goes on to be logged, since the
    // status below decides whether the fetch counts.
    if (!isFetched) co_return false;

    LogFetch(*isFetched, service.Info());
    if (service.Info().lastFetchStatus != ELastFetchStatus::Success) co_return false;
    // Timed too: an activation that never answers is a load that failed, and the game must become ready after it.
    const std::optional<bool> isActivated = co_await WithTimeOut(service.Activate(), TimeOut());
    if (!isActivated) co_return false;

    Log::Info("Remote data loaded and ready (last fetch time {}).", service.Info().fetchTime.ToString());
    // A false from the activation counts as a failed load, so the cached values stay in use.
    co_return *isActivated;
}

float FirebaseRemoteConfigsProvider::TimeOut() const {
    // Turns milliseconds into seconds. The cast comes before the division to keep the fraction:
    // 2500 gives 2.5, where integer division would give 2.
    return static_cast<float>(_providerConfigs.MaxFetchWaitTime()) / 1000;
}

std::optional<std::string> FirebaseRemoteConfigABTestingInfo::AbTestingId() const {
    // Follows the current state, so until remote values arrive the answer comes from the cached or
    // default ones.
    return _manager->GetCurrentConfigs().FindString("ab_test");
}

std::optional<std::string> FirebaseRemoteConfigABTestingInfo::AbTestingVariantId() const {
    return _manager->GetCurrentConfigs().FindString("ab_test_group");
}

void FirebaseRemoteConfigsProviderComponentInstaller::InstallBindings(Container& container) {
    container.Bind<FirebaseRemoteConfigsProvider>().AsInterfaces().With(_providerConfigs);
    container.Bind<FirebaseRemoteConfigABTestingInfo>().AsInterfaces().Eager();
}

} // namespace services
