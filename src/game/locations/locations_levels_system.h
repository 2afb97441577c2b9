/*
 * Answers level and location queries from the locations asset, and keeps only the Location objects
 * it has handed out.
 */
#pragma once

#include <map>

#include "game/levels/base_levels_system.h"
#include "game/locations/location.h"
#include "game/locations/locations_configs.h"

namespace game {

/// Numbers the levels location by location.
class LocationsLevelsSystem final : public BaseLevelsSystem {
public:
    LocationsLevelsSystem(ILevelsSystemSaverLoader& saverLoader, const LocationsConfigs& locationsConfigs)
        : BaseLevelsSystem(saverLoader), _locationsConfigs(locationsConfigs) {}

    int LoopNumber() const override { return _locationsConfigs.GetLoopNumber(LevelNumber()); }
    // Counts the main list alone, so level numbers can go beyond it.
    int LevelsCount() const override { return _locationsConfigs.GetLevelsCount(); }
    const LevelConfig& GetLevelConfig(int levelNumber, bool = false) const override {
        return _locationsConfigs.GetLevelConfig(levelNumber);
    }

    LevelAddress GetLocationNumber(int levelNumber) const { return _locationsConfigs.GetLocationNumber(levelNumber); }
    const LocationConfig& GetLocationConfig(int locationNumber) const {
        return _locationsConfigs.GetLocationConfig(locationNumber);
    }
    /// The same object every time, for as long as the game scene lasts.
    const Location& GetLocation(int locationNumber) {
        // A map does not move its entries, so references handed out earlier stay valid as others
        // are added. A repeated location has its own number and so its own object, perhaps with
        // another background: with 4 main locations and 3 backgrounds, number 0 picks background
        // 0, but its repeat, number 4, picks 1.
        return _locations.try_emplace(locationNumber, locationNumber, GetLocationConfig(locationNumber)).first->second;
    }

private:
    const LocationsConfigs& _locationsConfigs;
    std::map<int, Location> _locations;

    ENGINE_CLASS(LocationsLevelsSystem, (BaseLevelsSystem))
};

} // namespace game
