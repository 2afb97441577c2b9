#include "foundation/profiler/profiler_overlay_dev_tool.h"

#include "devtools/panel/testing_build.h"
#include "engine/ui/gui/gui.h"
#include "foundation/profiler/profiler_overlay.h"

namespace foundation {

ENGINE_REGISTER(ProfilerOverlayComponentInstaller)

ProfilerOverlayDevTool::ProfilerOverlayDevTool(ProfilerOverlay& overlay, devtools::DevToolController* devToolController)
    : BaseDevTool(devToolController, "TOOLS", "PROFILER"), _overlay(overlay) {}

void ProfilerOverlayDevTool::DrawGUI() {
    if (Gui::Button("Active")) _overlay->SetVisible(!_overlay->IsVisible());
}

void ProfilerOverlayComponentInstaller::InstallBindings(Container& container) {
    // The shipped game binds nothing here. A testing build has a panel for testers, and so binds the tab too.
    if (!devtools::IsTestingBuild()) return;
    container.Bind<ProfilerOverlay>().OnNewObject();
    container.Bind<ProfilerOverlayDevTool>().AsInterfaces().Eager();
}

} // namespace foundation
