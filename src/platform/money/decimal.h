#pragma once

#include "prelude.h"

namespace platform {

/// An exact amount of real money, to nine decimal places.
class Decimal {
public:
    /// Rounds to the nearest billionth. What is not finite or too large gives zero.
    static Decimal FromDouble(double value);

    double ToDouble() const { return static_cast<double>(_billionths) / ONE; }
    float ToFloat() const { return static_cast<float>(ToDouble()); }
    bool IsZero() const { return _billionths == 0; }
    bool IsWhole() const { return _billionths % ONE == 0; }
    /// With a point and no trailing zeros, whatever the device's language.
    std::string ToString() const;
    auto operator<=>(const Decimal&) const = default;

    void Read(const Json& json, FieldReader& reader);

private:
    static constexpr int64_t ONE = 1'000'000'000;

    int64_t _billionths = 0;
};

} // namespace platform
