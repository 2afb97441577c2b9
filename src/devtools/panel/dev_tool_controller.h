#pragma once

#include "devtools/panel/dev_tool_handlers.h"

namespace devtools {

/// The developer panel, with which tools register what they draw. Tools take it as an optional dependency.
class DevToolController final : public Object {
public:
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

    /// In the order of their first registration, but a new tab takes the place of the one removed last.
    std::vector<std::string> TabsTexts() const;
    void DrawTab(std::string_view tab);
    void DrawTopBar() { _topHandlers.Draw(); }

private:
    /// A vacant place has no name.
    struct Tab {
        std::optional<std::string> name;
        DevToolHandlers handlers;
    };

    Tab* FindTab(std::string_view name);
    Tab& GetOrAddTab(std::string_view name);
    void RemoveTab(Tab& tab);

    std::vector<Tab> _handlers;
    std::vector<size_t> _vacantPlaces;
    DevToolHandlers _topHandlers;
};

} // namespace devtools
