#pragma once

#include "services/remote_configs/remote_configs_storage.h"

namespace services {

/// Reads the values that a consumer last received.
class IRemoteConfigsLoader {
public:
    virtual RemoteConfigsStorage Load(const std::string& id, const RemoteConfigsStorage& defaultValue) const = 0;

protected:
    ~IRemoteConfigsLoader() = default;
};

/// Keeps a consumer's values for the next start.
class IRemoteConfigsSaver {
public:
    virtual void Save(const std::string& id, const RemoteConfigsStorage& value) = 0;
    virtual void Clear(const std::string& id) = 0;

protected:
    ~IRemoteConfigsSaver() = default;
};

} // namespace services
