/*
 * Holds amounts as whole billionths, converting from doubles and JSON numbers and back to the
 * shortest text.
 */
#include "platform/money/decimal.h"

#include <cmath>

#include "engine/core/format.h"

namespace platform {

Decimal Decimal::FromDouble(double value) {
    constexpr double LARGEST = 9e9;
    Decimal decimal;
    // The bound keeps the scaled value within 64 bits; larger values and NaN leave the default
    // Decimal.
    if (std::abs(value) < LARGEST) decimal._billionths = std::llround(value * ONE);
    return decimal;
}

std::string Decimal::ToString() const {
    const int64_t size = std::abs(_billionths);
    std::string text = fmt::format("{}{}.{:09}", _billionths < 0 ? "-" : "", size / ONE, size % ONE);
    // 2.500000000 becomes "2.5", and 3.000000000 becomes "3." before the point goes too.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

void Decimal::Read(const Json& json, FieldReader&) { *this = FromDouble(json.AsDouble()); }

} // namespace platform
