/*
 * Draws a panel section for inspecting and switching the remote values by hand. Initialize adds
 * Draw to the panel's tab and Dispose takes it off again; the buttons pass straight to the
 * provider or the state provider. The tool keeps no values of its own, so it acts on the same
 * state that the game reads.
 */
#include "services/remote_configs/remote_configs_dev_tool.h"

#include "devtools/panel/dev_tool_controller.h"
#include "devtools/panel/testing_build.h"
#include "engine/scene/scene.h"
#include "engine/ui/gui/gui.h"

namespace services {

namespace {

constexpr std::string_view DEV_TOOL_TAB = "TOOLS";
constexpr std::array STATES{EStoragesState::Default, EStoragesState::Saved, EStoragesState::Remote};

} // namespace

RemoteConfigsDevTool::RemoteConfigsDevTool(IRemoteConfigsProvider& provider, RemoteConfigsStateProvider& stateProvider,
                                           devtools::DevToolController* devToolController)
    : _provider(provider), _stateProvider(stateProvider), _devToolController(devToolController) {}

void RemoteConfigsDevTool::Initialize() {
    // The controller may be null, in which case the tool exists but draws nothing.
    if (_devToolController) _devToolController->AddHandler(DEV_TOOL_TAB, this, &RemoteConfigsDevTool::Draw);
}

void RemoteConfigsDevTool::Dispose() {
    if (_devToolController) _devToolController->RemoveHandler(DEV_TOOL_TAB, this, &RemoteConfigsDevTool::Draw);
}

void RemoteConfigsDevTool::Draw() {
    const Gui::Box box;
    Gui::Label("Remote configs:");
    Gui::Label("LOG:");
    {
        // The row lasts as long as this object, so the braces decide which buttons share a line.
        const Gui::Row row;
        for (const EStoragesState state : STATES) {
            if (Gui::Button(EnumName(state))) LogState(state);
        }
        if (Gui::Button("Current")) LogCurrent();
    }
    Gui::Label("SET CURRENT:");
    {
        const Gui::Row row;
        for (const EStoragesState state : STATES) {
            // With the maximum at Saved, pressing Remote changes nothing, while Default and Saved
            // can be picked.
            if (Gui::Button(EnumName(state))) SetState(state);
        }
    }
    Gui::Label("CLEAR SAVED:");
    // Removes the cached entries only. The values already in memory stay in use until a reload.
    if (Gui::Button("Clear")) ClearSaved();
    Gui::Label("UPDATE:");
    if (Gui::Button("Fetch and Reload")) Reload();
}

void RemoteConfigsDevTool::Reload() {
    _provider.Reload();
    // Loads the scene at index 0 in place of the open ones, so that its objects start again after
    // the reload has begun. The load does not wait for the fetch to finish.
    Scenes::LoadAsync(0, ELoadMode::Single);
}

void RemoteConfigsDevToolInstaller::InstallBindings(Container& container) {
    // The shipped game binds nothing here. A testing build has a panel for testers, and so binds the tool too.
    if (devtools::IsTestingBuild()) container.Bind<RemoteConfigsDevTool>().AsInterfaces().Eager();
}

} // namespace services
