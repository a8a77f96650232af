/*
 * Pins the exact text the Strings helpers return for plurals, ordinals, shortened numbers,
 * innings, score adjectives and typed names. Larger groups are tables of input and expected text
 * run through a loop of static calls. The adjective lookup gets its words from a small in-memory
 * provider passed in as an argument, so the expected words don't depend on shipped text.
 */
#include "model/Strings.h"

#include "model/IStringProvider.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// Answers with words only under "game_adjectives". A lookup under another key gets an empty list,
// so the expected words also prove which key is read.
class AdjectiveProvider : public IStringProvider {
public:
    explicit AdjectiveProvider(std::vector<std::string> words) : words_(std::move(words)) {}
    std::string GetString(const std::string&) const override { return {}; }
    std::string GetString(const std::string&, const std::string&) const override { return {}; }
    std::vector<std::string> GetStringArray(const std::string& key) const override {
        return key == "game_adjectives" ? words_ : std::vector<std::string>{};
    }

private:
    std::vector<std::string> words_;
};

TEST(Strings, PluralsAndNumberWords) {
    EXPECT_EQ(Strings::pluralize("day", 1), "day");
    EXPECT_EQ(Strings::pluralize("day", 2), "days");
    // Zero and negative counts keep the singular; the "s" starts at 2.
    EXPECT_EQ(Strings::pluralize("day", 0), "day");
    EXPECT_EQ(Strings::pluralize("day", -3), "day");
    // The word form carries a leading space and zero gives nothing, while 12 and -4 fall back to
    // bare digits.
    EXPECT_EQ(Strings::numberToWords(3), " three");
    EXPECT_EQ(Strings::numberToWords(0), "");
    EXPECT_EQ(Strings::numberToWords(12), "12");
    EXPECT_EQ(Strings::numberToWords(-4), "-4");
}

TEST(Strings, EnglishOrdinals) {
    struct Case {
        int value;
        const char* text;
    };
    // The last two digits decide first: 111 and 1013 end in 11 and 13 and take "th", while 101 and
    // 21 go by their final 1.
    const Case cases[] = {{1, "1st"},     {2, "2nd"},       {3, "3rd"},     {4, "4th"},
                          {11, "11th"},   {12, "12th"},     {13, "13th"},   {21, "21st"},
                          {22, "22nd"},   {101, "101st"},   {111, "111th"}, {112, "112th"},
                          {113, "113th"}, {1013, "1013th"}, {0, "0th"},     {-1, "-1th"}};
    for (const auto& c : cases)
        EXPECT_EQ(Strings::getOrdinalFor(c.value), c.text);
}

TEST(Strings, ShortNumberForms) {
    EXPECT_EQ(Strings::formatLargeNumber(12345), "12.3K");
    EXPECT_EQ(Strings::formatLargeNumber(2500000), "2.5M");
    EXPECT_EQ(Strings::formatLargeNumber(12500000), "12.5M");
    EXPECT_EQ(Strings::formatLargeNumber(10000000), "10M");
    // Exactly 10000 stays plain, while 12345 becomes 12.3K.
    EXPECT_EQ(Strings::formatLargeNumber(10000), "10000");
    EXPECT_EQ(Strings::formatLargeNumber(9999), "9999");
    // The input is already in thousands, so 1500 reads 1.50M. Decimals shrink from two to one to
    // none as the number grows.
    EXPECT_EQ(Strings::FormatKNumber(500), "500.00K");
    EXPECT_EQ(Strings::FormatKNumber(1500), "1.50M");
    EXPECT_EQ(Strings::FormatKNumber(2500000), "2500.0M");
    EXPECT_EQ(Strings::FormatKNumber(12000000), "12000M");
}

TEST(Strings, ACostInThousandsReadsAsTheGainWithAMinus) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{2500, "2.50M"},
                 {-2500, "-2.50M"},
                 {-500, "-500.00K"},
                 {-1500000, "-1500.0M"},
                 {-12000000, "-12000M"}};
    for (const auto& c : cases)
        EXPECT_EQ(Strings::FormatKNumber(c.value), c.text) << c.value;
}

TEST(Strings, InningsInThirds) {
    struct Case {
        double innings;
        const char* text;
    };
    // The digit after the point counts thirds, so 5 1/3 reads 5.1. 5.9999999 must carry to 6, not
    // show a third third.
    const Case cases[] = {
        {0, "0"},         {1.0 / 3, "0.1"}, {0.333, "0.1"},  {5 + 1.0 / 3, "5.1"}, {6 + 2.0 / 3, "6.2"},
        {12.667, "12.2"}, {7, "7"},         {5.9999999, "6"}};
    for (const auto& c : cases)
        EXPECT_EQ(Strings::formatInningsPitcher(c.innings), c.text) << c.innings;
}

TEST(Strings, AdjectiveByMargin) {
    const AdjectiveProvider provider({"w0", "w1", "w2", "w3", "w4", "w5"});
    struct Case {
        int winner;
        int loser;
        const char* word;
    };
    // The margin's size picks the word, whichever score comes first: 12-1 and 1-12 both give w5. A
    // tie reads like a margin of one.
    const Case cases[] = {{5, 4, "w1"},  {6, 4, "w0"}, {8, 4, "w3"}, {9, 4, "w4"}, {11, 1, "w2"},
                          {12, 1, "w5"}, {3, 3, "w1"}, {4, 5, "w1"}, {1, 12, "w5"}};
    for (const auto& c : cases)
        EXPECT_EQ(Strings::getAdjectiveForScore(provider, c.winner, c.loser), c.word);
    const AdjectiveProvider shortList({"w0", "w1"});
    // A margin of 11 wants index 5, which two words can't supply, so the result is empty.
    EXPECT_EQ(Strings::getAdjectiveForScore(shortList, 12, 1), "");
    EXPECT_EQ(Strings::getAdjectiveForScore(shortList, 2, 1), "w1");
}

TEST(Strings, TypedNamesAndReplacements) {
    EXPECT_EQ(Strings::CleanInput("  Harbor/Lights! ?\t"), "HarborLights");
    EXPECT_EQ(Strings::CleanInput("$\"Fog\\|cutters\"$"), "Fogcutters");
    EXPECT_EQ(Strings::CleanInput("   "), "");
    EXPECT_EQ(Strings::ReplaceLast("a-b-c", "-", "+"), "a-b+c");
    EXPECT_EQ(Strings::ReplaceLast("abc", "x", "+"), "abc");
    EXPECT_TRUE(Strings::IsNullOrEmpty(""));
    EXPECT_FALSE(Strings::IsNullOrEmpty(" "));
}

} // namespace
} // namespace xb
