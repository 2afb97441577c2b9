#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace engine {

/// Prints trouble with the player's machine or files on the terminal, whatever the log filter. Safe on any thread.
inline void TellPlayer(const std::string& message) { std::fprintf(stderr, "holdout: %s\n", message.c_str()); }

/// Shows the message in a box of the system's own, for when the game cannot draw it, and waits until the player closes
/// it. False when no box could be shown: nothing is shown where no one could close it (no display, or one off screen,
/// as in tests and the playtester), and the message is only kept for SystemMessages.
bool ShowSystemMessage(const std::string& title, const std::string& message);
/// What ShowSystemMessage was asked to show since the application began.
const std::vector<std::string>& SystemMessages();

} // namespace engine
