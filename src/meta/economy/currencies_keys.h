#pragma once

#include "prelude.h"

namespace meta {

namespace CurrenciesKeys {

inline constexpr char SOFT[] = "Soft";
// How analytics name the two ways to pay.
inline constexpr char CURRENCY_SOFT[] = "currency_soft";
inline constexpr char ADS_REWARDED[] = "ads_r";

} // namespace CurrenciesKeys

} // namespace meta
