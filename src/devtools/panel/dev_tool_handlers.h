#pragma once

#include <vector>

#include "prelude.h"

namespace devtools {

/// The draw callbacks of one tab, or of the top bar.
class DevToolHandlers {
public:
    template <class Tool, class Method>
    void Add(Tool* tool, Method draw) {
        _handlers.emplace_back().Add(tool, draw);
    }

    /// Takes away the first equal callback, if there is one.
    template <class Tool, class Method>
    void Remove(Tool* tool, Method draw) {
        DropOrphans();
        for (Event<>& handler : _handlers) {
            handler.Remove(tool, draw);
            if (!handler.HasSubscribers()) return DropOrphans();
        }
    }

    bool IsEmpty() const { return _handlers.empty(); }
    /// The newest first.
    void Draw();

private:
    void DropOrphans();

    /// Each holds one callback.
    std::vector<Event<>> _handlers;
};

} // namespace devtools
