#pragma once

namespace playtest {

class Session;

/// Random touches, back presses, focus changes, restarts and failing services, after which the bot must still win.
void RunMonkey(Session& session, int seconds, unsigned seed);

} // namespace playtest
