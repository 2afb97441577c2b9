#pragma once

#include "services/remote_configs/remote_configs_cache.h"

namespace services {

/// Where a consumer's values are cached: "rc_ads" for the consumer "ads".
namespace PrefsRemoteConfigsKeys {
inline constexpr std::string_view REMOTE_CONFIG_PREFIX = "rc";
std::string GetKey(std::string_view id);
} // namespace PrefsRemoteConfigsKeys

/// Reads the cache from the preferences. A damaged entry counts as absent.
class PrefsRemoteConfigsLoader final : public Object, public IRemoteConfigsLoader {
public:
    RemoteConfigsStorage Load(const std::string& id, const RemoteConfigsStorage& defaultValue) const override;

    ENGINE_CLASS(PrefsRemoteConfigsLoader, (IRemoteConfigsLoader))
};

/// Writes the cache to the preferences.
class PrefsRemoteConfigsSaver final : public Object, public IRemoteConfigsSaver {
public:
    void Save(const std::string& id, const RemoteConfigsStorage& value) override;
    void Clear(const std::string& id) override;

    ENGINE_CLASS(PrefsRemoteConfigsSaver, (IRemoteConfigsSaver))
};

/// Binds the PrefsRemoteConfigsLoader.
class PrefsRemoteConfigsLoaderComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

    ENGINE_COMPONENT(PrefsRemoteConfigsLoaderComponentInstaller, (ComponentInstaller), ())
};

/// Binds the PrefsRemoteConfigsSaver.
class PrefsRemoteConfigsSaverComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

    ENGINE_COMPONENT(PrefsRemoteConfigsSaverComponentInstaller, (ComponentInstaller), ())
};

} // namespace services
