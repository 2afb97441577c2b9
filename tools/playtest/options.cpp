/*
 * Turns the command line into Options, or throws std::invalid_argument with a text that main
 * prints. Parse walks the arguments once and handles the flags that stand alone; a name it does
 * not know goes with the argument after it to ReadOption, which stores the value or passes it to a
 * helper that checks it. Exactly one mode must be given unless help is asked for, and the mode's
 * None value serves as the mark that none has been seen yet. A new option needs its branch in
 * Parse or ReadOption and its line in USAGE, as nothing ties these together.
 */
#include "options.h"

#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

namespace playtest {
namespace {

// Both limits are allowed. from_chars stops at the first character that does not fit, so the end
// has to be compared too: "60" gives 60, while "60s" stops at the s and is refused. Empty text, a
// leading space or plus sign, and a number too large for an int are refused as well.
int ReadNumber(std::string_view text, int least, int most) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || number < least || number > most) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a whole number from {} to {}", text, least, most));
    }
    return number;
}

void ReadSize(std::string_view text, Options& options) {
    // The split is at the first x, in lower case only. "540x960" gives 540 and 960; "540x960x2"
    // leaves "960x2" for the height, which ReadNumber refuses, as it does the empty width of
    // "x960".
    const size_t cross = text.find('x');
    if (cross == text.npos) throw std::invalid_argument("--size takes WIDTHxHEIGHT");
    options.width = ReadNumber(text.substr(0, cross), 64, 8192);
    options.height = ReadNumber(text.substr(cross + 1), 64, 8192);
}

void SetMode(Options& options, Options::EMode mode) {
    // Giving the same mode twice is refused too, so a second --levels cannot quietly replace the
    // amount of the first. Other options may be repeated, and the last value counts.
    if (options.mode != Options::EMode::None) throw std::invalid_argument("give only one mode");
    options.mode = mode;
}

void ReadOption(std::string_view name, std::string_view value, Options& options) {
    using enum Options::EMode;
    if (name == "--data-dir") {
        options.dataFolder = value;
    } else if (name == "--content") {
        options.contentFolder = value;
    } else if (name == "--seed") {
        // The range starts at 0 because main hands the seed on as unsigned, which keeps such a
        // number unchanged.
        options.seed = ReadNumber(value, 0, INT32_MAX);
    } else if (name == "--fps") {
        options.framesPerSecond = ReadNumber(value, 10, 1000);
    } else if (name == "--size") {
        ReadSize(value, options);
    } else if (name == "--report") {
        options.report = value;
    } else if (name == "--shots") {
        options.shotsFolder = value;
    } else if (name == "--sound") {
        options.soundFile = value;
    } else if (name == "--from-level") {
        // The field is optional, so an explicit 0 can be told from an option that was not given.
        options.fromLevel = ReadNumber(value, 0, 1'000'000);
    } else if (name == "--allocation-stacks") {
        options.allocationStacks = ReadNumber(value, 1, 1000);
    } else if (name == "--quality") {
        options.quality = ReadNumber(value, 0, 100);
    } else if (name == "--record-draw-states") {
        options.drawStatesFile = value;
        // Recording needs the drawing that --draw asks for, so it switches it on itself, wherever
        // the two stand on the command line.
        options.drawsEveryFrame = true;
    } else if (name == "--weapon") {
        options.weapon = value;
    } else if (name == "--spree-video") {
        options.video = value;
    } else if (name == "--script") {
        SetMode(options, Script);
        options.script = value;
    } else if (name == "--spree") {
        SetMode(options, Spree);
        options.amount = ReadNumber(value, 1, 1'000'000);
    } else if (name == "--levels" || name == "--monkey" || name == "--crowd") {
        // The three share one amount, which RunMode passes on as levels, seconds or zombies
        // according to the mode.
        SetMode(options, name == "--levels" ? Levels : name == "--monkey" ? Monkey : Crowd);
        options.amount = ReadNumber(value, 1, 1'000'000);
    } else {
        // Reached only by an unknown name with another argument behind it; Parse refuses one that
        // stands last.
        throw std::invalid_argument(fmt::format("there is no option {}", name));
    }
}

} // namespace

// The raw string ends at the first closing bracket directly followed by a double quote, so the
// text must not contain that pair.
const char* const Options::USAGE =
    R"(Plays the real game on a virtual clock, without a display. The same seed gives the same run.

