/*
 * Keeps the number of coins still owed in the preferences and pays them out at initialisation.
 * Amount reads the stored value each time, so there is no copy in memory to fall out of step. Add
 * and Settle both write through Set, which also saves.
 */
#include "game/record/unpaid_level_reward.h"

#include "analytics/currencies/currencies_analytics.h"
#include "engine/system/preferences.h"
#include "foundation/currency/currencies_controller.h"
#include "foundation/currency/currency_controller.h"

namespace game {
namespace {

constexpr std::string_view UNPAID_LEVEL_REWARD = "unpaid_level_reward";

} // namespace

UnpaidLevelReward::UnpaidLevelReward(foundation::CurrenciesController& currencies)
    : _currency(currencies.GetCurrency("Soft")) {}

void UnpaidLevelReward::Initialize() {
    const int amount = Amount();
    if (amount == 0) return;
    // A refused payment returns before the debt is cleared, so the next launch tries again.
    if (!_currency->TryEarn(static_cast<float>(amount))) {
        return Log::Error("UnpaidLevelReward: the balance did not take the {} coins owed, so they stay owed", amount);
    }
    Set(0);
    analytics::CurrenciesAnalytics::TrackCurrencyEarn(*_currency, "level_win", "win_view", static_cast<float>(amount),
                                                      false);
}

// A negative stored value counts as nothing owed.
int UnpaidLevelReward::Amount() const { return std::max(Preferences::GetCount(UNPAID_LEVEL_REWARD), 0); }

void UnpaidLevelReward::Add(int amount) { Set(Amount() + amount); }

// Settling 50 when 30 are owed leaves 0, not a debt of -20.
void UnpaidLevelReward::Settle(int amount) { Set(std::max(Amount() - amount, 0)); }

void UnpaidLevelReward::Set(int amount) {
    if (amount > 0) {
        Preferences::SetInt(UNPAID_LEVEL_REWARD, amount);
    } else {
        // Nothing owed is stored as a missing key, not as a zero.
        Preferences::DeleteKey(UNPAID_LEVEL_REWARD);
    }
    Preferences::Save();
}

} // namespace game
