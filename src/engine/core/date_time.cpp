/*
 * Converts between calendar fields, ticks, time zones and the stored 64-bit form. Computed dates
 * pass through FromTicks, which clamps them to the valid range, and zone conversions rest on
 * ZoneOffset, which expects a UTC instant. The current time depends on one global optional: while
 * it is empty UtcNow reads the system clock, and once filled its value is returned instead.
 */
#include "engine/core/date_time.h"

#include "engine/core/global.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;

constexpr std::int64_t TICKS_PER_DAY = TimeSpan::TICKS_PER_SECOND * 86'400;
constexpr std::int64_t UNIX_EPOCH = 719'162 * TICKS_PER_DAY;
constexpr std::int64_t MAX_TICKS = 3'652'059 * TICKS_PER_DAY - 1;
constexpr std::int64_t UTC_BIT = std::int64_t{1} << 62;
constexpr std::int64_t LOCAL_BIT = std::int64_t{1} << 63;
// MAX_TICKS is about 3.16e18 and bit 62 is about 4.61e18, so a valid date never reaches the kind
// bits.
constexpr std::int64_t TICKS_MASK = UTC_BIT - 1;

struct CalendarClock {
    std::optional<DateTime> setTime;
};

std::optional<DateTime>& SetTime() { return Global<CalendarClock>().setTime; }

std::time_t ToUnixSeconds(std::int64_t ticks) {
    // Floors, so half a second before 1970 is -1 and not 0.
    return std::chrono::floor<std::chrono::seconds>(TickDuration(ticks - UNIX_EPOCH)).count();
}

/// How far the device's time zone is ahead of UTC at that instant.
std::int64_t ZoneOffset(std::int64_t utcTicks) {
    const std::time_t seconds = ToUnixSeconds(utcTicks);
    std::tm local{};
    return localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND : 0;
}

std::int64_t LocalToUtc(std::int64_t localTicks) {
    // The inner lookup reads local time as if it were UTC, and the outer one corrects the offset
    // near a clock change. If a zone goes from -5 h to -4 h at 07:00 UTC, local 03:30 first gives
    // 08:30 UTC, where the offset is -4 h, hence 07:30.
    return localTicks - ZoneOffset(localTicks - ZoneOffset(localTicks));
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto LIMIT = static_cast<double>(MAX_TICKS);
    // NaN is caught first, since clamp would let it through to llround.
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * TICKS_PER_SECOND, -LIMIT, LIMIT))};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, EDateKind kind) {
    const auto time = std::chrono::sys_days(std::chrono::year(year) / month / day) + std::chrono::hours(hour) +
                      std::chrono::minutes(minute) + std::chrono::seconds(second);
    *this = FromTicks(UNIX_EPOCH + TickDuration(time.time_since_epoch()).count(), kind);
}

DateTime DateTime::UtcNow() {
    if (SetTime()) return *SetTime();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return FromTicks(UNIX_EPOCH + std::chrono::duration_cast<TickDuration>(sinceEpoch).count(), EDateKind::Utc);
}

DateTime DateTime::FromTicks(std::int64_t ticks, EDateKind kind) {
    DateTime date;
    date._ticks = std::clamp<std::int64_t>(ticks, 0, MAX_TICKS);
    date._kind = kind;
    return date;
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary) {
    std::int64_t ticks = binary & TICKS_MASK;
    EDateKind kind = binary & UTC_BIT ? EDateKind::Utc : EDateKind::Unspecified;
    if (binary & LOCAL_BIT) {
        // East of Greenwich the first local hours of year 1 are negative instants, which are stored wrapped.
        if (ticks > TICKS_MASK - TICKS_PER_DAY) ticks -= UTC_BIT;
        // With an offset of two hours, local 00:30 on the first day is stored as -1.5 h wrapped,
        // unwrapped above, and becomes 00:30 again here.
        ticks += ZoneOffset(ticks);
        kind = EDateKind::Local;
    }
    if (ticks > MAX_TICKS) return std::nullopt;
    return FromTicks(ticks, kind);
}

std::int64_t DateTime::ToBinary() const {
    if (_kind == EDateKind::Local) return (LocalToUtc(_ticks) & TICKS_MASK) | LOCAL_BIT;
    return _kind == EDateKind::Utc ? _ticks | UTC_BIT : _ticks;
}

DateTime DateTime::ToUtc() const {
    return _kind == EDateKind::Utc ? *this : FromTicks(LocalToUtc(_ticks), EDateKind::Utc);
}

DateTime DateTime::ToLocal() const {
    return _kind == EDateKind::Local ? *this : FromTicks(_ticks + ZoneOffset(_ticks), EDateKind::Local);
}

std::int64_t DateTime::UnixSeconds() const { return ToUnixSeconds(ToUtc()._ticks); }

std::string DateTime::ToString() const {
    // gmtime applies no zone, so the clock face prints as it stands.
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(ToUnixSeconds(_ticks)));
}

// Held as UTC because UtcNow returns it unchanged.
void Calendar::Set(DateTime now) { SetTime() = now.ToUtc(); }

void Calendar::Advance(TimeSpan span) {
    if (SetTime()) SetTime() = *SetTime() + span;
}

} // namespace engine
