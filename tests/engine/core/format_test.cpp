/*
 * Checks placeholder formatting, strict number parsing and the splitting and joining of text,
 * mostly at inputs where a looser version would differ.
 */
#include "engine/core/format.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Format, FillsPlaceholders) {
    EXPECT_EQ(Format("{1}{0} {{{2}}}", 0.1f, '+', true), "+0.1 {True}");
    // The float nearest 9.995 lies slightly below it, so "10.00" requires rounding the short
    // decimal text rather than the exact binary value. The -0.04 must lose its sign when it rounds
    // to zero.
    EXPECT_EQ(Format("{0:F0}% {1:F2} {2:F1} {3:F2}", 66.5f, 9.995f, -0.04f, 3), "67% 10.00 0.0 3.00");
    EXPECT_EQ(Format("{0:N0} {1:D3} {2:X2}", -123456.0, -7, 10), "-123,456 -007 0A");
    EXPECT_EQ(ToText(1e7f), "10000000");
}

TEST(Format, LeavesBadPlaceholdersAsWritten) {
    for (const char* pattern : {"{1}", "{-1}", "{}", "{0", "{0:Q}", "{0:F999999}", "a}"})
        EXPECT_EQ(Format(pattern, 5), pattern);
}

TEST(Format, ParsesStrictly) {
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150);
    EXPECT_EQ(ParseBool(" TRUE"), true);
    // The last text is one more than the largest 32-bit int.
    for (const char* text : {"", " ", "1x", "+-1", "1.5", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Format, SplitsJoinsAndReplaces) {
    EXPECT_EQ(Join(Split(",a,,b", ','), "|"), "|a||b");
    EXPECT_EQ(Replace("aXXbXX", "XX", "X"), "aXbX");
}

} // namespace
} // namespace engine
