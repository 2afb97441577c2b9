#include "engine/system/preferences.h"
#include "faults/fault_test.h"
#include "foundation/currency/currencies_controller.h"
#include "game/loading/levels_controller.h"
#include "meta/economy/economy_controller.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

/// Coins are a float, and a balance too large to take a reward exactly refuses it. Play cannot reach such a balance,
/// but a damaged or doctored save can hold one.
class UntakenRewardsTest : public FaultTest {
protected:
    foundation::CurrencyController& Coins() { return *Resolve<foundation::CurrenciesController>().GetCurrency("Soft"); }
    static int Owed() { return Preferences::GetInt("unpaid_level_reward"); }
};

TEST_F(UntakenRewardsTest, ALevelsCoinsThatTheBalanceCannotTakeStayOwedUntilItCan) {
    // The largest balance that a save may hold less one coin, plus the level's 750 coins, lies between two floats.
    constexpr float LARGE = 16777215;
    Preferences::SetFloat("Currency_Soft", LARGE);
    LaunchToMenu();
    const int reward = Resolve<meta::EconomyController>().GetLevelReward(VETERAN_LEVEL);
    WinLevel();
    EXPECT_EQ(Coins().Amount(), LARGE);
    EXPECT_EQ(Owed(), reward);
    EXPECT_THAT(TakeErrors(),
                Contains(HasSubstr(fmt::format("did not take the level's {} coins, so they stay owed", reward))));

    Quit();
    LaunchToMenu();
    EXPECT_EQ(Coins().Amount(), LARGE);
    EXPECT_EQ(Owed(), reward);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(fmt::format("did not take the {} coins owed", reward))));

    // The player spent nearly all of them.
    Coins().Set(1000, true);
    Quit();
    LaunchToMenu();
    EXPECT_EQ(Coins().Amount(), 1000 + reward);
    EXPECT_FALSE(Preferences::HasKey("unpaid_level_reward"));
    Quit();
    LaunchToMenu();
    EXPECT_EQ(Coins().Amount(), 1000 + reward);
}

} // namespace
