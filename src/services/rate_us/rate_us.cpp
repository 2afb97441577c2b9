/*
 * Keeps the rules for asking for a rating and acts on the answer. TryRequest checks earlier
 * ratings, level and time, then Request stores the time and raises the event for the popup. The
 * answer comes back through Rate, which stores it and may open the store page. The installer at
 * the end wires these parts together in a container of their own.
 */
#include "services/rate_us/rate_us.h"

#include "engine/core/format.h"
#include "engine/system/project_settings.h"
#include "platform/network/network.h"
#include "services/rate_us/rate_us_config.h"
#include "services/rate_us/rate_us_data.h"
#include "services/rate_us/ui_rate_us_view.h"

namespace services {

ENGINE_REGISTER(RateUsComponentInstaller)

namespace {

constexpr std::string_view TAG = "[services::RateUs]";

/// Two to four numbers with dots between them.
std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, '.')) {
        const std::optional<int> number = ParseInt(piece);
        if (!number || *number < 0) return std::nullopt;
        numbers.push_back(*number);
    }
    if (numbers.size() < 2 || numbers.size() > 4) return std::nullopt;
    return numbers;
}

} // namespace

void RateUs::Construct(RateUsConfig& config, IRateUsConfig& rateUsConfig, RateUsData& data) {
    _config = config;
    _rateUsConfig = rateUsConfig;
    _data = data;
}

void RateUs::Initialize() {
    // Without a host the address stays empty, and TransferToStore then only logs a warning.
    if (_config->StoreHost().empty()) return;
    _storeUrl = fmt::format("{}/store/apps/details?id={}", _config->StoreHost(), ProjectSettings::Get().identifier);
}

bool RateUs::WasRated() const { return _data->WasRated(); }

int RateUs::EstimateOnOpen() const { return _config->EstimateOnOpen(); }

bool RateUs::TryRequest(int levelNumber, const std::string& placement) {
    if (WasRated() && !CanBeRerateIfUpdate()) return false;
    if (!CanBeRateAfterLevel(levelNumber) || !CanBeRateAfterTime()) return false;
    // Stored only on this path: a direct call of Request moves the time but not the level.
    _data->SetRateRequestedLevel(levelNumber);
    Request(placement);
    return true;
}

void RateUs::Request(const std::string& placement) {
    _data->SetRatedRequestedTime(DateTime::UtcNow());
    Requested(placement);
}

void RateUs::Rate(int amount, const std::string& placement) {
    _data->SetWasRated(true);
    // CanBeRerateIfUpdate compares this with the running version to tell whether an update came
    // after the rating.
    _data->SetRatedVersion(ProjectSettings::Get().version);
    Log::Info("{} Rated with {}", TAG, amount);
    Rated(placement, amount);
    // With a border of 4, four stars open the store and three do not.
    if (amount >= _config->PositiveEstimateBorder()) TransferToStore();
}

void RateUs::TransferToStore() const {
    Log::Info("{} Opening: {}", TAG, _storeUrl);
    if (_storeUrl.empty()) return Log::Warning("{} Unable to open URL, invalid OS", TAG);
    platform::INetwork::Instance().OpenUrl(_storeUrl);
}

bool RateUs::CanBeRerateIfUpdate() const {
    if (!_config->ShowAgainAfterApplicationUpdate()) return false;
    const std::string& version = ProjectSettings::Get().version;
    const auto current = ParseVersion(version);
    const auto rated = ParseVersion(_data->RatedVersion());
    // Numbers are compared from left to right, so 1.10 is newer than 1.9, which a comparison of
    // text would get wrong. A downgrade does not count as an update. If either version cannot be
    // parsed, any difference between the texts counts.
    return current && rated ? *current > *rated : version != _data->RatedVersion();
}

bool RateUs::CanBeRateAfterLevel(int levelNumber) const {
    if (levelNumber < _rateUsConfig->RateUsMinLevel()) return false;
    const int requestedLevel = _data->RateRequestedLevel();
    // A stored level of 0 stands for no earlier request. With a distance of 5 and a request at
    // level 10, level 15 is the first to pass.
    return requestedLevel == 0 || levelNumber - requestedLevel >= _rateUsConfig->RateUsLevelsDistance();
}

bool RateUs::CanBeRateAfterTime() const {
    return (DateTime::UtcNow() - _data->RatedRequestedTime()).TotalHours() >= _rateUsConfig->RateUsHoursDistance();
}

void RateUsComponentInstaller::InstallBindings(Container& container) {
    // The outer container gets only RateUs from here; its config, data and popup are bound in the
    // inner one.
    container.Bind<RateUs>().FromSubContainer([this](Container& inner) { Bind(inner); }).Eager();
}

void RateUsComponentInstaller::Bind(Container& container) {
    container.Bind<RateUs>().AsInterfacesAndSelf().Eager();
    container.BindInstance(_config);
    // The level and time rules come through this interface, while the popup's behaviour and the
    // store host come from the config instance above.
    container.Bind<RateUsRemoteConfig>().As<IRateUsConfig>();
    container.Bind<UIRateUsView>().FromTemplate(_viewTemplate, _viewsParentGroup).Eager();
    container.Bind<RateUsData>().WhenInjectedInto<RateUs>();
}

} // namespace services
