/*
 * Puts the component's type name in brackets before each message.
 */
#include "devtools/widgets/debug_tool_behaviour.h"

namespace devtools {

void DebugToolBehaviour::Write(ELogLevel level, std::string_view message) const {
    Log::Write(level, fmt::format("[{}] {}", Type().name, message));
}

} // namespace devtools
