#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/preferences_file.h"
#include "services/analytics/analytic.h"

/// Damages real saves every way a disk or a phone damages them, reads each through the game's own launch, pays what it
/// owes as a launch pays it, and counts what the damage cost.
namespace save_sweep {

/// A real save and the saves that the disk may still hold beside it.
struct Subject {
    std::string name;
    std::string newest;
    /// The save just before the newest one.
    std::string before;
    /// A save that still owes a won level's coins, which the newest one has paid.
    std::string beforePayout;

    /// The values of NAME.before_payout.json, NAME.before.json and NAME.json of a folder, in that order, as the game
    /// writes them now, with PreferencesFile in `scratch`; so the sweep damages saves of today's format.
    static Subject Load(const std::filesystem::path& folder, const std::string& name,
                        const std::filesystem::path& scratch);
};

/// What stands beside the damaged save as preferences.previous.json.
enum class EOlder { None, Before, BeforePayout };
inline constexpr EOlder OLDERS[] = {EOlder::None, EOlder::Before, EOlder::BeforePayout};
std::string_view NameOf(EOlder older);

/// One way to damage a text: its kind, where, and the text it leaves.
struct Damage {
    std::string_view kind;
    std::string where;
    std::string text;
};

/// The kinds, in the order in which they are made.
inline constexpr std::string_view KINDS[] = {
    "flipped bit",   "cut",          "zeroed 64 bytes", "zeroed 512 bytes", "zeroed 4096 bytes",
    "swapped lines", "deleted line", "deleted lines",   "doubled line"};

/// Calls `take` for every damage of each kind: every bit, every length, a zeroed block at every offset, every line and
/// every pair of lines. With `most`, only about that many of each kind, evenly spread and always with the first.
void ForEachDamage(std::string_view text, std::optional<size_t> most, const std::function<void(const Damage&)>& take);

/// What one damaged launch cost, against the undamaged one.
struct Outcome {
    /// Keys of the undamaged save that the launch lacks.
    std::vector<std::string> lost;
    /// Of those, the ones that the save beside it holds.
    std::vector<std::string> lostHeld;
    /// Of those, the ones that no report names.
    std::vector<std::string> lostUnreported;
    /// Of those, the ones whose key still stands in the damaged save or in the one beside it, so that the launch could
    /// have named them.
    std::vector<std::string> lostUnnamed;
    /// Keys that the launch holds with another value than the undamaged save, or that the undamaged save lacks, and
    /// that no report names.
    std::vector<std::string> wrong;
    /// Coins after the launch's payout, and those that the undamaged save would leave.
    double coins = 0, undamagedCoins = 0;
    /// The launch paid owed coins that the undamaged save no longer owes.
    bool isPaidTwice = false;
};

/// Reads saves as a launch does, in a folder of its own. Needs a running application, for the payout.
class Launcher {
public:
    explicit Launcher(std::filesystem::path folder);
    ~Launcher();

    /// Puts `newest` in place of the current save and `older` beside it, reads them with PreferencesFile, and gives
    /// the values with what was reported.
    engine::PreferenceValues Read(std::string_view newest, const std::string* older, std::string& reports);
    /// The coins that a launch on these values has once it has paid the coins of a won level still owed.
    double CoinsAfterPayout(const engine::PreferenceValues& values);

    Outcome Run(const engine::PreferenceValues& undamaged, double undamagedCoins, std::string_view damaged,
                const std::string* older);

private:
    std::filesystem::path _folder;
    /// Hears the payout's event, as the game's would, and hands it to no service.
    services::Analytic _analytics{{}};
};

/// The sums over one kind of damage and one kind of save beside it.
struct Tally {
    size_t cases = 0;
    size_t lost = 0, lostHeld = 0, lostUnreported = 0, lostUnnamed = 0, wrong = 0, paidTwice = 0;
    /// The first case that showed each fault, by the column's name.
    std::map<std::string, std::string> examples;

    void Add(const Outcome& outcome, const std::string& where);
};

using Tallies = std::map<std::pair<std::string, EOlder>, Tally>;

/// Sweeps the subjects; `most` as for ForEachDamage.
Tallies Sweep(const std::vector<Subject>& subjects, std::optional<size_t> most, Launcher& launcher);
/// A table, a row for each kind and save beside it, then the first example of each fault.
std::string PrintTable(const Tallies& tallies);

} // namespace save_sweep
