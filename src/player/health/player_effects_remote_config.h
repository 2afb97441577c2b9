#pragma once

#include "prelude.h"

namespace services {
class RemoteConfigStorageManager;
} // namespace services

namespace player {

/// The remote switches of the player's effects.
class PlayerEffectsRemoteConfig final : public Object {
public:
    explicit PlayerEffectsRemoteConfig(Named<services::RemoteConfigStorageManager, "effects_player"> manager);

    bool IsEffectsGrayscaleEnable() const;
    bool IsDamageNumbersActive() const;

private:
    Ref<services::RemoteConfigStorageManager> _manager;
};

} // namespace player
