/*
 * Checks the text made from numbers, composite strings and time spans against the forms .NET
 * gives. Most tests run a table of inputs and expected texts, and stream the input so that a
 * failure names its case. Malformed patterns must throw std::invalid_argument instead of giving
 * partial text.
 */
#include "model/DotNetFormat.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace xb {
namespace {

using namespace std::chrono_literals;

TEST(DotNetFormat, ShortestRoundTripText) {
    struct Case {
        double value;
        const char* text;
    };
    // Plain digits give way to an exponent at 1E+15 and below 0.0001, with at least two exponent
    // digits. Negative zero loses its sign.
    const Case cases[] = {
        {12.5, "12.5"},
        {2.0, "2"},
        {0.1, "0.1"},
        {-3.25, "-3.25"},
        {0.0, "0"},
        {-0.0, "0"},
        {1.0 / 3, "0.3333333333333333"},
        {100000000000000.0, "100000000000000"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1.234567890123456E+15"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {12345678.9, "12345678.9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DotNetFormat::ToString(c.value), c.text) << c.value;
    // A float must be printed at its own precision: widened to double first, 1.1f would show as
    // 1.100000023841858. Its exponent form also starts earlier, at 1E+07.
    EXPECT_EQ(DotNetFormat::ToString(1.1f), "1.1");
    EXPECT_EQ(DotNetFormat::ToString(0.3f), "0.3");
    EXPECT_EQ(DotNetFormat::ToString(1e7f), "1E+07");
    EXPECT_EQ(DotNetFormat::ToString(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(DotNetFormat::ToString(-std::numeric_limits<double>::infinity()), "-Infinity");
}

// Fixed decimals round half away from zero on the value's 15-digit decimal form,
// so values printed as ...5 round up even when their binary value lies below.
TEST(DotNetFormat, FixedDecimalsRoundHalfAwayFromZero) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    // 2.675 is stored slightly below that value, but its 15-digit form is 2.67500000000000, which
    // rounds to 2.68. Carries may add a digit, as 9.96 to 10.0, and -0.04 rounds to zero and drops
    // its minus sign.
    const Case cases[] = {
        {0.5, "0", "1"},
        {1.5, "0", "2"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.49, "0", "0"},
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"},
        {0.05, "0.0", "0.1"},
        {0.3333, "0.000", "0.333"},
        {0.0005, "0.000", "0.001"},
        {9.96, "0.0", "10.0"},
        {999.9996, "0.000", "1000.000"},
        {0.004, "0.00", "0.00"},
        {-0.04, "0.0", "0.0"},
        {12.0, "0.00", "12.00"},
        {5.0, "00", "05"},
        {1e20, "0", "100000000000000000000"},
        {0.0, "0.0", "0.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DotNetFormat::FormatNumber(c.value, c.pattern), c.text) << c.value;
    // A float is taken to 7 digits: 0.45f is stored as 0.449999988 and still shows 0.5.
    EXPECT_EQ(DotNetFormat::FormatNumber(0.45f, "0.0"), "0.5");
    EXPECT_EQ(DotNetFormat::FormatNumber(1.1f, "0.000"), "1.100");
    EXPECT_EQ(DotNetFormat::FormatNumber(std::int64_t{-7}, "0.0"), "-7.0");
    // This value has 19 digits, more than the 15 kept for a double, and its magnitude does not fit
    // in int64. The exact text therefore rules out both a detour through double and a plain
    // negation.
    EXPECT_EQ(DotNetFormat::FormatNumber(std::numeric_limits<std::int64_t>::min(), "0"),
              "-9223372036854775808");
    EXPECT_EQ(DotNetFormat::FormatNumber(std::numeric_limits<double>::infinity(), "0.0"), "Infinity");
}

TEST(DotNetFormat, CompositeItems) {
    EXPECT_EQ(DotNetFormat::Format("The {0} {1}", {"Seattle", "Fogcutters"}), "The Seattle Fogcutters");
    EXPECT_EQ(DotNetFormat::Format("{1}-{0}-{1}", {1, 2}), "2-1-2");
    // Both items are ties that round away from zero: 0.3125 to 0.313 and 47.25 to 47.3.
    EXPECT_EQ(DotNetFormat::Format("{0:0.000} avg, {1:0.0}%", {0.3125, 47.25f}), "0.313 avg, 47.3%");
    EXPECT_EQ(DotNetFormat::Format("{0} {1} {2} {3} {4}", {1u, -2L, 'x', true, 2.0}), "1 -2 x True 2");
    // Doubled braces stand for literal ones, so the outer pairs print as { and } around item 0.
    EXPECT_EQ(DotNetFormat::Format("{{{0}}}", {7}), "{7}");
    EXPECT_EQ(DotNetFormat::Format("{0:0.0}", {3}), "3.0");
    EXPECT_EQ(DotNetFormat::Format("{0:0.0}", {"text ignores formats"}), "text ignores formats");
    EXPECT_EQ(DotNetFormat::Format("no items", {}), "no items");
}

TEST(DotNetFormat, MalformedCompositeThrows) {
    // One argument is passed, so {1} is out of range. The others are broken or use forms that are
    // refused, such as alignment in {0,5}.
    for (const char* composite :
         {"{1}", "{0", "{}", "{x}", "a } b", "{0,5}", "{0:0.0", "{0:N2}", "{0:0.}", "{0:#}"})
        EXPECT_THROW(DotNetFormat::Format(composite, {1.5}), std::invalid_argument) << composite;
}

TEST(DotNetFormat, TimeSpanPatterns) {
    struct Case {
        std::chrono::milliseconds span;
        const char* composite;
        const char* text;
    };
    // hh and mm are parts of the span, not totals: 26 hours show as 02 unless d prints the day,
    // and 61 minutes as 01. Custom patterns drop the minus sign, while plain {0} keeps it and
    // writes seven fraction digits.
    const Case cases[] = {
        {90min, R"({0:hh\:mm\:ss})", "01:30:00"},
        {26h, R"({0:d\dhh\:mm\:ss})", "1d02:00:00"},
        {2 * 24h + 5h + 3min + 9s + 999ms, R"({0:d\dhh\:mm\:ss})", "2d05:03:09"},
        {26h, R"({0:d\d\ hh\:mm\:ss})", "1d 02:00:00"},
        {26h, R"({0:d\:hh\:mm\:ss})", "1:02:00:00"},
        {61min + 5s, R"({0:mm\:ss})", "01:05"},
        {26h, R"({0:hh\:mm\:ss})", "02:00:00"},
        {-(3h + 4min + 5s), R"({0:hh\:mm\:ss})", "03:04:05"},
        {5s, R"({0:'in 'ss})", "in 05"},
        {26h + 3s + 250ms, "{0}", "1.02:00:03.2500000"},
        {-(5s), "{0}", "-00:00:05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DotNetFormat::Format(c.composite, {c.span}), c.text) << c.composite;
    // Literal text must be escaped or quoted, so the bare colon fails, as do a trailing backslash
    // and an open quote.
    for (const char* pattern : {R"(hh:mm)", R"(hhh)", R"(hh\)", R"('open)", "N0"})
        EXPECT_THROW(DotNetFormat::FormatTimeSpan(1s, pattern), std::invalid_argument) << pattern;
}

} // namespace
} // namespace xb
