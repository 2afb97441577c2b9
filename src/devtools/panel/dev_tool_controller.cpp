#include "devtools/panel/dev_tool_controller.h"

namespace devtools {

std::vector<std::string> DevToolController::TabsTexts() const {
    std::vector<std::string> texts;
    for (const Tab& tab : _handlers) {
        if (tab.name) texts.push_back(*tab.name);
    }
    return texts;
}

void DevToolController::DrawTab(std::string_view tab) {
    if (Tab* found = FindTab(tab)) found->handlers.Draw();
}

DevToolController::Tab* DevToolController::FindTab(std::string_view name) {
    const auto found = std::ranges::find_if(_handlers, [&](const Tab& tab) { return tab.name == name; });
    return found == _handlers.end() ? nullptr : &*found;
}

DevToolController::Tab& DevToolController::GetOrAddTab(std::string_view name) {
    if (Tab* found = FindTab(name)) return *found;
    if (_vacantPlaces.empty()) return _handlers.emplace_back(std::string(name));
    Tab& tab = _handlers[_vacantPlaces.back()];
    _vacantPlaces.pop_back();
    tab.name = name;
    return tab;
}

void DevToolController::RemoveTab(Tab& tab) {
    tab.name.reset();
    _vacantPlaces.push_back(&tab - _handlers.data());
}

} // namespace devtools
