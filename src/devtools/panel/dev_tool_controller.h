#pragma once

#include "devtools/panel/dev_tool_handlers.h"

namespace devtools {

class DevToolConfig;
class DevToolView;
struct DevToolModel;

/// The developer panel, with which tools register what they draw. Tools take it as an optional dependency.
class DevToolController final : public Object, public IInitializable, public IDisposable {
public:
    DevToolController(DevToolConfig& config, DevToolModel& model, DevToolView& view);

    void Initialize() override;
    void Dispose() override;

    /// Tabs keep the order of their first registration, but a new one takes the place of the one removed last.
    template <class Tool, class Method>
    void AddHandler(std::string_view tab, Tool* tool, Method draw) {
        GetOrAddTab(tab).handlers.Add(tool, draw);
    }
    template <class Tool, class Method>
    void RemoveHandler(std::string_view tab, Tool* tool, Method draw) {
        Tab* found = FindTab(tab);
        if (!found) return;
        found->handlers.Remove(tool, draw);
        if (found->handlers.IsEmpty()) RemoveTab(*found);
    }

    template <class Tool, class Method>
    void AddTopHandler(Tool* tool, Method draw) {
        _topHandlers.Add(tool, draw);
    }
    template <class Tool, class Method>
    void RemoveTopHandler(Tool* tool, Method draw) {
        _topHandlers.Remove(tool, draw);
    }

    /// Open, or closed to the "DEBUG" button.
    void SetShownState(bool isShown);
    /// Without it only the top bar is drawn.
    void SetGuiActiveState(bool isActive);
    void SetShownTopBarState(bool isShown);
    /// A hidden panel comes back on a tap where its button was.
    void SetVisibleState(bool isVisible);
    /// An inactive panel does not come back.
    void SetActiveState(bool isActive);

private:
    /// A vacant place has no name.
    struct Tab {
        std::optional<std::string> name;
        DevToolHandlers handlers;
    };

    Tab* FindTab(std::string_view name);
    Tab& GetOrAddTab(std::string_view name);
    void RemoveTab(Tab& tab);
    void RebuildTabsTexts();

    void FitScreen();
    void OnGUIHandler();
    void DrawTopBar();
    void DrawMainGUI();
    void DrawCloseButtons();
    void DrawTabs();

    DevToolConfig& _config;
    DevToolModel& _model;
    Ref<DevToolView> _view;
    std::vector<Tab> _handlers;
    std::vector<size_t> _vacantPlaces;
    DevToolHandlers _topHandlers;
};

} // namespace devtools
