#pragma once

namespace playtest {

/// Catches SIGINT and SIGTERM, unless they are ignored, as the game's window system does for the game.
void CatchEndSignals();
/// Whether one of them has come.
bool HasEndSignalCome();

} // namespace playtest
