#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

/// A length of time, in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

    std::int64_t ticks = 0;

    /// Saturates at about 10,000 years either way.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }

    double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class EDateKind { Unspecified, Utc, Local };

/// A Gregorian date and time from year 1 to 9999; the default is the very first.
/// Comparing and subtracting read the clock faces as they stand, whatever their kinds.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             EDateKind kind = EDateKind::Unspecified);

    /// The calendar clock's time.
    static DateTime Now() { return UtcNow().ToLocal(); }
    static DateTime UtcNow();
    /// Clamps to the range of dates.
    static DateTime FromTicks(std::int64_t ticks, EDateKind kind = EDateKind::Unspecified);
    /// Empty when the number is no date.
    static std::optional<DateTime> FromBinary(std::int64_t binary);

    /// Counted from 0001-01-01 00:00:00.
    EDateKind Kind() const { return _kind; }
    /// The stored form: ticks in bits 0-61 and the kind above them. A local time is stored as its UTC instant.
    std::int64_t ToBinary() const;
    /// An unspecified time is taken for local.
    DateTime ToUtc() const;
    /// An unspecified time is taken for UTC.
    DateTime ToLocal() const;
    std::int64_t UnixSeconds() const;
    /// As "2024-01-16 09:30:00".
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.ticks, _kind); }
    DateTime operator-(TimeSpan span) const { return FromTicks(_ticks - span.ticks, _kind); }
    TimeSpan operator-(DateTime other) const { return {_ticks - other._ticks}; }
    bool operator==(DateTime other) const { return _ticks == other._ticks; }
    auto operator<=>(DateTime other) const { return _ticks <=> other._ticks; }

private:
    std::int64_t _ticks = 0;
    EDateKind _kind = EDateKind::Unspecified;
};

/// The clock behind DateTime::Now. It follows the device's until a test or the playtester sets it.
namespace Calendar {

/// From here on the clock moves only through Advance.
void Set(DateTime now);
/// Does nothing while the clock follows the device's.
void Advance(TimeSpan span);

} // namespace Calendar
} // namespace engine
