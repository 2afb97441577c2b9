/*
 * Drives a session from a text script, one command to a line. RunScript reads the lines and takes
 * off the first word, RunCommand chooses the action by it, and what is left of the line stays in
 * the stream for that action to parse. A command steps the session through the frames it needs
 * before the next line is read. The helpers report trouble by throwing, and RunScript adds the
 * line to the message.
 */
#include "script.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/input/input.h"
#include "engine/ui/inspector.h"
#include "engine/ui/views/views.h"
#include "engine/ui/widgets/widget.h"
#include "session.h"

namespace playtest {
namespace {

/// Long enough for a fed press and its release to arrive.
constexpr int FRAMES_PER_TAP = 3;
/// Long enough for the developer panel to lay itself out and to heed its close buttons.
constexpr double SECONDS_PER_PRESS = 0.4;
/// How long a tap waits for its target to come up and take touches: screens and buttons move in first.
constexpr double SECONDS_FOR_A_TAP = 5;

template <class T>
T Next(std::istream& words) {
    T value{};
    if (!(words >> value)) throw std::invalid_argument("an argument is missing or of the wrong kind");
    return value;
}

// Takes the remainder of the line, so that names may hold spaces: "tap  Play now" yields "Play
// now". Yields an empty string, without throwing, when nothing is left.
std::string Rest(std::istream& words) {
    std::string text;
    std::getline(words >> std::ws, text);
    return text;
}

void Settle(Session& session) {
    for (int frame = 0; frame < FRAMES_PER_TAP; ++frame) session.Step();
}

// Looks on the object itself first and then upwards, so that a label inside a button answers for
// the button. Null when no widget is found up to the root.
const Widget* WidgetOf(const GameObject& object) {
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        if (const Widget* widget = at->GetObject().GetComponent<Widget>()) return widget;
    }
    return nullptr;
}

/// The control's own state, or the nearest element on or above it that lets no touch through.
std::string WhyUnresponsive(const Widget& widget) {
    if (!widget.IsActiveAndEnabled()) return "it is disabled";
    if (!widget.IsInteractable()) return "it is not interactable";
    for (const Transform* at = &widget.GetTransform(); at; at = at->Parent()) {
        for (const auto& component : at->GetObject().Components()) {
            const auto* element = dynamic_cast<const UIElement*>(component.get());
            if (!element) continue;
            // Made afresh for each element, so that a block shows at the element that causes it
            // and not at those above.
            Inheritance inheritance;
            element->Affect(inheritance);
            if (!inheritance.isInteractable || inheritance.isSwitchedOff)
                return fmt::format("the {} of \"{}\" lets none through", TypeRegistry::Find(typeid(*element))->name,
                                   at->GetObject().Name());
        }
    }
    return "something above it lets none through";
}

/// Why a tap on the object would not be taken now; empty when it would.
std::string WhyUntappable(std::string_view name) {
    const GameObject* object = Inspector::FindVisible(name);
    if (!object) return fmt::format("No \"{}\" is visible", name);
    if (const GameObject* obstacle = Inspector::FindObstacle(*object))
        return fmt::format("\"{}\" is in the way of \"{}\"", obstacle->Name(), name);
    const Widget* widget = WidgetOf(*object);
    // An object without a widget counts as tappable once it is visible and unobstructed.
    if (widget && !widget->Responds())
        return fmt::format("\"{}\" takes no touches: {}", name, WhyUnresponsive(*widget));
    return {};
}

/// A tap on what is not yet there or not yet ready waits for it, and fails saying why once it has waited long enough.
void Tap(Session& session, std::string_view name) {
    const double end = session.GameSeconds() + SECONDS_FOR_A_TAP;
    // The reason is worked out anew before each frame. A target that is ready at once is tapped
    // without waiting a frame, and no frame passes between the last check and the tap.
    for (std::string reason; !(reason = WhyUntappable(name)).empty(); session.Step()) {
        if (session.GameSeconds() >= end)
            throw std::runtime_error(fmt::format("{}, after {:g} s", reason, SECONDS_FOR_A_TAP));
    }
    Inspector::Tap(name);
    Settle(session);
}

void Touch(Session& session, std::istream& words) {
    const auto phase = Next<std::string>(words);
    // Braces evaluate their elements from left to right, so x is read before y; the arguments of
    // an ordinary call would have no such order.
    const Vector2 position{Next<float>(words), Next<float>(words)};
    if (phase != "down" && phase != "move" && phase != "up") throw std::invalid_argument("expected down, move or up");
    Input::FeedTouch(phase == "down"   ? ETouchPhase::Began
                     : phase == "move" ? ETouchPhase::Moved
                                       : ETouchPhase::Ended,
                     position);
    // A single frame, unlike Settle, so that a drag can be spelt out line by line: down, move and
    // up take three frames.
    session.Step();
}

void Play(Session& session, std::istream& words) {
    // Without an argument the stream is at its end, and the fight has no time limit.
    const double seconds = (words >> std::ws).eof() ? Math::Infinity : Next<double>(words);
    session.PlayUntil(GameProbe::IsRunActive);
    // The time limit is set here, after the wait for a fight, so that time spent in menus does not
    // count against it.
    session.PlayUntil(
        [end = Time::RealNow() + seconds] { return !GameProbe::IsRunActive() || Time::RealNow() >= end; });
}

void RunCommand(Session& session, const std::string& command, std::istream& words) {
    if (!session.IsRunning()) session.Launch();
    if (command == "wait") {
        session.Wait(Next<double>(words));
    } else if (command == "wait-view") {
        // The name is read once, as the lambda is made; the condition is tested again and again,
        // and the stream would be spent after the first time.
        session.RunUntil([id = Rest(words)] { return Views::IsVisible(id); });
    } else if (command == "tap") {
        Tap(session, Rest(words));
    } else if (command == "press") {
        Inspector::TapGui(Rest(words));
        session.Wait(SECONDS_PER_PRESS);
    } else if (command == "touch") {
        Touch(session, words);
    } else if (command == "back") {
        Input::FeedBack();
        Settle(session);
    } else if (command == "focus") {
        const auto state = Next<std::string>(words);
        if (state != "on" && state != "off") throw std::invalid_argument("expected on or off");
        Application::Current().SetFocus(state == "on");
        session.Step();
    } else if (command == "menu") {
        session.RunUntil(GameProbe::IsInMenu, [&] { session.GetBot().ActUntilMenu(); });
    } else if (command == "play") {
        Play(session, words);
    } else if (command == "shot") {
        session.SaveShot(Next<std::string>(words));
    } else if (command == "tree") {
        fmt::print("{}", Inspector::DescribeVisible());
    } else if (command == "kill" || command == "quit") {
        session.End(command == "kill");
    } else {
        throw std::invalid_argument("there is no such command");
    }
}

} // namespace

void RunScript(Session& session, const std::string& path) {
    std::ifstream file(path);
    if (path != "-" && !file) throw std::runtime_error(fmt::format("cannot read {}", path));
    int number = 0;
    for (std::string line; std::getline(path == "-" ? std::cin : file, line);) {
        // Blank lines and comments count too, so that the number matches the one an editor shows.
        ++number;
        std::istringstream words(line);
        std::string command;
        if (!(words >> command) || command.starts_with('#')) continue;
        try {
            RunCommand(session, command, words);
        } catch (const std::exception& exception) {
            // GameEnded does not derive from std::exception, so an end by signal passes through
            // here unwrapped.
            throw std::runtime_error(fmt::format("line {}, \"{}\": {}", number, line, exception.what()));
        }
    }
}

} // namespace playtest
