#include <filesystem>
#include <string_view>

#include "save_sweep/sweep.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;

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
            EXPECT_EQ(count, 0u) << fault << ": " << example(fault);
        }
    }
}
