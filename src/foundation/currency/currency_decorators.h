#pragma once

#include "prelude.h"

namespace foundation {

class CurrencyController;

/// Is asked about every new balance of a currency.
class BaseCurrencyDecoratorConfig : public Asset {
public:
    /// Empty refuses the amount. The currency only takes the verdict, never the decorated amount.
    virtual std::optional<float> TrySet(const CurrencyController& currency, float newAmount) const = 0;

    ENGINE_ASSET(BaseCurrencyDecoratorConfig, (Asset), ())
};

/// Accepts every amount, and suggests one within its limits.
class ClampCurrencyDecorator final : public BaseCurrencyDecoratorConfig {
public:
    std::optional<float> TrySet(const CurrencyController& currency, float newAmount) const override;

private:
    bool _useUpLimit = true;
    float _upLimit = 100;
    bool _useDownLimit = true;
    float _downLimit = 0;

    ENGINE_ASSET(ClampCurrencyDecorator, (BaseCurrencyDecoratorConfig),
                 (_useUpLimit, _upLimit, _useDownLimit, _downLimit))
};

/// Accepts every amount, and suggests a whole one.
class IntegerCurrencyDecorator final : public BaseCurrencyDecoratorConfig {
public:
    enum class RoundMode { Round, Cut, ToLower, ToUpper };
    ENGINE_NESTED_ENUM(RoundMode, Round, Cut, ToLower, ToUpper)

    std::optional<float> TrySet(const CurrencyController& currency, float newAmount) const override;

private:
    RoundMode _roundMode = RoundMode::Round;

    ENGINE_ASSET(IntegerCurrencyDecorator, (BaseCurrencyDecoratorConfig), (_roundMode))
};

} // namespace foundation
