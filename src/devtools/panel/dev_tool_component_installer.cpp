/*
 * Binds the panel's config, model, view and controller, then the tools that draw in it, and only
 * in a testing build. The controller and the tools are eager, so they come into being though
 * nothing asks for them. The tools bound here take the controller by reference, so they belong
 * behind the same check.
 */
#include "devtools/panel/dev_tool_component_installer.h"

#include "devtools/panel/dev_tool_config.h"
#include "devtools/panel/dev_tool_controller.h"
#include "devtools/panel/dev_tool_model.h"
#include "devtools/panel/dev_tool_view.h"
#include "devtools/panel/testing_build.h"
#include "devtools/tools/app_data_dev_tool.h"
#include "devtools/tools/app_scenes_dev_tool.h"
#include "devtools/tools/log_console_dev_tool.h"

namespace devtools {

ENGINE_REGISTER(DevToolComponentInstaller)

void DevToolComponentInstaller::InstallBindings(Container& container) {
    if (!IsTestingBuild()) return;
    container.Bind<DevToolConfig>().FromInstance(_config);
    container.Bind<DevToolModel>();
    container.Bind<DevToolView>().OnNewObject();
    container.Bind<DevToolController>().AsInterfacesAndSelf().Eager();
    container.Bind<AppDataDevTool>().AsInterfaces().Eager();
    container.Bind<AppScenesDevTool>().AsInterfaces().Eager();
    container.Install<LogConsoleDevToolInstaller>();
}

} // namespace devtools
