/*
 * Looks up rows of a sounds table by their kind, and rejects a table whose Move sound could never
 * start.
 */
#include "enemies/sounds/zombie_sounds_config.h"

#include <algorithm>

namespace enemies {

ENGINE_REGISTER(ZombieSoundsConfig)

const ZombieSoundsConfig::SoundEntity* ZombieSoundsConfig::TryGetSound(SoundType type) const {
    // Only the first row of a kind counts: if it names no sound the answer is null, even when a
    // later row of that kind does.
    const auto row = std::ranges::find(_sounds, type, &SoundEntity::Type);
    return row == _sounds.end() || row->Sound.Name().empty() ? nullptr : &*row;
}

std::vector<ZombieSoundsConfig::SoundType> ZombieSoundsConfig::GetInfiniteSoundsTypes() const {
    std::vector<SoundType> types;
    for (const SoundEntity& row : _sounds) {
        if (row.RepeatType == RepeatType::Infinite) types.push_back(row.Type);
    }
    return types;
}

void ZombieSoundsConfig::Validate() const {
    // An Infinite cue never ends by itself, so a Move sound chained to an Infinite Angry row would
    // wait for ever.
    const SoundEntity* angry = TryGetSound(SoundType::Angry);
    Require(!TryGetSound(SoundType::Move) || (angry && angry->RepeatType != RepeatType::Infinite),
            "the Move sound only starts when an Angry sound has ended");
}

} // namespace enemies
