#pragma once
// The few English words of generated news texts (plural "s", number words,
// ordinal suffixes) and the short number forms of money and fan counts.

#include <array>
#include <string>
#include <string_view>

namespace xb {

class IStringProvider;

class Strings {
public:
    static constexpr std::string_view S = "s";
    // By value; every word but the first has a leading space (callers strip it).
    static constexpr std::array<std::string_view, 20> numNames = {
        "",          " one",     " two",     " three",     " four",     " five",    " six",
        " seven",    " eight",   " nine",    " ten",       " eleven",   " twelve",  " thirteen",
        " fourteen", " fifteen", " sixteen", " seventeen", " eighteen", " nineteen"};

    // text + "s" when count is above 1.
    static std::string pluralize(std::string_view text, int count);
    // 0..9 as their words (0 as the empty text), any other number as its digits.
    static std::string numberToWords(int number);
    // 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st, 111th...; negative values take "th".
    static std::string getOrdinalFor(int value);
    // 12.3K, 2.5M, 12.5M; up to 10,000 the plain number.
    static std::string formatLargeNumber(double value);
    // A value counted in thousands: 500.00K, 1.50M, 2500.0M, 12000M; -2.50M for a cost.
    static std::string FormatKNumber(double value);
    // Innings held in thirds in baseball notation: 5.333 -> "5.1", 6.667 -> "6.2", 7 -> "7".
    static std::string formatInningsPitcher(double innings);
    // One word of the string array "game_adjectives" by the margin of the game;
    // the empty text when the array is too short for the margin's entry.
    static std::string getAdjectiveForScore(const IStringProvider& provider, int winnerScore, int loserScore);
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
    // A typed team, city or player name without ! | $ ? " \ / and without
    // surrounding white space.
    static std::string CleanInput(std::string_view text);
    // The last occurrence of `find` replaced; unchanged when it does not occur or is empty.
    static std::string ReplaceLast(std::string_view source, std::string_view find, std::string_view replace);
};

} // namespace xb
