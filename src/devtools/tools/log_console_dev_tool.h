#pragma once

#include "devtools/panel/base_dev_tool.h"
#include "engine/ui/gui/log_console.h"

namespace devtools {

/// Opens the log on the screen.
class LogConsoleDevTool final : public BaseDevTool {
public:
    explicit LogConsoleDevTool(DevToolController& controller) : BaseDevTool(&controller, "TOOLS", "CONSOLE") {}

private:
    void DrawGUI() override;

    LogConsole _console;
};

/// Binds the LogConsoleDevTool. It needs the developer panel.
class LogConsoleDevToolInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace devtools
