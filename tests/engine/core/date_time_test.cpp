/*
 * Checks that a date survives its stored 64-bit form with its kind, and that the current time
 * follows a calendar set by hand.
 */
#include "engine/core/date_time.h"
#include "engine/core/global.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace engine {
namespace {

TEST(DateTime, StoredFormKeepsKindAndInstant) {
    const DateTime newYear(2024, 1, 1, 0, 0, 0, EDateKind::Utc);
    // This is 2^62, which marks UTC, plus 638396640000000000 ticks of 100 ns.
    EXPECT_EQ(newYear.ToBinary(), 5250082658427387904);
    EXPECT_FALSE(DateTime::FromBinary(4'000'000'000'000'000'000));

    // POSIX zone strings count westwards, so -3 means three hours ahead of UTC.
    setenv("TZ", "EAST-3", 1);
    tzset();
    EXPECT_EQ(newYear.ToLocal().ToString(), "2024-01-01 03:00:00");
    for (const DateTime date : {newYear, newYear.ToLocal(), DateTime(), DateTime::FromTicks(0, EDateKind::Local)}) {
        EXPECT_EQ(DateTime::FromBinary(date.ToBinary()), date);
        EXPECT_EQ(DateTime::FromBinary(date.ToBinary())->Kind(), date.Kind());
    }
    unsetenv("TZ");
    tzset();
}

TEST(DateTime, NowFollowsASetCalendar) {
    Calendar::Set({2024, 2, 28, 12, 0, 0, EDateKind::Utc});
    Calendar::Advance(TimeSpan::FromHours(36));
    EXPECT_EQ(DateTime::UtcNow().ToString(), "2024-03-01 00:00:00");
    ResetGlobals();
}

} // namespace
} // namespace engine
