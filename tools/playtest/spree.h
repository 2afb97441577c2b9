#pragma once

#include <string>

namespace playtest {

class Session;

/// The bot plays, shops, pays for products and watches videos for coins, guns and upgrades, while every frame is
/// printed as a line of JSON: its `time`, the `wins` so far, whether the game has `settled` what an earlier run left
/// open, the preferences (`saved`) if they changed, and each video's reward that analytics heard of (`videos`): the
/// placement and amount of its coins, or the placement and "weapon" or "upgrade", with an amount of 0, of what it gave.
/// `video`, when given, is the placement of the video that it goes after.
void RunSpree(Session& session, int seconds, unsigned seed, const std::string& video);

} // namespace playtest
