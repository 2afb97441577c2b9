#pragma once

namespace devtools {

/// Whether the installers bind the developer panel and its tools. The CMake option HOLDOUT_DEVELOPER_PANEL decides.
bool IsTestingBuild();
/// Overrules the option for the running application. Call it before the launch.
void SetTestingBuild(bool isTestingBuild);

} // namespace devtools
