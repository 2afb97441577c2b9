#pragma once

#include "game/locations/location_config.h"

namespace game {

/// A location as the player meets it: its number picks the background and the map pattern.
class Location final {
public:
    Location(int number, const LocationConfig& config) : _number(number), _config(config) {}

    int LevelsCount() const { return _config.LevelsCount(); }
    Ref<Sprite> GetBackground() const { return _config.GetBackground(_number % _config.BackgroundsCount()); }
    const std::vector<float>& GetDeltaXPattern() const {
        return _config.GetDeltaXPattern(_number % _config.PatternsCount());
    }

private:
    int _number;
    const LocationConfig& _config;
};

} // namespace game
