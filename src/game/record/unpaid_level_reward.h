#pragma once

#include "prelude.h"

namespace foundation {
class CurrenciesController;
class CurrencyController;
} // namespace foundation

namespace game {

/// The coins of won levels that the win screen has not paid yet. They are saved with the raised level number, so a game
/// that ends on the win screen pays them at its next launch, and the save that pays them also clears them.
class UnpaidLevelReward final : public Object, public IInitializable {
public:
    explicit UnpaidLevelReward(foundation::CurrenciesController& currencies);

    /// Pays what a game that ended early left unpaid, as the win screen would have.
    void Initialize() override;

    int Amount() const;
    void Add(int amount);
    /// The win screen has paid this much.
    void Settle(int amount);

private:
    void Set(int amount);

    Ref<foundation::CurrencyController> _currency;
};

} // namespace game
