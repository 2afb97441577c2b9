/*
 * Collects log messages through a listener and, while shown, draws them as an opaque panel over
 * the safe area. Show and Hide subscribe and unsubscribe Draw, which the GUI pass then calls once
 * a frame.
 */
#include "engine/ui/gui/log_console.h"

#include "engine/core/global.h"
#include "engine/input/screen.h"
#include "engine/ui/gui/gui.h"
#include "engine/ui/gui/gui_system.h"

namespace engine {
namespace {

constexpr size_t MAX_ENTRIES = 200;

Color ColorOf(ELogLevel level) {
    if (level == ELogLevel::Info) return Color::White;
    return level == ELogLevel::Warning ? Color::Yellow : Color{1, 0.4f, 0.35f};
}

} // namespace

LogConsole::LogConsole() {
    Log::Listen(this, [this](ELogLevel level, std::string_view message) {
        // The newest entry goes to the front, so at 200 entries the one dropped from the back is
        // the oldest.
        if (_entries.size() == MAX_ENTRIES) _entries.pop_back();
        _entries.push_front({level, std::string(message)});
    });
}

void LogConsole::Show() {
    // The exchange lets only a change of state through, so repeated calls don't subscribe Draw
    // twice.
    if (!std::exchange(_isShown, true)) Gui::Drawing().Add(this, &LogConsole::Draw);
}

void LogConsole::Hide() {
    if (std::exchange(_isShown, false)) Gui::Drawing().Remove(this, &LogConsole::Draw);
}

void LogConsole::Draw() {
    GuiSystem& system = Global<GuiSystem>();
    // Every pass starts by clearing this flag, so it is set again each frame.
    system.CoverScreen();
    const Rect safe = Screen::SafeArea();
    // The safe area has y up and Area wants y down: on a screen 1000 high, a safe top edge at 950
    // gives 50.
    const Vector2 topLeft(safe.x, Screen::Size().y - safe.Max().y);
    const Gui::Area area(Rect::FromMinMax(topLeft / system.Scale(), (topLeft + safe.Size()) / system.Scale()), true);
    const Gui::Box box;
    {
        const Gui::Row row;
        if (Gui::Button("Clear")) _entries.clear();
        if (Gui::Button("Close")) Hide();
    }
    const Gui::ScrollView scroll(_scrollPosition);
    for (const Entry& entry : _entries) Gui::Label(entry.message, ColorOf(entry.level));
}

} // namespace engine
