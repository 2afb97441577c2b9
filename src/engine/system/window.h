#pragma once

#include "engine/render/picture.h"

#include <string>

struct SDL_Cursor;
struct SDL_Window;

namespace engine {

/// The window and its OpenGL ES 3 context, which is current for as long as the window lives.
class Window {
public:
    enum class Mode {
        Visible,
        /// Needs no display: for screenshots and tests.
        Offscreen,
    };

    /// Throws, with a message meant for the player, when there are no usable graphics.
    Window(const std::string& title, Vector2Int size, Mode mode);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// In pixels.
    Vector2Int Size() const;
    /// Whether triangles are drawn by the processor, for want of a graphics card.
    bool IsSoftwareDriver() const;
    void SetIcon(Picture icon);
    /// It points with its top left corner.
    void SetCursor(Picture cursor);
    void Present();

private:
    void Close();
    [[noreturn]] void Fail(const char* problem);

    SDL_Window* _window = nullptr;
    SDL_Cursor* _cursor = nullptr;
    void* _context = nullptr;
};

} // namespace engine
