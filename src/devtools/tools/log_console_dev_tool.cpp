/*
 * Draws a button that opens the tool's own LogConsole, and binds the tool eagerly so that it
 * registers without being asked for.
 */
#include "devtools/tools/log_console_dev_tool.h"

#include "devtools/panel/dev_tool_controller.h"
#include "engine/ui/gui/gui.h"

namespace devtools {

void LogConsoleDevTool::DrawGUI() {
    if (Gui::Button("Show")) _console.Show();
}

void LogConsoleDevToolInstaller::InstallBindings(Container& container) {
    container.Bind<LogConsoleDevTool>().AsInterfaces().Eager();
}

} // namespace devtools
