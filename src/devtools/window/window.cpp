/*
 * Turns a mode and an edge into calls on the views, and stores both choices in the preferences.
 * The edge selects which bar _mainView refers to, and the mode decides whether that bar or the
 * full view is shown. Every mode change goes through SwitchMode, which acts on _mainView, so an
 * edge must have been chosen before the first one.
 */
#include "devtools/window/window.h"

#include "devtools/window/view.h"
#include "engine/system/preferences.h"

namespace devtools {

ENGINE_REGISTER(Window)

namespace {

constexpr std::string_view LAST_SCREEN_MODE_STR = "LastScreenMode";
constexpr std::string_view LAST_SCREEN_PLACE_STR = "LastScreenPlace";

/// A stored number that names nothing counts as absent.
template <class Enum>
Enum LoadEnum(std::string_view key, Enum fallback) {
    const auto stored = static_cast<Enum>(Preferences::GetInt(key, static_cast<int>(fallback)));
    // Only a value with a name is accepted: a stored 7 has none among the four placings, so the
    // fallback is used.
    return EnumName(stored).empty() ? fallback : stored;
}

} // namespace

void Window::Initialize() {
    for (View* view : {_downMainView, _leftMainView, _rightMainView, _fullView}) view->Hide();
    LoadLastView();
    // The placing goes first because SwitchMode dereferences _mainView, which SwitchPlacing sets.
    SwitchPlacing(CurrentScreenPlacing);
    SwitchMode(CurrentScreenMode);
}

void Window::SwitchMode(ScreenMode mode) {
    // Full is left out so that SavedScreenMode still holds the mode to return to when the full
    // view closes.
    if (mode != ScreenMode::Full) SavedScreenMode = mode;
    switch (mode) {
        case ScreenMode::Hided: SetHided(); break;
        case ScreenMode::Minimal: SetMinimal(); break;
        case ScreenMode::Full: SetFull(); break;
        default: return Err(fmt::format("{} not defined", static_cast<int>(mode)));
    }
    CurrentScreenMode = mode;
    SaveMode();
}

void Window::SwitchPlacing(ScreenPlacing placing) {
    switch (placing) {
        case ScreenPlacing::Up: _mainView = _upMainView; break;
        case ScreenPlacing::Down: _mainView = _downMainView; break;
        case ScreenPlacing::Left: _mainView = _leftMainView; break;
        case ScreenPlacing::Right: _mainView = _rightMainView; break;
    }
    CurrentScreenPlacing = placing;
    SavePlace();
}

void Window::SwitchModeUp() {
    if (CurrentScreenMode == ScreenMode::Minimal) SwitchMode(ScreenMode::Hided);
}

void Window::SwitchModeDown() {
    // Once the bar is in, a repeated call does nothing, so a drag may ask again at each event. The
    // full view is not affected either.
    if (CurrentScreenMode == ScreenMode::Hided) SwitchMode(ScreenMode::Minimal);
}

void Window::RestoreView() {
    SwitchMode(_screenModeByDefault);
    SwitchPlacing(_placingByDefault);
}

void Window::LoadLastView() {
    CurrentScreenMode = LoadEnum(LAST_SCREEN_MODE_STR, _screenModeByDefault);
    CurrentScreenPlacing = LoadEnum(LAST_SCREEN_PLACE_STR, _placingByDefault);
    // SwitchMode does not record Full, so a run that starts in the full view needs a mode to close
    // to.
    if (CurrentScreenMode == ScreenMode::Full) SavedScreenMode = ScreenMode::Minimal;
}

void Window::SaveMode() const { Preferences::SetInt(LAST_SCREEN_MODE_STR, static_cast<int>(CurrentScreenMode)); }

void Window::SavePlace() const { Preferences::SetInt(LAST_SCREEN_PLACE_STR, static_cast<int>(CurrentScreenPlacing)); }

void Window::SetHided() {
    // The names are one step apart: Hided shows the bar's minimal form, and Minimal shows its full
    // form.
    _mainView->ShowMinimal();
    _fullView->Hide();
}

void Window::SetMinimal() {
    _mainView->ShowFull();
    _fullView->Hide();
}

void Window::SetFull() {
    _mainView->Hide();
    _fullView->ShowFull();
}

} // namespace devtools
