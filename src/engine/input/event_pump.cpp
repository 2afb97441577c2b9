#include "engine/input/event_pump.h"

#include <algorithm>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/system/application.h"

namespace engine {
namespace {

constexpr std::int64_t MOUSE_FINGER = -1;

constexpr std::pair<SDL_Keycode, EKeyCode> NAMED_KEYS[] = {
    {SDLK_ESCAPE, EKeyCode::Escape},    {SDLK_AC_BACK, EKeyCode::Escape},    {SDLK_SPACE, EKeyCode::Space},
    {SDLK_RETURN, EKeyCode::Return},    {SDLK_TAB, EKeyCode::Tab},           {SDLK_BACKSPACE, EKeyCode::Backspace},
    {SDLK_LSHIFT, EKeyCode::LeftShift}, {SDLK_LCTRL, EKeyCode::LeftControl}, {SDLK_LALT, EKeyCode::LeftAlt},
    {SDLK_LEFT, EKeyCode::LeftArrow},   {SDLK_RIGHT, EKeyCode::RightArrow},  {SDLK_UP, EKeyCode::UpArrow},
    {SDLK_DOWN, EKeyCode::DownArrow},
};

EKeyCode KeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return EKeyCode(static_cast<int>(EKeyCode::A) + key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return EKeyCode(static_cast<int>(EKeyCode::Alpha0) + key - SDLK_0);
    for (const auto& [named, code] : NAMED_KEYS)
        if (named == key) return code;
    return EKeyCode::None;
}

Vector2 FromFractions(float x, float yFromTop) { return Vector2(x, 1 - yFromTop) * Screen::Size(); }

/// On a dense display the mouse moves in points, which are larger than pixels.
Vector2 FromWindowPoints(Uint32 windowId, int x, int y) {
    Vector2Int points(1);
    Vector2Int pixels(1);
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        SDL_GetWindowSize(window, &points.x, &points.y);
        SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    }
    // The window may already have a size that a later event announces, so only its density is taken from it.
    const Vector2 fromTop = Vector2(x, y) * Vector2(pixels) / Vector2(points);
    return {fromTop.x, Screen::Size().y - fromTop.y};
}

} // namespace

EventPump::EventPump() {
    // Each device reports only itself; Input does the standing in.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (float dpi = 0; SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0) Screen::SetDpi(dpi);
}

void EventPump::Poll() {
    if (Application::Current().TakeBackgroundRequest()) SDL_MinimizeWindow(SDL_GL_GetCurrentWindow());
    if (_isCursorLocked != Input::IsCursorLocked()) {
        _isCursorLocked = Input::IsCursorLocked();
        SDL_SetRelativeMouseMode(_isCursorLocked ? SDL_TRUE : SDL_FALSE);
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void EventPump::Handle(const SDL_Event& event) {
    Application& application = Application::Current();
    const auto feedFinger = [&](ETouchPhase phase) {
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        FeedFinger(event.tfinger.fingerId, phase, FromFractions(event.tfinger.x, event.tfinger.y));
    };
    switch (event.type) {
        case SDL_FINGERDOWN: return feedFinger(ETouchPhase::Began);
        case SDL_FINGERMOTION: return feedFinger(ETouchPhase::Moved);
        case SDL_FINGERUP: return feedFinger(ETouchPhase::Ended);
        case SDL_MOUSEMOTION: {
            const Vector2 position = FromWindowPoints(event.motion.windowID, event.motion.x, event.motion.y);
            Input::FeedMousePosition(position);
            return FeedFinger(MOUSE_FINGER, ETouchPhase::Moved, position);
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return Input::FeedKey(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
        case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
        case SDL_WINDOWEVENT: return HandleWindow(event);
        case SDL_APP_WILLENTERBACKGROUND: return application.SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return application.SetPaused(false);
        case SDL_APP_TERMINATING:
        case SDL_QUIT: application.SetFocus(false); return application.Quit();
    }
}

void EventPump::HandleWindow(const SDL_Event& event) {
    Application& application = Application::Current();
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: application.SetPaused(false); return application.SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: _fingers.clear(); return application.SetFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: return application.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED: return application.SetPaused(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            Vector2Int size(event.window.data1, event.window.data2);
            if (SDL_Window* window = SDL_GetWindowFromID(event.window.windowID))
                SDL_GL_GetDrawableSize(window, &size.x, &size.y);
            return Screen::Resize(size.x, size.y);
        }
    }
}

void EventPump::HandleMouseButton(const SDL_Event& event) {
    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    const Vector2 position = FromWindowPoints(event.button.windowID, event.button.x, event.button.y);
    Input::FeedMousePosition(position);
    switch (event.button.button) {
        case SDL_BUTTON_LEFT:
            return FeedFinger(MOUSE_FINGER, isDown ? ETouchPhase::Began : ETouchPhase::Ended, position);
        case SDL_BUTTON_RIGHT: return Input::FeedMouseButton(EMouseButton::Right, isDown);
        case SDL_BUTTON_MIDDLE: return Input::FeedMouseButton(EMouseButton::Middle, isDown);
    }
}

void EventPump::FeedFinger(std::int64_t deviceFinger, ETouchPhase phase, Vector2 position) {
    auto slot = std::ranges::find(_fingers, std::optional(deviceFinger));
    if (slot == _fingers.end()) {
        if (phase != ETouchPhase::Began) return;
        slot = std::ranges::find(_fingers, std::optional<std::int64_t>());
        if (slot == _fingers.end()) slot = _fingers.emplace(slot);
    }
    *slot = phase == ETouchPhase::Ended ? std::nullopt : std::optional(deviceFinger);
    Input::FeedTouch(phase, position, static_cast<int>(slot - _fingers.begin()));
}

} // namespace engine
