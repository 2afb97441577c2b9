#pragma once

#include "prelude.h"

namespace foundation {

class CurrencyConfig;

/// The player's balance in one currency.
class CurrencyController final : public Object {
public:
    static constexpr std::string_view PREFIX = "Currency_";

    Event<float> Earned;
    Event<float> Spent;
    /// The old balance minus the new one, so negative when the balance grows.
    Event<float> Updated;
    /// The new balance.
    Event<float> Changed;

    explicit CurrencyController(const CurrencyConfig& config);

    const std::string& Type() const;
    float Amount() const { return _currentAmount; }
    bool IsEnough(float amount) const { return _currentAmount - amount >= 0; }
    bool CanBeSet(float newAmount) const;
    std::string ToString() const;

    /// Whether TryEarn and TrySpend would take the amount: the balance changes by exactly that much.
    bool CanEarn(float amount) const;
    bool CanSpend(float amount) const;

    // Each is false when the balance stays as it is, so also for an amount of 0. A change that the balance cannot take
    // exactly, since a float so large has no room for it, is refused whole, with a warning that says so.
    bool TryEarn(float amount);
    bool TrySpend(float amount, std::string_view reason = {}, std::string_view placement = {});
    /// With `save`, a stored balance asks the preferences to be written before the frame is drawn, not after their
    /// delay.
    bool TrySet(float newAmount, bool save);

    void Set(float newAmount, bool save) { TrySet(newAmount, save); }
    void Load();

private:
    /// The change is not 0, is not too small for the balance to show (as TrySet judges it), and the sum is exact.
    bool IsExactChange(float change) const;
    bool CanChangeBy(float change) const;
    bool TryChangeBy(float change);
    void SaveAmount() const;
    std::string PrefsKey() const;
    void Warn(std::string_view message) const;

    const CurrencyConfig& _config;
    float _currentAmount = 0;
};

} // namespace foundation
