/*
 * Plays the remote config service out of the settings. Fetch puts the server's values aside in
 * _fetched, Activate moves them into _active, and AllValues lays those over the defaults, so
 * fetched values stay invisible until they are activated. _info carries the outcome of one fetch
 * to the next and decides whether a new one is due.
 */
#include "platform/remote_config/remote_config_service.h"

#include "platform/stand_ins/stand_in.h"

namespace platform {

namespace {

using Values = std::map<std::string, std::string>;

class RemoteConfigStandIn final : public StandIn, public IRemoteConfigService {
public:
    RemoteConfigStandIn() : StandIn("RemoteConfig") {}

    Task<bool> SetDefaults(EventParameters defaults) override {
        Record("SetDefaults", {}, defaults);
        // A later call replaces the keys it names and keeps the others.
        for (const auto& [key, value] : defaults) _defaults[key] = TextOf(value);
        co_await NextFrame();
        co_return true;
    }

    Task<bool> Fetch(TimeSpan cacheExpiry) override {
        Record("Fetch", {}, {{"expiry_hours", cacheExpiry.TotalHours()}});
        // With an expiry of one hour, a success 59 minutes old is still fresh, while one of
        // exactly 60 minutes is fetched anew. After a failure the age does not count.
        const bool isFresh =
            _info.lastFetchStatus == ELastFetchStatus::Success && DateTime::UtcNow() - _info.fetchTime < cacheExpiry;
        if (isFresh) co_return true;

        _info.lastFetchStatus = ELastFetchStatus::Pending;
        const bool isAnswered = co_await Answer(Settings().remoteConfig);
        if (!isAnswered || Settings().offline) co_return Fail(EFetchFailureReason::Error);
        if (Settings().remoteConfig.throttled) {
            _info.throttledEndTime = DateTime::UtcNow() + TimeSpan::FromHours(1);
            co_return Fail(EFetchFailureReason::Throttled);
        }
        _fetched = ServerValues();
        // Assigning a whole FetchInfo also clears the failure reason and the throttle time of an
        // earlier attempt.
        _info = {.lastFetchStatus = ELastFetchStatus::Success, .fetchTime = DateTime::UtcNow()};
        co_return true;
    }

    Task<bool> Activate() override {
        Record("Activate");
        const bool isAnswered = co_await Answer({.answer = Settings().remoteConfig.activation});
        if (!isAnswered || !_fetched) co_return false;
        // The exchange empties _fetched, so a second Activate without a new fetch in between gives
        // false and leaves the active values alone.
        _active = *std::exchange(_fetched, std::nullopt);
        co_return true;
    }

    const FetchInfo& Info() const override { return _info; }

    Values AllValues() const override {
        Values values = _active;
        // insert skips keys that are already there: active a=1 with defaults a=0 and b=2 gives a=1
        // and b=2.
        values.insert(_defaults.begin(), _defaults.end());
        return values;
    }

private:
    static Values ServerValues() {
        Values values;
        for (const auto& [key, value] : Settings().remoteConfig.values) {
            values[key] = value.IsString() ? value.AsString() : value.Dump();
        }
        return values;
    }

    bool Fail(EFetchFailureReason reason) {
        _info.lastFetchStatus = ELastFetchStatus::Failure;
        _info.lastFetchFailureReason = reason;
        return false;
    }

    FetchInfo _info;
    Values _defaults;
    std::optional<Values> _fetched;
    Values _active;
};

} // namespace

IRemoteConfigService& IRemoteConfigService::Instance() { return Global<RemoteConfigStandIn>(); }

} // namespace platform
