#pragma once

#include "prelude.h"

namespace services {
class RemoteConfigStorageManager;
} // namespace services

namespace player {

/// When a weapon may be offered for rent.
class IWeaponsRentConfig {
public:
    virtual bool IsEnabled() const = 0;
    /// The first level number, from 0, that may offer.
    virtual int StartShowAfterLevel() const = 0;
    /// How many levels without an offer follow each offer.
    virtual int ShowEveryNLevel() const = 0;

protected:
    ~IWeaponsRentConfig() = default;
};

/// The rules in force, read afresh from the remote values at each use.
class WeaponsRentRemoteConfig final : public Object, public IWeaponsRentConfig {
public:
    explicit WeaponsRentRemoteConfig(Named<services::RemoteConfigStorageManager, "weapons_rent"> storageManager);

    bool IsEnabled() const override;
    int StartShowAfterLevel() const override;
    int ShowEveryNLevel() const override;

private:
    Ref<services::RemoteConfigStorageManager> _storageManager;

    ENGINE_CLASS(WeaponsRentRemoteConfig, (IWeaponsRentConfig))
};

} // namespace player
