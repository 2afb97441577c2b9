#include "engine/system/notice.h"

#include <string_view>

#include <SDL.h>

#include "engine/core/global.h"

namespace engine {
namespace {

struct Shown {
    std::vector<std::string> messages;
};

/// The offscreen driver has no boxes, and SDL would then open one on whatever display it can reach.
bool IsOnDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

} // namespace

bool ShowSystemMessage(const std::string& title, const std::string& message) {
    Global<Shown>().messages.push_back(message);
    // Before the game's window opens, the video is started for the box alone, and finds the display if there is one.
    const bool isStarted = SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const bool isShown =
        IsOnDisplay() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
    if (isStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return isShown;
}

const std::vector<std::string>& SystemMessages() { return Global<Shown>().messages; }

} // namespace engine
