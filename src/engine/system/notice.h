#pragma once

#include <cstdio>
#include <string>

namespace engine {

/// Prints trouble with the player's machine or files on the terminal, whatever the log filter. Safe on any thread.
inline void TellPlayer(const std::string& message) { std::fprintf(stderr, "holdout: %s\n", message.c_str()); }

} // namespace engine
