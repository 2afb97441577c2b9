#include "foundation/profiler/profiler_overlay_dev_tool.h"

#include "engine/ui/gui/gui.h"
#include "foundation/profiler/profiler_overlay.h"

namespace foundation {

ENGINE_REGISTER(ProfilerOverlayComponentInstaller)

ProfilerOverlayDevTool::ProfilerOverlayDevTool(ProfilerOverlay& overlay, devtools::DevToolController* devToolController)
    : BaseDevTool(devToolController, "TOOLS", "PROFILER"), _overlay(overlay) {}

void ProfilerOverlayDevTool::DrawGUI() {
    if (Gui::Button("Active")) _overlay->SetVisible(!_overlay->IsVisible());
}

} // namespace foundation
