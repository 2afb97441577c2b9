/*
 * Reads the command line into ViewerOptions. Parse separates subjects from options and hands each
 * option with its value to Set, which converts the text through small helpers that throw on
 * malformed input. What comes out has at least one subject and at least one time, with the times
 * in ascending order; Sheet and Studio::Photograph depend on that.
 */
#include "viewer_options.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

namespace viewer {
namespace {

// An empty text gives no parts, and a separator at the end adds none: "a,b," gives two. An empty
// part in the middle is kept, so "1,,2" fails later in Number.
std::vector<std::string> Split(const std::string& text, char separator = ',') {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

float Number(const std::string& text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number, so "12px" is refused. Negating the comparison also refuses
    // NaN, for which every comparison is false, and the limit of 10000 keeps the casts to int in
    // Set within range.
    if (error != std::errc() || *end != '\0' || !(std::abs(number) <= 1e4f)) {
        throw std::runtime_error("\"" + text + "\" is not a usable number");
    }
    return number;
}

// A count of 0 accepts any amount except none.
std::vector<float> Numbers(const std::string& text, size_t count = 0, char separator = ',') {
    std::vector<float> numbers;
    for (const std::string& part : Split(text, separator)) numbers.push_back(Number(part));
    if (numbers.empty() || (count != 0 && numbers.size() != count)) {
        throw std::runtime_error("\"" + text + "\" has too many or too few numbers");
    }
    return numbers;
}

engine::Vector3 Point(const std::string& text) {
    const auto numbers = Numbers(text, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

engine::Vector2Int Size(const std::string& text) {
    const auto numbers = Numbers(text, 2, 'x');
    // Raises each side to at least 1, so "0x960" becomes 1x960 and Studio::Aim never divides by a
    // zero width.
    return {std::max(numbers[0], 1.0f), std::max(numbers[1], 1.0f)};
}

// An option given twice keeps its last value, lists included, as each assignment replaces the one
// before. Whole-number options drop the fraction: "2.9" becomes 2.
void Set(ViewerOptions& options, const std::string& name, const std::string& value) {
    // clang-format off
    if (name == "--out") options.output = value;
    else if (name == "--content") options.content = value;
    else if (name == "--stage") options.stage = value;
    else if (name == "--clip") options.clip = value;
    else if (name == "--clips") options.clipFile = value;
    else if (name == "--hide") options.hidden = Split(value);
    else if (name == "--times") options.times = Numbers(value);
    else if (name == "--size") options.size = Size(value);
    else if (name == "--columns") options.columns = static_cast<int>(Number(value));
    else if (name == "--quality") options.quality = static_cast<int>(Number(value));
    else if (name == "--measure") options.timedFrames = static_cast<int>(Number(value));
    else if (name == "--yaw") options.yaw = Number(value);
    else if (name == "--pitch") options.pitch = Number(value);
    else if (name == "--fov") options.fieldOfView = Number(value);
    else if (name == "--eye") options.eye = Point(value);
    else if (name == "--at") options.target = Point(value);
    else throw std::runtime_error("there is no option " + name);
    // clang-format on
}

} // namespace

// The defaults in brackets repeat the initialisers of ViewerOptions and the fields of view chosen
// in Studio's constructor, so they have to change together.
const char* const Usage = R"(viewer SUBJECT... [OPTION VALUE]...
Draws templates ("effects/explosion"), models ("models/guns/pistol.glb") or template files on disk ("try.json") with
the game's renderer, each at every given time, onto one sheet. Only their renderers, lights, volumes and
widgets run.

  --out FILE        the PNG to write (view.png)
  --size WxH        of one picture (540x960)
  --columns N       pictures in a row
  --times A,B,...   seconds into the clip or the effect (0)
  --clip NAME       poses the subject with a clip of its own model, or of --clips MODEL
  --hide A,B,...    switches off the nodes whose names contain one of these
  --yaw D --pitch D where the camera stands round the subject (25, 12)
  --eye X,Y,Z       puts the camera there instead, looking along z or --at X,Y,Z
  --fov D           vertical field of view (30, or 65 with --eye)
  --stage SUBJECT   light, environment and surroundings, in place of the plain studio
  --quality N       quality level (2)
  --measure N       also draws each picture N times and prints what a frame costs
  --content DIR     the content folder
)";

ViewerOptions ViewerOptions::Parse(std::span<char* const> arguments) {
    ViewerOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        // Subjects and options may come in any order. The argument after an option is its value
        // whatever it looks like, which is what lets "--yaw -30" work.
        if (!argument.starts_with("--")) {
            options.subjects.push_back(argument);
        } else if (++i < arguments.size()) {
            Set(options, argument, arguments[i]);
        } else {
            throw std::runtime_error(argument + " needs a value");
        }
    }
    if (options.subjects.empty()) throw std::runtime_error("there is nothing to draw");
    // Studio::Photograph can't step back in time, so "--times 1,0.5" is drawn as 0.5, then 1.
    std::ranges::sort(options.times);
    return options;
}

} // namespace viewer
