/*
 * Turns a campaign level number into a location and a place in it, and a location number into its
 * config. Numbers run through the main list first, then go round the cycled list, whose locations
 * are numbered on from the end of the main one.
 */
#include "game/locations/locations_configs.h"

#include "game/locations/location_config.h"

namespace game {
namespace {

using Locations = std::vector<Ref<LocationConfig>>;

int CountLevels(const Locations& locations) {
    int count = 0;
    for (const auto& location : locations) count += location->LevelsCount();
    return count;
}

/// `level` is counted from the start of the list, and lies inside it.
LevelAddress Locate(const Locations& locations, int level, int firstLocationNumber) {
    // With locations of 3 and 5 levels, level 4 passes the first (4 - 3 = 1) and ends at location
    // 1, index 1. A location without levels is stepped over.
    int location = 0;
    while (level >= locations[location]->LevelsCount()) level -= locations[location++]->LevelsCount();
    return {firstLocationNumber + location, level};
}

} // namespace

ENGINE_REGISTER(LocationsConfigs)

void LocationsConfigs::OnLoaded() {
    // GetLocationNumber divides by this count.
    Require(CountLevels(CycledLocations()) > 0, "the locations that are repeated hold no level");
}

LevelAddress LocationsConfigs::GetLocationNumber(int levelNumber) const {
    if (levelNumber < 0) return {};
    const int mainLevels = GetLevelsCount();
    if (levelNumber < mainLevels) return Locate(_locations, levelNumber, 0);
    const Locations& cycled = CycledLocations();
    // With 8 main levels in 2 locations and 4 repeated levels, level 13 gives (13 - 8) % 4 = 1,
    // the second repeated level, and location numbers start at 2.
    return Locate(cycled, (levelNumber - mainLevels) % CountLevels(cycled), static_cast<int>(_locations.size()));
}

const LocationConfig& LocationsConfigs::GetLocationConfig(int locationNumber) const {
    // The comparison is signed, so -1 gets here and at() throws.
    if (locationNumber < std::ssize(_locations)) return *_locations.at(locationNumber);
    const Locations& cycled = CycledLocations();
    // Takes off the offset that GetLocationNumber added.
    return *cycled[(locationNumber - _locations.size()) % cycled.size()];
}

const LocationConfig& LocationsConfigs::GetLocationByLevelNumber(int levelNumber) const {
    return GetLocationConfig(GetLocationNumber(levelNumber).locationNumber);
}

const LevelConfig& LocationsConfigs::GetLevelConfig(int levelNumber) const {
    const LevelAddress address = GetLocationNumber(levelNumber);
    return GetLocationConfig(address.locationNumber).GetLevelConfig(address.indexInLocation);
}

int LocationsConfigs::GetLevelsCount() const { return CountLevels(_locations); }

int LocationsConfigs::GetLoopNumber(int levelNumber) const { return levelNumber < GetLevelsCount() ? 1 : 2; }

const Locations& LocationsConfigs::CycledLocations() const {
    return IsLocationInRepeatHasDifferentList() ? _repeatLocations : _locations;
}

} // namespace game
