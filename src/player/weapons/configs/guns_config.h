#pragma once

#include <vector>

#include "player/weapons/weapon_id.h"

namespace player {

class WeaponConfig;

/// Every gun of the game.
class GunsConfig final : public Asset {
public:
    /// Throws for a gun that is not listed.
    WeaponConfig& GetGunConfig(EWeaponId gunId) const;

    void Validate() const override;

private:
    std::vector<Ref<WeaponConfig>> _configs;

    ENGINE_ASSET(GunsConfig, (), (_configs))
};

} // namespace player
