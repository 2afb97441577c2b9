#include <fstream>

#include "crowd.h"
#include "monkey.h"
#include "script.h"
#include "session.h"
#include "spree.h"

namespace playtest {
namespace {

void RunMode(Session& session, const Options& options) {
    session.Launch();
    switch (options.mode) {
        case Options::EMode::Levels: return session.WinLevels(options.amount);
        case Options::EMode::Monkey: return RunMonkey(session, options.amount, options.seed);
        case Options::EMode::Spree: return RunSpree(session, options.amount, options.seed);
        case Options::EMode::Crowd: return RunCrowd(session, options.amount);
        default: return RunScript(session, options.script);
    }
}

bool Run(const Options& options) {
    Session session(options);
    bool hasPassed = true;
    try {
        RunMode(session, options);
    } catch (const std::exception& exception) {
        fmt::print(stderr, "playtest: {}\n", exception.what());
        hasPassed = false;
    }
    const Report& report = session.Finish();
    if (!options.report.empty() && !(std::ofstream(options.report) << report.ToJson().Dump(true) << std::endl)) {
        throw std::runtime_error(fmt::format("cannot write {}", options.report));
    }
    fmt::print("{:.0f} s of game time in {:.1f} s, {} exceptions, {} errors\n", report.gameSeconds, report.wallSeconds,
               report.exceptions, report.errors);
    return hasPassed && report.exceptions == 0 && (report.errors == 0 || options.allowsErrors);
}

} // namespace
} // namespace playtest

int main(int argumentCount, char** arguments) {
    using playtest::Options;
    try {
        const Options options = Options::Parse({arguments + 1, arguments + argumentCount});
        if (options.mode != Options::EMode::Help) return playtest::Run(options) ? 0 : 1;
        fmt::print("{}", Options::USAGE);
        return 0;
    } catch (const std::exception& exception) {
        fmt::print(stderr, "playtest: {} (see --help)\n", exception.what());
        return 2;
    }
}
