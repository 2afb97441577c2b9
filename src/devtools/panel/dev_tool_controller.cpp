/*
 * Runs the developer panel: keeps the tabs of tool callbacks, holds the state in the shared model
 * and draws in the view's GUI pass. The states nest, active over visible over GUI active over
 * shown, and switching an outer one off switches off those inside it. Switching an outer one on
 * leaves the panel closed to its button. A pass goes from OnGUIHandler to the top bar and then to
 * the button or the open panel, whose chosen tab draws its tools. Initialize must come first,
 * since it sizes the areas and subscribes to the view.
 */
#include "devtools/panel/dev_tool_controller.h"

#include "devtools/panel/dev_tool_config.h"
#include "devtools/panel/dev_tool_model.h"
#include "devtools/panel/dev_tool_view.h"
#include "devtools/panel/dev_tools_gui_extensions.h"
#include "engine/input/screen.h"
#include "engine/ui/gui/gui.h"

namespace devtools {
namespace {

/// The close buttons appear under the finger that opened the panel, so they are deaf for this many seconds.
constexpr float SWITCH_DELAY = 0.25f;
constexpr int TAB_COLUMNS = 3;

} // namespace

DevToolController::DevToolController(DevToolConfig& config, DevToolModel& model, DevToolView& view)
    : _config(config), _model(model), _view(view) {}

void DevToolController::Initialize() {
    _view->OnGUICallback.Add(this, &DevToolController::OnGUIHandler);
    // A phone's screen keeps its size, so measuring once would do there; a desktop window can be resized, and the
    // panel would keep the scale and safe area of the window it was opened in.
    Screen::Resized().Add(this, &DevToolController::FitScreen);
    _model.IsUseSafeArea = _config.UseSafeArea();
    _model.FullPanelArea = Rect::FromMinMax(Vector2(0), _config.TargetScreenSize());
    FitScreen();
    // The canvas and its blockers have to exist before the setters below, which pass their state
    // on to the view.
    _view->ConfigureCanvas(_config);

    SetShownState(false);
    SetGuiActiveState(_config.IsGuiActive());
    SetShownTopBarState(_config.IsShownTopBar());
    SetVisibleState(_config.IsVisible());
    // Comes last, so that an inactive start closes whatever the lines above have opened.
    SetActiveState(_config.IsActive());
}

void DevToolController::Dispose() {
    if (_view) _view->OnGUICallback.Remove(this, &DevToolController::OnGUIHandler);
    Screen::Resized().RemoveAll(this);
}

void DevToolController::SetShownState(bool isShown) {
    // Opened at 10 s, the panel has close buttons that respond after 10.25 s.
    _model.SwitchShownModeTime = Time::UnscaledNow() + SWITCH_DELAY;
    _model.IsGuiShown = isShown;
    _view->ChangeShownState(isShown);
}

void DevToolController::SetGuiActiveState(bool isActive) {
    _model.IsGuiActive = isActive;
    _view->ChangeVisible(isActive);
    if (!isActive) SetShownState(false);
}

void DevToolController::SetShownTopBarState(bool isShown) { _model.IsShowTopBar = isShown; }

void DevToolController::SetVisibleState(bool isVisible) {
    _model.IsVisible = isVisible;
    // Hiding also closes the GUI, but showing opens it only if the config lets it start active.
    if (!isVisible || _config.IsGuiActive()) SetGuiActiveState(isVisible);
}

void DevToolController::SetActiveState(bool isActive) {
    _model.IsActive = isActive;
    if (!isActive) SetVisibleState(false);
}

DevToolController::Tab* DevToolController::FindTab(std::string_view name) {
    const auto found = std::ranges::find_if(_handlers, [&](const Tab& tab) { return tab.name == name; });
    return found == _handlers.end() ? nullptr : &*found;
}

DevToolController::Tab& DevToolController::GetOrAddTab(std::string_view name) {
    if (Tab* found = FindTab(name)) return *found;
    // With no vacancy, an empty place is appended and listed as vacant, so both cases go on alike.
    // If tab A is removed and then B, the next new tab takes B's place.
    if (_vacantPlaces.empty()) {
        _vacantPlaces.push_back(_handlers.size());
        _handlers.emplace_back();
    }
    Tab& tab = _handlers[_vacantPlaces.back()];
    _vacantPlaces.pop_back();
    tab.name = name;
    RebuildTabsTexts();
    return tab;
}

void DevToolController::RemoveTab(Tab& tab) {
    // The place is kept rather than erased, so the other tabs hold their order and the indices in
    // _vacantPlaces stay right.
    tab.name.reset();
    _vacantPlaces.push_back(&tab - _handlers.data());
    RebuildTabsTexts();
}

void DevToolController::RebuildTabsTexts() {
    _model.TabsTexts.clear();
    for (const Tab& tab : _handlers) {
        if (tab.name) _model.TabsTexts.push_back(*tab.name);
    }
}

void DevToolController::FitScreen() {
    // The safe area is computed from the new scale, so the scale comes first.
    _model.RescaleVector = DevToolsGUIExtensions::CalculateRescaleVector(_config.TargetScreenSize());
    _model.SafeArea = DevToolsGUIExtensions::CalculateSafeArea(_model.RescaleVector);
    Gui::SetScale(_model.RescaleVector.y);
}

void DevToolController::OnGUIHandler() {
    if (!_model.IsActive) return;
    const Gui::Area area(_model.IsUseSafeArea ? _model.SafeArea : _model.FullPanelArea);
    if (_model.IsVisible) {
        DrawTopBar();
        DrawMainGUI();
    } else if (Gui::InvisibleButton(_config.ShowButtonAreaRect())) {
        SetVisibleState(true);
    }
}

void DevToolController::DrawTopBar() {
    if (!_model.IsShowTopBar) return;
    const Gui::Area area(_config.TopAreaRect());
    _topHandlers.Draw();
}

void DevToolController::DrawMainGUI() {
    if (!_model.IsGuiActive) return;
    if (!_model.IsGuiShown) {
        if (Gui::Button(_config.ShowButtonAreaRect(), "DEBUG")) SetShownState(true);
        return;
    }
    const Gui::Area area(_config.AreaRect());
    const Gui::Box box;
    DrawCloseButtons();
    DrawTabs();
}

void DevToolController::DrawCloseButtons() {
    const Gui::Box box;
    const Gui::Row row;
    // Measured in unscaled time, so a paused game does not keep the buttons deaf.
    const Gui::Disabled disabled(Time::UnscaledNow() <= _model.SwitchShownModeTime);
    if (Gui::Button("X")) SetShownState(!_model.IsGuiShown);
    if (Gui::Button("HIDE")) SetVisibleState(!_model.IsVisible);
    if (Gui::Button("DISABLE")) SetActiveState(!_model.IsActive);
}

void DevToolController::DrawTabs() {
    const std::vector<std::string>& tabs = _model.TabsTexts;
    if (tabs.empty()) return;
    const int chosen = Gui::SelectionGrid(_model.CurrentTabIndex, tabs, TAB_COLUMNS);
    // The index starts at -1 and may outlast removed tabs: -1 becomes 0, and 5 with three tabs
    // becomes 2.
    _model.CurrentTabIndex = std::clamp(chosen, 0, static_cast<int>(tabs.size()) - 1);
    const Gui::ScrollView scroll(_model.CurrentScrollPosition, _config.AreaScrollWidth());
    // The name is found without a check, since TabsTexts is rebuilt from the named tabs whenever
    // one is added or removed.
    FindTab(tabs[_model.CurrentTabIndex])->handlers.Draw();
}

} // namespace devtools
