/*
 * Opens an SDL window with an OpenGL ES 3.0 context, or a hidden one on SDL's offscreen driver.
 * The constructor depends on its order: driver hint, video subsystem, size, context attributes,
 * window, context, and last what needs a live context. The failures it checks for go through Fail,
 * which tears down what exists by way of Close, the same path that the destructor takes.
 */
#include "engine/system/window.h"

#include "engine/render/gl/gpu_handle.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine {
namespace {

void RequestGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

/// Shrinks the size, keeping its shape, until the window fits the desktop with its title bar.
Vector2Int FittedToDesktop(Vector2Int size) {
    constexpr int TITLE_BAR = 48;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const int height = desktop.h - TITLE_BAR;
    // Multiplying before dividing keeps the shape in whole numbers: with a usable height of 1048,
    // a size of 1080 by 1920 becomes 562 by 1000.
    return height <= 0 || size.y <= desktop.h ? size : Vector2Int{size.x * height / size.y, height};
}

/// Left to itself SDL falls back to a driver that shows nothing.
bool HasDisplay() {
    return std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen" || SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// A graphics driver leaks its tables each time it is unloaded, so whatever came with the context stays loaded.
void KeepLibrariesLoaded() {
    std::vector<const char*> names;
    const auto note = [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<const char*>*>(list)->push_back(library->dlpi_name);
        return 0;
    };
    // The names are gathered first, so that dlopen is not called while the loader is still walking
    // its list.
    dl_iterate_phdr(note, &names);
    // RTLD_NOLOAD only finds a library that is loaded already, and RTLD_NODELETE marks it to stay.
    for (const char* name : names) dlopen(name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// The surface borrows the picture's pixels.
std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> SurfaceOver(Picture& picture) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                               picture.width * sizeof(Color32), SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

} // namespace

Window::Window(const std::string& title, Vector2Int size, Mode mode) {
    const bool visible = mode == Mode::Visible;
    // The override priority beats a driver named in the environment.
    if (!visible) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no usable display");
    // Drops what the search for a driver may have left behind, since Fail would append it to its
    // own message.
    SDL_ClearError();
    if (visible && !HasDisplay()) Fail("there is no display to open a window on");
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen") size = FittedToDesktop(size);

    RequestGles3();
    const Uint32 flags = SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!_window) Fail("a window with OpenGL ES 3.0 cannot be opened");
    _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail("OpenGL ES 3.0 is not available");
    KeepLibrariesLoaded();
    SDL_GL_SetSwapInterval(visible && !IsSoftwareDriver() ? 1 : 0);
}

Window::~Window() { Close(); }

Vector2Int Window::Size() const {
    Vector2Int size{0};
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

bool Window::IsSoftwareDriver() const {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

void Window::SetIcon(Picture icon) { SDL_SetWindowIcon(_window, SurfaceOver(icon).get()); }

void Window::SetCursor(Picture cursor) {
    SDL_FreeCursor(_cursor);
    // SDL copies the pixels, so the surface may go at the end of this statement and the picture
    // when the call returns.
    _cursor = SDL_CreateColorCursor(SurfaceOver(cursor).get(), 0, 0);
    SDL_SetCursor(_cursor);
}

void Window::Present() { SDL_GL_SwapWindow(_window); }

void Window::Close() {
    // Comes before the context is deleted. The checks below let Close run after a constructor that
    // stopped halfway.
    GpuHandle::ContextLost();
    if (_cursor) SDL_FreeCursor(_cursor);
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Fail(const char* problem) {
    // Copied before Close, whose SDL calls may replace the error. Close has to be called here
    // because the destructor does not run for a constructor that throws.
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error(reason.empty() ? problem : problem + (" (" + reason + ")"));
}

} // namespace engine
