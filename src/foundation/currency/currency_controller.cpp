#include "foundation/currency/currency_controller.h"

#include "engine/core/format.h"
#include "engine/system/preferences.h"
#include "foundation/currency/currencies_config.h"
#include "foundation/currency/currency_decorators.h"

namespace foundation {

CurrencyController::CurrencyController(const CurrencyConfig& config) : _config(config) { Load(); }

const std::string& CurrencyController::Type() const { return _config.Type(); }

bool CurrencyController::CanBeSet(float newAmount) const {
    // A balance that is not finite could neither be stored nor ever be spent.
    if (!std::isfinite(newAmount) || newAmount < 0) return false;
    return std::ranges::all_of(_config.Decorators(),
                               [&](const auto& decorator) { return decorator->TrySet(*this, newAmount).has_value(); });
}

std::string CurrencyController::ToString() const { return ToText(_currentAmount); }

bool CurrencyController::CanEarn(float amount) const { return amount >= 0 && CanChangeBy(amount); }

bool CurrencyController::CanSpend(float amount) const { return amount >= 0 && CanChangeBy(-amount); }

bool CurrencyController::TryEarn(float amount) {
    if (amount < 0) {
        Warn("Trying to earn negative amount");
        return false;
    }
    if (!TryChangeBy(amount)) return false;
    Earned(amount);
    return true;
}

bool CurrencyController::TrySpend(float amount, std::string_view, std::string_view) {
    if (amount < 0) {
        Warn("Trying to spend negative amount");
        return false;
    }
    if (!TryChangeBy(-amount)) return false;
    Spent(amount);
    return true;
}

bool CurrencyController::IsExactChange(float change) const {
    const float result = _currentAmount + change;
    return change != 0 && static_cast<double>(result) - _currentAmount == change &&
           !Math::Approximately(result, _currentAmount);
}

bool CurrencyController::CanChangeBy(float change) const {
    return std::isfinite(change) && IsExactChange(change) && CanBeSet(_currentAmount + change);
}

bool CurrencyController::TryChangeBy(float change) {
    // A float so large rounds the sum, and the player would be paid or charged another amount than the one asked.
    if (std::isfinite(change) && change != 0 && !IsExactChange(change)) {
        Warn(fmt::format("A balance of {} cannot change by exactly {}, so it stays as it is", ToText(_currentAmount),
                         ToText(change)));
        return false;
    }
    return TrySet(_currentAmount + change, true);
}

bool CurrencyController::TrySet(float newAmount, bool save) {
    if (!CanBeSet(newAmount)) {
        Log::Warning("CurrencyController->Set->Trying to set incorrect amount");
        return false;
    }
    if (Math::Approximately(newAmount, _currentAmount)) return false;

    const float oldAmount = std::exchange(_currentAmount, newAmount);
    Updated(oldAmount - newAmount);
    Changed(newAmount);
    // The balance as it is now, since a handler may have changed it again.
    if (save) SaveAmount();
    return true;
}

void CurrencyController::Load() {
    const float defaultAmount = _config.DefaultAmount();
    TrySet(_config.IsEnablePrefsStore() ? Preferences::GetFloat(PrefsKey(), defaultAmount) : defaultAmount, false);
}

void CurrencyController::SaveAmount() const {
    if (!_config.IsEnablePrefsStore()) return;
    Preferences::SetFloat(PrefsKey(), _currentAmount);
    // Coins earned are reported at once and can be spent at once, so they must not wait for the store's write delay,
    // in which a kill would lose them: they are written before this frame is drawn.
    Preferences::Save();
}

std::string CurrencyController::PrefsKey() const { return fmt::format("{}{}", PREFIX, Type()); }

void CurrencyController::Warn(std::string_view message) const {
    Log::Warning("[Torvane.Currency.CurrencyController] Currency '{}' log warning: {}", Type(), message);
}

} // namespace foundation
