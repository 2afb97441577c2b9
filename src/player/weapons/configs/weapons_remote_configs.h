#pragma once

#include <string>

#include "prelude.h"

namespace services {
class RemoteConfigStorageManager;
}

namespace player {

/// The remote values that concern guns.
class WeaponsRemoteConfigs final : public Object {
public:
    explicit WeaponsRemoteConfigs(Named<services::RemoteConfigStorageManager, "weapons"> manager) : _manager(manager) {}

    bool WeaponsFreeUnlockWithAds() const;
    /// The skin of the player's first gun; empty leaves that to the catalog.
    std::string First() const;

private:
    Ref<services::RemoteConfigStorageManager> _manager;
};

} // namespace player
