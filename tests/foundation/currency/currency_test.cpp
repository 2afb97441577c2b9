/*
 * Checks how a currency's balance is changed, announced, stored and refused. The controller
 * creates a currency when it is first asked for, and its balance is then read from the
 * preferences. A test that needs a stored balance must therefore write it before the first
 * GetCurrency call.
 */
#include "engine/system/preferences.h"
#include "engine/system/preferences_store.h"
#include "foundation/currency/currencies_config.h"
#include "foundation/currency/currencies_controller.h"
#include "support/engine_test.h"

using namespace foundation;
using testing::ElementsAre;
using testing::HasSubstr;

class CurrencyTest : public EngineTest {
protected:
    CurrenciesController currencies{Assets::Load<CurrenciesConfig>("configs/foundation/currencies")};
};

TEST_F(CurrencyTest, ChangesAreAnnouncedInOrderAndStored) {
    Preferences::SetFloat("Currency_Soft", 10);
    CurrencyController& soft = *currencies.GetCurrency("Soft");
    std::vector<float> heard;
    for (Event<float>* event : {&soft.Spent, &soft.Earned, &soft.Changed, &soft.Updated}) {
        event->Add(this, [&](float value) { heard.push_back(value); });
    }
    EXPECT_TRUE(soft.TryEarn(5));
    // The balance is 15 by now, so 15.01 is just too much. Zero, negative, infinite and NaN
    // amounts are refused as well, and none of them is announced.
    EXPECT_FALSE(soft.TrySpend(15.01f));
    EXPECT_FALSE(soft.TryEarn(0));
    EXPECT_FALSE(soft.TrySpend(-1));
    EXPECT_FALSE(soft.TryEarn(Math::Infinity));
    EXPECT_FALSE(soft.TryEarn(NAN));
    EXPECT_EQ(Preferences::GetFloat("Currency_Soft"), 15);
    EXPECT_TRUE(soft.TrySpend(15));
    // Each accepted change is heard three times: as the old balance less the new one, as the new
    // balance, and as the amount. Earning 5 on top of 10 gives -5, 15, 5, and spending all 15
    // gives 15, 0, 15.
    EXPECT_THAT(heard, ElementsAre(-5, 15, 5, 15, 0, 15));
}

TEST_F(CurrencyTest, ChangesAreStoredAfterTheyAreHeardAndTheLatestBalanceWins) {
    CurrencyController& soft = *currencies.GetCurrency("Soft");
    std::vector<float> storedWhenHeard;
    soft.Changed.Add(this, [&](float amount) {
        storedWhenHeard.push_back(Preferences::GetFloat("Currency_Soft", -1));
        // Spending from inside the listener nests one change in another: the balance goes to 100
        // and then to 70 before the outer call has returned.
        if (amount == 100) soft.TrySpend(30);
    });
    soft.TryEarn(100);
    // The default of -1 shows that nothing was stored when either change was heard. The outer call
    // stores last, and it must store 70, not the 100 it set out with.
    EXPECT_THAT(storedWhenHeard, ElementsAre(-1, -1));
    EXPECT_EQ(soft.Amount(), 70);
    EXPECT_EQ(Preferences::GetFloat("Currency_Soft"), 70);
}

TEST_F(CurrencyTest, AChangedBalanceIsWrittenAtTheEndOfItsFrame) {
    CurrencyController& soft = *currencies.GetCurrency("Soft");
    const auto isWrittenNextFrame = [&](const std::function<void()>& change) {
        // A second of idling lets earlier changes be written first, so that a higher revision
        // afterwards can only come from this change.
        RunSeconds(1);
        const std::uint64_t saved = PreferencesStore::Current().SavedRevision();
        change();
        RunFrames();
        return PreferencesStore::Current().SavedRevision() > saved;
    };
    // Other values wait for the store's delay.
    EXPECT_FALSE(isWrittenNextFrame([] { Preferences::SetInt("other", 1); }));
    EXPECT_TRUE(isWrittenNextFrame([&] { soft.TryEarn(5); }));
    EXPECT_TRUE(isWrittenNextFrame([&] { soft.TrySpend(1); }));
    EXPECT_TRUE(isWrittenNextFrame([&] { soft.Set(10, true); }));
    // With false the balance changes in memory only, so there is nothing to write.
    EXPECT_FALSE(isWrittenNextFrame([&] { soft.Set(20, false); }));
}

