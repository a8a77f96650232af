/*
 * Pins down the text helpers: formatting and markup, first-letter case, integer parsing,
 * replacement and culture-aware ordering. Most expectations concern edge cases such as empty
 * input, accented letters, numeric limits and positions at the end of a string.
 */
#include "model/StringExtensions.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace xb {
namespace {

TEST(StringExtensions, FormatAndMarkup) {
    EXPECT_EQ(StringExtensions::Format("{0}", 12.5), "12.5");
    EXPECT_EQ(StringExtensions::Format("{0}/{1}/{2}/{3}/{4}", 1, 2, 3, 4, 5), "1/2/3/4/5");
    // Arguments are inserted after formatting: braces in a typed name stay text.
    EXPECT_EQ(StringExtensions::Bold("{0} Sluggers"), "<b>{0} Sluggers</b>");
    EXPECT_EQ(StringExtensions::FromHtml("Line one<br/>Line two<br/>"), "Line one\nLine two\n");
}

TEST(StringExtensions, FirstLetterCase) {
    EXPECT_EQ(StringExtensions::UcFirst(""), "");
    EXPECT_EQ(StringExtensions::UcFirst("rookie"), "Rookie");
    // "é" takes two bytes in UTF-8, so changing only the first byte would damage the text.
    EXPECT_EQ(StringExtensions::UcFirst("élan vital"), "Élan vital");
    EXPECT_EQ(StringExtensions::LcFirst("Rookie Card"), "rookie Card");
    EXPECT_EQ(StringExtensions::LcFirst("Ökonom"), "ökonom");
    EXPECT_EQ(StringExtensions::UcFirst("7th inning"), "7th inning");
}

TEST(StringExtensions, ToIntParsesOrThrows) {
    EXPECT_EQ(StringExtensions::ToInt(""), 0);
    EXPECT_EQ(StringExtensions::ToInt(" 42\n"), 42);
    EXPECT_EQ(StringExtensions::ToInt("-2147483648"), -2147483648);
    EXPECT_EQ(StringExtensions::ToInt("+7"), 7);
    // Surrounding whitespace is dropped, but inner spaces are refused. A lone space is an error
    // even though an empty string gives 0.
    for (const char* bad : {"4 2", "abc", "-", "1.5", " "})
        EXPECT_THROW(StringExtensions::ToInt(bad), std::invalid_argument) << bad;
    // The first two lie one past each int limit; the last does not fit 64 bits either, so the
    // overflow check cannot rely on a wider integer alone.
    for (const char* big : {"2147483648", "-2147483649", "99999999999999999999"})
        EXPECT_THROW(StringExtensions::ToInt(big), std::out_of_range) << big;
}

TEST(StringExtensions, Replacements) {
    EXPECT_EQ(StringExtensions::ReplaceFirst("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(StringExtensions::ReplaceFirst("abc", "x", "+"), "abc");
    // An empty search text changes nothing, rather than matching at the start.
    EXPECT_EQ(StringExtensions::ReplaceFirst("abc", "", "+"), "abc");
    EXPECT_EQ(StringExtensions::ReplaceRange("Hello world", 6, 5, "there"), "Hello there");
    // Only two characters remain after index 3, so the length is clipped. A start equal to the
    // text length appends, and one beyond it throws.
    EXPECT_EQ(StringExtensions::ReplaceRange("Hello", 3, 99, "p!"), "Help!");
    EXPECT_EQ(StringExtensions::ReplaceRange("Hi", 2, 0, "!"), "Hi!");
    EXPECT_THROW(StringExtensions::ReplaceRange("Hi", 3, 0, "!"), std::out_of_range);
    EXPECT_THROW(StringExtensions::ReplaceRange("Hi", 0, -1, "!"), std::out_of_range);
}

TEST(StringExtensions, CultureOrder) {
    // A byte comparison would put "Banana" first, since capitals have lower codes. Letters are
    // compared before case: lower case wins only between otherwise equal words, so the shorter
    // "Red" still precedes "red wine".
    EXPECT_LT(StringExtensions::CompareCulture("apple", "Banana"), 0);
    EXPECT_LT(StringExtensions::CompareCulture("navy", "Navy"), 0);
    EXPECT_LT(StringExtensions::CompareCulture("Red", "red wine"), 0);
    EXPECT_EQ(StringExtensions::CompareCulture("Teal", "Teal"), 0);
}

} // namespace
} // namespace xb
