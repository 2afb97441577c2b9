#pragma once

namespace playtest {

class Session;

/// A minute of fighting with that many zombies kept alive and a player who cannot die.
void RunCrowd(Session& session, int size);

} // namespace playtest
