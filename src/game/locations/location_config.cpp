/*
 * Checks a location's references when it loads, and the length of its map patterns in Validate.
 */
#include "game/locations/location_config.h"

#include "engine/ui/graphics/sprite.h"
#include "game/levels/level_config.h"

namespace game {

ENGINE_REGISTER(LocationBackgroundsConfig)
ENGINE_REGISTER(LocationPatternsConfig)
ENGINE_REGISTER(LocationConfig)

void LocationConfig::OnLoaded() {
    // The reference is tested first because the count reads through it. Location divides by this
    // count and the pattern count, so neither may be zero.
    Require(_backgroundsConfig && BackgroundsCount() > 0, "a location needs a background");
    Require(_patternsConfig && PatternsCount() > 0, "a location needs a map pattern");
    Require(std::ranges::all_of(_levels, &Ref<LevelConfig>::Get), "every entry of _levels must be set");
}

void LocationConfig::Validate() const {
    for (int index = 0; index < PatternsCount(); ++index) {
        const size_t offsets = GetDeltaXPattern(index).size();
        // Spare offsets are fine: for 12 levels, 12 or 15 offsets pass and 11 throw.
        if (offsets >= _levels.size()) continue;
        // The pattern is what is short, and it serves every location.
        throw ContentError(
            fmt::format("{}: _deltaXPatterns[{}]._pattern has {} offsets, and {} has {} levels; each map "
                        "pattern needs an offset for every level of every location",
                        _patternsConfig->Path(), index, offsets, Path(), _levels.size()));
    }
}

} // namespace game
