#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/system/application.h"
#include "save_sweep/sweep.h"

namespace {

constexpr const char* USAGE =
    R"(Damages real saves every way a disk or a phone damages them, and counts what a launch loses.

save_sweep [--sample N] [FOLDER]

Every NAME.json of FOLDER (tests/faults/saves when none is given) that has a NAME.before.json (the save just before
it) and a NAME.before_payout.json (a save that still owes a won level's coins, which NAME.json has paid) is written
again as the game writes it now, after the other two, and damaged by flipping each of its bits, cutting it at each
length, zeroing 64, 512 and 4,096 bytes from each offset, swapping and deleting each pair of lines, and deleting and
doubling each line. Each damaged save is launched with no save beside it, with the one before, and with the one before
a payout, read as a launch reads it and paid what it owes as a launch pays it. The table counts, against the
undamaged save: values lost; of those, the ones that the save beside it held; lost values that no report named by
their key; of those, the ones whose key still stood in the damaged save or in the one beside it, so that the launch
could have named them; values wrong without a report naming their key (a key that the undamaged save lacks counts
too); and launches that paid owed coins again. --sample N takes about N cases of each kind and save, evenly spread.
)";

std::filesystem::path DefaultFolder() {
    return std::filesystem::canonical(engine::Application::DefaultContentFolder()).parent_path() / "tests/faults/saves";
}

} // namespace

int main(int argc, char** argv) {
    std::optional<size_t> most;
    std::filesystem::path folder;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--help") {
            std::fputs(USAGE, stdout);
            return 0;
        }
        if (argument == "--sample" && index + 1 < argc) {
            size_t count = 0;
            const std::string_view number = argv[++index];
            if (std::from_chars(number.data(), number.data() + number.size(), count).ec != std::errc()) {
                fmt::print(stderr, "save_sweep: --sample takes a number, not {}\n", number);
                return 2;
            }
            most = count;
        } else if (!argument.starts_with("--") && folder.empty()) {
            folder = argument;
        } else {
            fmt::print(stderr, "save_sweep: unknown argument {}\n{}", argument, USAGE);
            return 2;
        }
    }
    if (folder.empty()) folder = DefaultFolder();
    try {
        std::vector<save_sweep::Subject> subjects;
        engine::Application application({});
        engine::Log::ForceFilter(engine::ELogLevel::Exception);
        const std::filesystem::path scratch =
            std::filesystem::temp_directory_path() / fmt::format("save-sweep-{}", getpid());
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            constexpr std::string_view BEFORE = ".before.json";
            if (name.ends_with(BEFORE))
                subjects.push_back(
                    save_sweep::Subject::Load(folder, name.substr(0, name.size() - BEFORE.size()), scratch / "writes"));
        }
        if (subjects.empty())
            throw std::runtime_error(fmt::format("{} holds no save with the one before it", folder.string()));
        std::ranges::sort(subjects, {}, &save_sweep::Subject::name);
        save_sweep::Launcher launcher(scratch / "launch");
        for (const auto& subject : subjects) fmt::print("{}: {} bytes\n", subject.name, subject.newest.size());
        fmt::print("\n{}", save_sweep::PrintTable(save_sweep::Sweep(subjects, most, launcher)));
        std::filesystem::remove_all(scratch);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "save_sweep: {}\n", fault.what());
        return 1;
    }
    return 0;
}
