#pragma once

#include <optional>
#include <string>

namespace playtest {

/// Writes the preferences of a player who has reached that level and holds that weapon, before the game starts.
void PrepareSavedState(std::optional<int> level, const std::string& weapon);

} // namespace playtest
