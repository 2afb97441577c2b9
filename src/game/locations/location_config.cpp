#include "game/locations/location_config.h"

#include "engine/ui/graphics/sprite.h"
#include "game/levels/level_config.h"

namespace game {

ENGINE_REGISTER(LocationBackgroundsConfig)
ENGINE_REGISTER(LocationPatternsConfig)
ENGINE_REGISTER(LocationConfig)

void LocationConfig::OnLoaded() {
    Require(_backgroundsConfig && BackgroundsCount() > 0, "a location needs a background");
    Require(_patternsConfig && PatternsCount() > 0, "a location needs a map pattern");
    Require(std::ranges::all_of(_levels, &Ref<LevelConfig>::Get), "every entry of _levels must be set");
}

void LocationConfig::Validate() const {
    for (int index = 0; index < PatternsCount(); ++index) {
        Require(GetDeltaXPattern(index).size() >= _levels.size(), "each map pattern needs an offset for every level");
    }
}

} // namespace game
