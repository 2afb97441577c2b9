#pragma once

#include "devtools/panel/base_dev_tool.h"

namespace foundation {

class ProfilerOverlay;

/// The developer panel's switch for the profiler overlay.
class ProfilerOverlayDevTool final : public devtools::BaseDevTool {
public:
    ProfilerOverlayDevTool(ProfilerOverlay& overlay, devtools::DevToolController* devToolController);

private:
    void DrawGUI() override;

    Ref<ProfilerOverlay> _overlay;
};

/// Binds the overlay and its switch in a testing build only, so players never get them.
class ProfilerOverlayComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

    ENGINE_COMPONENT(ProfilerOverlayComponentInstaller, (ComponentInstaller), ())
};

} // namespace foundation