playtest [--data-dir DIR] [--content DIR] [--seed N] [--fps N] [--size WxH] [--report FILE] [--shots DIR]
         [--sound FILE] [--from-level N] [--weapon ID] [--no-spending] [--allow-errors] [--verbose]
         [--developer-panel] [--draw] [--keep-shader-cache] [--quality N] [--record-draw-states FILE]
         [--allocation-stacks N] [--spree-video PLACEMENT]
         (--levels N | --script FILE | --monkey SECONDS | --spree SECONDS | --crowd N)

  --levels N        a bot plays by touches until it has won N levels
  --script FILE     runs one command a line ("-" reads them from the standard input):
                      wait SECONDS, wait-view Category/Name, tap OBJECT, touch down|move|up X Y, back, focus on|off,
                      menu (the bot, until the menu is up), play [SECONDS] (the bot, until the run ends),
                      press TEXT (on the developer panel), shot NAME, tree, kill, quit. A tap waits up to 5 s
                      for its object to be visible, uncovered and taking touches, and fails saying why it is not
  --monkey SECONDS  random touches, back presses, focus changes, restarts and failing services (so give
                    --allow-errors); then the bot must win a level
  --spree SECONDS   the bot also pays for what is on offer and loses a run in three, every frame is printed
                    for tools/kill_test, and writes are left to the disk's own pace
  --spree-video PLACEMENT
                    the spree goes after one video, and takes it whenever it is offered: win_view, lose_view,
                    offer_view, short_of_cash, "store weapon", "store upgrade" or "win_view weapon"
  --crowd N         a minute of fighting with N zombies kept alive and a player who cannot die

  --draw                 draws every frame off screen at the lowest quality, and reports the frames that drew the
                         most, the wall-clock time of frames with drawing, the program and texture binds a frame,
                         the slowest drawn frame of the launch, and the slowest drawn frames of fights with what
                         happened in them (slow). The graphics driver starts with an empty shader cache of its own,
                         as on a player's first launch
  --keep-shader-cache    with --draw, lets the driver use the machine's shader cache instead
  --quality N            with --draw, draws at the render pipeline's quality level N instead of the lowest
  --record-draw-states FILE
                         draws every frame and writes each mix of program and render state that was drawn, outside
                         the warm-up behind loading screens, as content/configs/draw_states.json wants it; the report
                         lists those that a fight drew and no warm-up had readied
  --allocation-stacks N  prints the N commonest call stacks of allocations in quiet frames (slow)

SIGINT and SIGTERM end a run as they end the game, after the frame, with the game's status. A run that a script starts
in the background (playtest ... &) is handed SIGINT ignored, and keeps it so, as the game does: end it with SIGTERM
(kill PID), or give its script a quit.
Quiet frames are those of a fight in which nothing is copied, taken from a pool or asked to be loaded, and no shot, hit
or death happens.
Without --draw, frames are drawn only for --shots or a script's shot, once every 1.5 s of a fight, and the report's draw
calls and triangles are then 0.
Nothing is heard without --sound, which writes the mix of the whole run to FILE as a WAV (stereo, 44.1 kHz,
32-bit float, so that a mix past full scale shows as such).
)";

// The arguments come without the program's name, which main leaves out.
Options Options::Parse(std::span<char*> arguments) {
    Options options;
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view name = arguments[index];
        // Help drops whatever was read before it, so "--levels 3 --help" shows the usage. A fault
        // further left throws first, and arguments further right are not looked at.
        if (name == "--help") return {.mode = EMode::Help};
        if (name == "--allow-errors") {
            options.allowsErrors = true;
        } else if (name == "--developer-panel") {
            options.hasDeveloperPanel = true;
        } else if (name == "--verbose") {
            options.isVerbose = true;
        } else if (name == "--no-spending") {
            options.spendsMoney = false;
        } else if (name == "--draw") {
            options.drawsEveryFrame = true;
        } else if (name == "--keep-shader-cache") {
            options.keepsShaderCache = true;
        } else if (++index < arguments.size()) {
            // The condition above has already moved index to the value, and the loop then steps
            // past it: in "--levels 3 --draw" index goes from 0 to 1 for the 3, then to 2. The
            // value is taken as it stands, even if it starts with dashes.
            ReadOption(name, arguments[index], options);
        } else {
            // As the last argument, a misspelt flag and an option without its value look the same,
            // so the message covers both.
            throw std::invalid_argument(fmt::format("{} is unknown or lacks its value", name));
        }
    }
    // The mode may stand anywhere among the arguments, so its absence is known only after the
    // loop.
    if (options.mode == EMode::None)
        throw std::invalid_argument("give --levels, --script, --monkey, --spree or --crowd");
    return options;
}

} // namespace playtest
