#pragma once

#include "prelude.h"

namespace game {

class LevelConfig;
class LocationConfig;

/// Where a level lies among the locations; both are -1 for a negative level number.
struct LevelAddress {
    int locationNumber = -1;
    int indexInLocation = -1;
};

/// The campaign: a main list of locations, played once, then a repeat list (or the main one) for ever.
class LocationsConfigs final : public Asset {
public:
    void OnLoaded() override;

    /// A repeated location has the same number in every cycle.
    LevelAddress GetLocationNumber(int levelNumber) const;
    const LocationConfig& GetLocationConfig(int locationNumber) const;
    const LocationConfig& GetLocationByLevelNumber(int levelNumber) const;
    const LevelConfig& GetLevelConfig(int levelNumber) const;
    /// Of the main list.
    int GetLevelsCount() const;
    /// 1 in the main list, 2 ever after.
    int GetLoopNumber(int levelNumber) const;
    bool IsLocationInRepeatHasDifferentList() const { return !_repeatLocations.empty(); }

private:
    const std::vector<Ref<LocationConfig>>& CycledLocations() const;

    std::vector<Ref<LocationConfig>> _locations;
    std::vector<Ref<LocationConfig>> _repeatLocations;

    ENGINE_ASSET(LocationsConfigs, (Asset), (_locations, _repeatLocations))
};

} // namespace game
