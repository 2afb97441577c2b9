/*
 * Checks the panel's layout and picks its start state by the platform compiled for.
 */
#include "devtools/panel/dev_tool_config.h"

namespace devtools {

ENGINE_REGISTER(DevToolConfig)

void DevToolConfig::Validate() const {
    // CalculateRescaleVector divides by the height, so zero cannot be allowed.
    Require(_targetScreenSize.x > 0 && _targetScreenSize.y > 0, "the target screen needs a size");
}

const VisibleConfig& DevToolConfig::StartState() const {
#if defined(__ANDROID__) || defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    return _visibleConfig;
#else
    return _editorVisibleConfig;
#endif
}

} // namespace devtools
