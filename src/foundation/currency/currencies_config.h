#pragma once

#include "prelude.h"

namespace foundation {

class BaseCurrencyDecoratorConfig;

/// One kind of money.
class CurrencyConfig final : public Asset {
public:
    const std::string& Type() const { return _type; }
    float DefaultAmount() const { return _defaultAmount; }
    const std::vector<Ref<BaseCurrencyDecoratorConfig>>& Decorators() const { return _decorators; }
    bool IsEnablePrefsStore() const { return _isEnablePrefsStore; }

    void Validate() const override;

private:
    std::string _type;
    float _defaultAmount = 0;
    std::vector<Ref<BaseCurrencyDecoratorConfig>> _decorators;
    bool _isEnablePrefsStore = true;

    ENGINE_ASSET(CurrencyConfig, (Asset), (_type, _defaultAmount, _decorators, _isEnablePrefsStore))
};

/// Every kind of money that the game has.
class CurrenciesConfig final : public Asset {
public:
    const std::vector<Ref<CurrencyConfig>>& Configs() const { return _configs; }
    /// Logs an error for a type that is not listed.
    Ref<CurrencyConfig> GetCurrency(std::string_view type) const;

private:
    std::vector<Ref<CurrencyConfig>> _configs;

    ENGINE_ASSET(CurrenciesConfig, (Asset), (_configs))
};

} // namespace foundation