TEST_F(CurrencyTest, AChangeThatTheBalanceCannotTakeExactlyIsRefusedWhole) {
    CurrencyController& soft = *currencies.GetCurrency("Soft");
    std::vector<std::string> warnings;
    Log::Listen(this, [&](ELogLevel level, std::string_view message) {
        if (level == ELogLevel::Warning) warnings.emplace_back(message);
    });
    // 2147483647.0f is held as 2^31. Floats lie 128 apart just below it, so spending 3000 would
    // take 2944. Near 2e8 the gap is 16 and 250 would become 256. Near 2e7 the gap is 2 and 10
    // would fit exactly, but it is only 5e-7 of the balance and is refused for that.
    const struct {
        float balance;
        float change;
    } refused[] = {
        // A pack of 1,000 coins would add nothing, and one of 3,000 would add 3,072.
        {5e9f, 1000},
        {2147483647.0f, 3000},
        // A level's reward, and a price.
        {2e8f, 250},
        {2147483647.0f, -3000},
        // Less than a millionth of the balance.
        {2e7f, 10},
    };
    for (const auto [balance, change] : refused) {
        soft.Set(balance, true);
        // The list is emptied for each row because exactly one warning is expected from the two
        // calls below together.
        warnings.clear();
        EXPECT_FALSE(change > 0 ? soft.CanEarn(change) : soft.CanSpend(-change)) << balance << " " << change;
        EXPECT_FALSE(change > 0 ? soft.TryEarn(change) : soft.TrySpend(-change)) << balance << " " << change;
        EXPECT_EQ(soft.Amount(), balance);
        EXPECT_EQ(Preferences::GetFloat("Currency_Soft"), balance);
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot change by exactly"))) << balance << " " << change;
    }

    // Whole numbers are exact up to 2^24, and even ones up to 2^25.
    for (const float balance : {0.0f, 1000.0f, 16'777'216.0f - 3000, 20'000'000.0f}) {
        soft.Set(balance, true);
        EXPECT_TRUE(soft.CanEarn(3000)) << balance;
        EXPECT_TRUE(soft.TryEarn(3000)) << balance;
        EXPECT_TRUE(soft.CanSpend(150) && soft.TrySpend(150)) << balance;
        // 3000 earned less 150 spent leaves 2850. The third balance peaks at exactly 2^24 on the
        // way.
        EXPECT_EQ(soft.Amount(), balance + 2850);
    }
    EXPECT_FALSE(soft.CanEarn(0) || soft.CanSpend(0) || soft.CanEarn(-1) || soft.CanEarn(Math::Infinity));
    EXPECT_FALSE(soft.CanSpend(soft.Amount() + 1));
}

TEST_F(CurrencyTest, DamagedBalancesDoNoHarm) {
    // There is no balance to report until a currency has been created.
    EXPECT_FALSE(currencies.GetCurrentBalance());
    Preferences::SetFloat("Currency_Soft", -5);
    CurrencyController& soft = *currencies.GetCurrency("Soft");
    EXPECT_EQ(soft.Amount(), 0);
    soft.Set(1e30f, false);
    // 1e30 does not fit into 64 bits, whose limit is about 9.2e18, so the reported value stops at
    // that limit.
    EXPECT_EQ(currencies.GetCurrentBalance()->at("Soft"), INT64_MAX);
    // Neither reading the damaged value as 0 nor setting without saving touches what was stored.
    EXPECT_EQ(Preferences::GetFloat("Currency_Soft"), -5);
}

TEST_F(CurrencyTest, EachListedCurrencyIsCreatedOnce) {
    int created = 0;
    currencies.Created.Add(this, [&] { ++created; });
    EXPECT_EQ(currencies.GetCurrency("Soft").Get(), currencies.GetCurrency("Soft").Get());
    EXPECT_FALSE(currencies.GetCurrency("Hard"));
    EXPECT_EQ(created, 1);
    // One unknown currency gives two errors, the first from the config and the second from the
    // controller that asked it.
    EXPECT_THAT(TakeErrors(), ElementsAre("[Torvane.Currency.CurrenciesConfig] Currency of type 'Hard' not found.",
                                          "CurrenciesController->GetCurrency->Currency with id ['Hard'] is not exist"));
}
