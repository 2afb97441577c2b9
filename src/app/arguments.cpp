/*
 * Turns the words of the command line into an Arguments value and finds the folder for saved
 * progress. Parse walks the words once, and an option that needs a value takes the word after it;
 * what it cannot use ends in an exception. DataFolder is a separate step, so the environment is
 * read only when the folder is wanted.
 */
#include "app/arguments.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>

#include "app/usage.h"
#include "engine/core/format.h"

namespace app {

namespace {

constexpr int SMALLEST_SIDE = 100;
constexpr int LARGEST_SIDE = 8192;

engine::Vector2Int ParseSize(std::string_view text) {
    const std::vector<std::string> sides = engine::Split(text, 'x');
    const auto side = [&](size_t index) {
        // A wrong number of sides, or a side that does not parse, becomes 0, which is below the
        // smallest side and so fails like any other bad size: "540" has one side and throws.
        const int pixels = sides.size() == 2 ? engine::ParseInt(sides[index]).value_or(0) : 0;
        if (pixels >= SMALLEST_SIDE && pixels <= LARGEST_SIDE) return pixels;
        throw std::invalid_argument(
            fmt::format("--size needs a width and a height from {} to {}, as in 540x960, not \"{}\"", SMALLEST_SIDE,
                        LARGEST_SIDE, text));
    };
    return {side(0), side(1)};
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

const std::string_view Arguments::USAGE = USAGE_TEXT;

Arguments Arguments::Parse(std::span<char* const> words) {
    Arguments arguments;
    for (size_t index = 0; index < words.size(); ++index) {
        const std::string_view option = words[index];
        const auto value = [&]() -> std::string {
            // Moves the loop's own index on to the value, so that the loop does not take it for an
            // option next; a missing or empty word throws.
            if (++index < words.size() && *words[index]) return words[index];
            throw std::invalid_argument(fmt::format("{} needs a value", option));
        };
        if (option == "--data-dir") {
            arguments.dataFolder = value();
        } else if (option == "--content") {
            arguments.contentFolder = value();
        } else if (option == "--size") {
            arguments.size = ParseSize(value());
        } else if (option == "--verbose") {
            arguments.isVerbose = true;
        } else if (option == "--check-content") {
            arguments.checksContent = true;
        } else if (option == "--help" || option == "-h") {
            arguments.showsHelp = true;
        } else {
            throw std::invalid_argument(fmt::format("unknown option \"{}\"; --help lists them", option));
        }
    }
    return arguments;
}

std::string Arguments::DataFolder() const {
    if (!dataFolder.empty()) return dataFolder;
    // A relative path is passed over and HOME is tried next: "/data" is used, "data" is not.
    if (const std::string data = Variable("XDG_DATA_HOME"); data.starts_with('/')) return data + "/holdout";
    if (const std::string home = Variable("HOME"); !home.empty()) return home + "/.local/share/holdout";
    throw std::runtime_error("there is no home folder to save progress in; name one with --data-dir");
}

} // namespace app
