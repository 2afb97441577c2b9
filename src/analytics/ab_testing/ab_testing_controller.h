#pragma once

#include "prelude.h"

namespace services {
class IABTestingInfoProvider;
class IRemoteConfigsProvider;
} // namespace services

namespace analytics {

/// The last known test and group, in the preferences.
class ABTestingData final : public Object {
public:
    std::string AbTest() const;
    std::string AbTestGroup() const;
    void SetCurrentTestInfo(std::string_view test, std::string_view group, bool save);
    void ClearCurrentTestInfo(bool save) { SetCurrentTestInfo({}, {}, save); }
    void Save();
};

/// Follows the test and group that the remote values name, and reports leaving one and joining another.
class ABTestingController final : public Object, public IInitializable, public IDisposable {
public:
    /// With the test and the group, also when they have not changed.
    Event<const std::string&, const std::string&> DataUpdated;

    ABTestingController(ABTestingData& data, services::IABTestingInfoProvider& abTestingInfoProvider,
                        services::IRemoteConfigsProvider& remoteConfigsProvider)
        : _data(data), _abTestingInfoProvider(abTestingInfoProvider), _remoteConfigsProvider(remoteConfigsProvider) {}

    void Initialize() override;
    void Dispose() override;

    std::string AbTest() const { return _data.AbTest(); }
    std::string AbTestGroup() const { return _data.AbTestGroup(); }
    void ClearCurrentTestInfo() { MoveTo({}, {}); }

private:
    void UpdateTestGroup();
    void MoveTo(const std::string& test, const std::string& group);

    ABTestingData& _data;
    services::IABTestingInfoProvider& _abTestingInfoProvider;
    services::IRemoteConfigsProvider& _remoteConfigsProvider;
};

} // namespace analytics
