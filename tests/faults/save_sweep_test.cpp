#include <filesystem>
#include <set>
#include <string_view>
#include <tuple>

#include "save_sweep/sweep.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;
using save_sweep::EOlder;

/// What the reader does not meet yet, by kind of damage, save beside it and fault: these are printed rather than
/// failed, and a mark fails once its fault is gone, so that it goes with it. A save cut inside its first line, with no
/// save before it, loses its values unnamed although that line still lists their keys; a save cut to nothing is
/// replaced whole by the save before it, whose values differ from it, and no report names them.
const std::set<std::tuple<std::string_view, EOlder, std::string_view>> NOT_MET_YET = {
    {"cut", EOlder::None, "unnamed"},
    {"cut", EOlder::Before, "wrong"},
    {"cut", EOlder::BeforePayout, "wrong"},
};

class SaveSweepTest : public EngineTest {
protected:
    static std::vector<save_sweep::Subject> Subjects() {
        const fs::path folder = fs::canonical(Application::DefaultContentFolder()).parent_path() / "tests/faults/saves";
        const fs::path scratch = fs::path(testing::TempDir()) / "save_sweep_writes";
        return {save_sweep::Subject::Load(folder, "playtester", scratch),
                save_sweep::Subject::Load(folder, "spree", scratch)};
    }

    save_sweep::Launcher launcher{fs::path(testing::TempDir()) / "save_sweep"};
};

} // namespace

// The saves are real: the playtester's after four won levels, launched once to pay the fourth, and a spree's of ten
// levels with purchases and four guns besides the starting ones, each with the save just before it and the one before
// its last payout. The whole sweep is tools/save_sweep; this takes about 40 cases of each kind of damage.
TEST_F(SaveSweepTest, ADamagedSaveLosesOnlyWhatNoCopyHoldsNamesEachLossAndPaysNoRewardTwice) {
    const save_sweep::Tallies tallies = save_sweep::Sweep(Subjects(), 40, launcher);
    // A balance that the damage made too large to take the owed coins says so.
    TakeErrors();
    ASSERT_EQ(tallies.size(), std::size(save_sweep::KINDS) * std::size(save_sweep::OLDERS));
    for (const auto& [place, tally] : tallies) {
        const auto& [kind, older] = place;
        SCOPED_TRACE(testing::Message() << kind << ", with " << save_sweep::NameOf(older) << " beside it");
        EXPECT_GT(tally.cases, 30u);
        const auto example = [&](const char* column) {
            const auto found = tally.examples.find(column);
            return found == tally.examples.end() ? std::string() : found->second;
        };
        for (const auto& [fault, count] : {std::pair("wrong", tally.wrong),
                                           {"paid twice", tally.paidTwice},
                                           {"held before", tally.lostHeld},
                                           {"unnamed", tally.lostUnnamed}}) {
            if (!NOT_MET_YET.contains({kind, older, fault})) {
                EXPECT_EQ(count, 0u) << fault << ": " << example(fault);
            } else if (count == 0) {
                ADD_FAILURE() << fault << " is met now: take its mark out of NOT_MET_YET";
            } else {
                std::cout << "not met yet: " << kind << ", " << save_sweep::NameOf(older) << ", " << fault << " ("
                          << count << "): " << example(fault) << "\n";
            }
        }
    }
}
