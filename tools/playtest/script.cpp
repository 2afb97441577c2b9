#include "script.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/input/input.h"
#include "engine/ui/inspector.h"
#include "engine/ui/views/views.h"
#include "session.h"

namespace playtest {
namespace {

/// Long enough for a fed press and its release to arrive.
constexpr int FRAMES_PER_TAP = 3;
/// Long enough for the developer panel to lay itself out and to heed its close buttons.
constexpr double SECONDS_PER_PRESS = 0.4;

template <class T>
T Next(std::istream& words) {
    T value{};
    if (!(words >> value)) throw std::invalid_argument("an argument is missing or of the wrong kind");
    return value;
}

std::string Rest(std::istream& words) {
    std::string text;
    std::getline(words >> std::ws, text);
    return text;
}

void Settle(Session& session) {
    for (int frame = 0; frame < FRAMES_PER_TAP; ++frame) session.Step();
}

void Touch(Session& session, std::istream& words) {
    const auto phase = Next<std::string>(words);
    const Vector2 position{Next<float>(words), Next<float>(words)};
    if (phase != "down" && phase != "move" && phase != "up") throw std::invalid_argument("expected down, move or up");
    Input::FeedTouch(phase == "down"   ? ETouchPhase::Began
                     : phase == "move" ? ETouchPhase::Moved
                                       : ETouchPhase::Ended,
                     position);
    session.Step();
}

void Play(Session& session, std::istream& words) {
    const double seconds = (words >> std::ws).eof() ? Math::Infinity : Next<double>(words);
    session.PlayUntil(GameProbe::IsRunActive);
    session.PlayUntil(
        [end = Time::RealNow() + seconds] { return !GameProbe::IsRunActive() || Time::RealNow() >= end; });
}

void RunCommand(Session& session, const std::string& command, std::istream& words) {
    if (!session.IsRunning()) session.Launch();
    if (command == "wait") {
        session.Wait(Next<double>(words));
    } else if (command == "wait-view") {
        session.RunUntil([id = Rest(words)] { return Views::IsVisible(id); });
    } else if (command == "tap") {
        Inspector::Tap(Rest(words));
        Settle(session);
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
        ++number;
        std::istringstream words(line);
        std::string command;
        if (!(words >> command) || command.starts_with('#')) continue;
        try {
            RunCommand(session, command, words);
        } catch (const std::exception& exception) {
            throw std::runtime_error(fmt::format("line {}, \"{}\": {}", number, line, exception.what()));
        }
    }
}

} // namespace playtest
