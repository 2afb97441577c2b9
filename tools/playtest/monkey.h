#pragma once

namespace playtest {

class Session;

/// Random touches, back presses, focus changes and restarts, after which the bot must still win a level.
void RunMonkey(Session& session, int seconds, unsigned seed);

} // namespace playtest
