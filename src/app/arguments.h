#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace app {

/// What the command line asks for.
struct Arguments {
    static const std::string_view USAGE;

    /// Throws, with a message for the player, on anything it does not understand.
    static Arguments Parse(std::span<char* const> words);

    /// The user's own data folder unless one is given.
    std::string DataFolder() const;

    std::string dataFolder;
    std::string contentFolder;
    std::optional<engine::Vector2Int> size;
    bool isVerbose = false;
    bool checksContent = false;
    bool showsHelp = false;
};

} // namespace app
