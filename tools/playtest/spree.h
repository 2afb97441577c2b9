#pragma once

namespace playtest {

class Session;

/// The bot plays, shops and pays for products, while every frame is printed as a line of JSON: its `time`, the `wins`
/// so far, whether the game has `settled` what an earlier run left open, and the preferences (`saved`) if they changed.
void RunSpree(Session& session, int seconds, unsigned seed);

} // namespace playtest
