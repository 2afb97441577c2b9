/*
 * Registers a tool's drawing with the panel under _devGroup on Initialize and withdraws it on
 * Dispose. When its tab is drawn, OnGUIHandler puts down the heading or the toggle and then calls
 * the subclass's DrawGUI. Both ends must pass the same group and method, or the removal does not
 * find the callback.
 */
#include "devtools/panel/base_dev_tool.h"

#include "devtools/panel/dev_tool_controller.h"
#include "engine/ui/gui/gui.h"

namespace devtools {

BaseDevTool::BaseDevTool(DevToolController* controller, std::string devGroup, std::string_view devTool,
                         bool isShowVisualToggle, bool isVisibleByDefault)
    : _devToolController(controller),
      _devGroup(std::move(devGroup)),
      _devTool(fmt::format("{}:", devTool)),
      _isShowVisualToggle(isShowVisualToggle),
      _isVisibleByDefault(isVisibleByDefault) {}

void BaseDevTool::Initialize() {
    if (!IsAvailable()) return;
    _devToolController->AddHandler(_devGroup, this, &BaseDevTool::OnGUIHandler);
    _isVisible = _isVisibleByDefault;
}

void BaseDevTool::Dispose() {
    if (_devToolController) _devToolController->RemoveHandler(_devGroup, this, &BaseDevTool::OnGUIHandler);
}

void BaseDevTool::OnGUIHandler() {
    const Gui::Box box;
    if (_isShowVisualToggle) {
        _isVisible = Gui::Toggle(_isVisible, _devTool);
        // The toggle itself is already drawn, so the section can be opened again.
        if (!_isVisible) return;
    } else {
        Gui::Label(_devTool);
    }
    DrawGUI();
}

} // namespace devtools
