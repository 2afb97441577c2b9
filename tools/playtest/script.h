#pragma once

#include <string>

namespace playtest {

class Session;

/// Throws, naming the line, when a command fails.
void RunScript(Session& session, const std::string& path);

} // namespace playtest
