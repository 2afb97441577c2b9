#pragma once

#include <deque>
#include <string>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {

/// Keeps the latest log messages from its creation on, and shows them over the game on request.
class LogConsole : public Object {
public:
    LogConsole();

    void Show();
    void Hide();
    bool IsShown() const { return _isShown; }

private:
    struct Entry {
        ELogLevel level;
        std::string message;
    };

    void Draw();

    std::deque<Entry> _entries;
    Vector2 _scrollPosition{0};
    bool _isShown = false;
};

} // namespace engine
