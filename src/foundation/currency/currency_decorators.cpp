/*
 * Computes the amounts that the clamp and integer decorators suggest.
 */
#include "foundation/currency/currency_decorators.h"

namespace foundation {

ENGINE_REGISTER(ClampCurrencyDecorator)
ENGINE_REGISTER(IntegerCurrencyDecorator)

std::optional<float> ClampCurrencyDecorator::TrySet(const CurrencyController&, float newAmount) const {
    // A limit that is off becomes the largest finite float on its side. With the default limits of
    // 0 and 100, 130 gives 100.
    return Math::Clamp(newAmount, _useDownLimit ? _downLimit : -Math::MaxFloat,
                       _useUpLimit ? _upLimit : Math::MaxFloat);
}

std::optional<float> IntegerCurrencyDecorator::TrySet(const CurrencyController&, float newAmount) const {
    switch (_roundMode) {
        case RoundMode::Round: return Math::Round(newAmount);
        case RoundMode::Cut: return newAmount;
        // For 2.3, ToLower gives 2 and ToUpper gives 3.
        case RoundMode::ToLower: return std::floor(newAmount);
        case RoundMode::ToUpper: return std::ceil(newAmount);
    }
    return std::trunc(newAmount);
}

} // namespace foundation
