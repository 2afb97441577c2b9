#include "devtools/panel/dev_tool_handlers.h"

namespace devtools {

void DevToolHandlers::Draw() {
    DropOrphans();
    // A tool may register or leave while it is drawn.
    const std::vector<Event<>> handlers = _handlers;
    for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler) (*handler)();
}

void DevToolHandlers::DropOrphans() {
    std::erase_if(_handlers, [](const Event<>& handler) { return !handler.HasSubscribers(); });
}

} // namespace devtools
