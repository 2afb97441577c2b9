/*
 * Registers the component whose enabling, disabling and destruction other code can subscribe to.
 */
#include "devtools/panel/dev_tool_object_tools_state_checker.h"

namespace devtools {

ENGINE_REGISTER(DevToolObjectToolsStateChecker)

} // namespace devtools
