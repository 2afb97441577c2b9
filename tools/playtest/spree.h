#pragma once

namespace playtest {

class Session;

/// The bot plays, shops, pays for products and watches videos for coins, while every frame is printed as a line of
/// JSON: its `time`, the `wins` so far, whether the game has `settled` what an earlier run left open, the preferences
/// (`saved`) if they changed, and the placement and amount of each video's coins that analytics heard of (`videos`).
void RunSpree(Session& session, int seconds, unsigned seed);

} // namespace playtest
