/*
 * Runs one playtest from the command line to the exit status. The arguments become Options, a
 * Session launches the game, the chosen mode drives it, and the Report that Finish hands back is
 * written, printed and judged. Status 2 stands for an exception that reaches main, such as a bad
 * argument or a report that cannot be written.
 */
#include <fstream>
#include <optional>

#include "crowd.h"
#include "end_signals.h"
#include "monkey.h"
#include "script.h"
#include "session.h"
#include "spree.h"

namespace playtest {
namespace {

// Launch comes before every mode. Script shares the default case, since Parse refuses None and
// main answers Help before a session exists.
void RunMode(Session& session, const Options& options) {
    session.Launch();
    switch (options.mode) {
        case Options::EMode::Levels: return session.WinLevels(options.amount);
        case Options::EMode::Monkey: return RunMonkey(session, options.amount, options.seed);
        case Options::EMode::Spree: return RunSpree(session, options.amount, options.seed, options.video);
        case Options::EMode::Crowd: return RunCrowd(session, options.amount);
        default: return RunScript(session, options.script);
    }
}

/// The status of a run that a signal ended is the game's, unless the run had already found a fault.
int Run(const Options& options) {
    Session session(options);
    bool hasPassed = true;
    std::optional<int> endedWith;
    try {
        RunMode(session, options);
    } catch (const GameEnded& ended) {
        fmt::print(stderr, "playtest: the game ended on a signal, with status {}\n", ended.exitCode);
        endedWith = ended.exitCode;
    } catch (const std::exception& exception) {
        fmt::print(stderr, "playtest: {}\n", exception.what());
        hasPassed = false;
    }
    // Finish is reached after a failed or ended run too, so what was measured until then is still
    // reported.
    const Report& report = session.Finish();
    // std::endl flushes, so a failed write shows in the stream's state before it is tested.
    if (!options.report.empty() && !(std::ofstream(options.report) << report.ToJson().Dump(true) << std::endl)) {
        throw std::runtime_error(fmt::format("cannot write {}", options.report));
    }
    fmt::print("{:.0f} s of game time in {:.1f} s, {} exceptions, {} errors\n", report.gameSeconds, report.wallSeconds,
               report.exceptions, report.errors);
    for (const auto& [name, kind] : report.zombieKinds) {
        fmt::print("{:3} {:16} killed: each {:5.1f} s alive, {:4.2f} m/s, {:4.1f} hits, {:6.1f} damage\n", kind.killed,
                   name, kind.Each(kind.secondsAlive), kind.MetresASecond(), kind.Each(kind.hits),
                   kind.Each(kind.damage));
    }
    // A signal that ended the game with status 0 falls through to the verdict below. There
    // allowsErrors excuses logged errors but not exceptions: 3 errors and no exception pass with
    // it and fail without.
    if (endedWith && *endedWith != EXIT_SUCCESS) return *endedWith;
    return hasPassed && report.exceptions == 0 && (report.errors == 0 || options.allowsErrors) ? EXIT_SUCCESS
                                                                                               : EXIT_FAILURE;
}

} // namespace
} // namespace playtest

int main(int argumentCount, char** arguments) {
    using playtest::Options;
    try {
        const Options options = Options::Parse({arguments + 1, arguments + argumentCount});
        playtest::CatchEndSignals();
        if (options.mode != Options::EMode::Help) return playtest::Run(options);
        fmt::print("{}", Options::USAGE);
        return 0;
    } catch (const std::exception& exception) {
        fmt::print(stderr, "playtest: {} (see --help)\n", exception.what());
        return 2;
    }
}
