#pragma once

#include "prelude.h"

namespace player {
enum class EWeaponId;
class GunsUpgradesController;
class GunUpgradesController;
} // namespace player

namespace analytics {

/// Reports every upgrade of a gun.
class GunsUpgradesAnalyticsHandler final : public Object, public IDisposable {
public:
    /// Listens from here on, since guns get their controllers before the container initialises.
    explicit GunsUpgradesAnalyticsHandler(player::GunsUpgradesController& gunsUpgrades);

    void Dispose() override;

private:
    void OnCreated(player::EWeaponId gunId, player::GunUpgradesController& controller);

    player::GunsUpgradesController& _gunsUpgradesController;
    std::vector<Ref<player::GunUpgradesController>> _watched;
};

} // namespace analytics
