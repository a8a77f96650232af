/*
 * Turns numbers and typed names into short English display texts. Every method works from its
 * arguments alone and keeps no state; only the game adjectives come from outside, through the
 * string provider. The number forms pick their unit from the unrounded value and leave the
 * rounding to the formatter.
 */
#include "model/Strings.h"

#include "model/DotNetFormat.h"
#include "model/IStringProvider.h"
#include "model/NumberExtensions.h"

#include <cstdint>
#include <cstdlib>

namespace xb {

std::string Strings::pluralize(std::string_view text, int count) {
    std::string result(text);
    // Zero and negative counts keep the singular: "run" with 0 stays "run".
    if (count > 1) result += S;
    return result;
}

std::string Strings::numberToWords(int number) {
    // The word keeps its leading space, so 3 gives " three" while 12 gives "12".
    if (number >= 0 && number <= 9) return std::string(numNames[static_cast<std::size_t>(number)]);
    return std::to_string(number);
}

std::string Strings::getOrdinalFor(int value) {
    std::string text = std::to_string(value);
    if (value < 0) return text + "th";
    // The last two digits are tested first because 11 to 13 break the last-digit rule: 111 leaves
    // 11 and takes "th", while 21 goes on to 1 and "st".
    const int lastTwo = value % 100;
    if (lastTwo >= 11 && lastTwo <= 13) return text + "th";
    switch (value % 10) {
    case 1:
        return text + "st";
    case 2:
        return text + "nd";
    case 3:
        return text + "rd";
    default:
        return text + "th";
    }
}

std::string Strings::formatLargeNumber(double value) {
    if (value >= 10000000) return DotNetFormat::ToString(value / 1000000) + "M";
    // The unit is fixed before rounding, so 9,999,999 shows as "10.0M".
    if (value >= 1000000) return DotNetFormat::FormatNumber(value / 1000000, "0.0") + "M";
    if (value > 10000) return DotNetFormat::FormatNumber(value / 1000, "0.0") + "K";
    return DotNetFormat::ToString(value);
}

std::string Strings::FormatKNumber(double value) {
    // A cost reads as the gain of the same size with a minus sign.
    if (value < 0) return "-" + FormatKNumber(-value);
    if (value >= 10000000) return DotNetFormat::FormatNumber(value / 1000, "0") + "M";
    if (value >= 1000000) return DotNetFormat::FormatNumber(value / 1000, "0.0") + "M";
    // The limit itself stays in K: 1000 gives "1000.00K", 1500 gives "1.50M".
    if (value > 1000) return DotNetFormat::FormatNumber(value / 1000, "0.00") + "M";
    return DotNetFormat::FormatNumber(value, "0.00") + "K";
}

std::string Strings::formatInningsPitcher(double innings) {
    std::string s = NumberExtensions::ToSimplePercentageString(innings);
    const char last = s.back();
    // The decimal is swapped for the count of thirds: "5.3" loses its 3 and gains a 1, "6.7"
    // becomes "6.2".
    if (last == '3') return s.substr(0, s.size() - 1) + "1";
    if (last == '6' || last == '7') return s.substr(0, s.size() - 1) + "2";
    // The whole part of the rounded text: thirds summed in floating point give
    // 5.9999999 for six innings, which must show 6, not 5.
    return s.substr(0, s.find('.'));
}

std::string Strings::getAdjectiveForScore(const IStringProvider& provider, int winnerScore, int loserScore) {
    // Widened to 64 bits before subtracting, since two distant int scores could overflow an int.
    const std::int64_t margin = std::llabs(std::int64_t{winnerScore} - loserScore);
    // The entries are not in order of margin: 7 to 4 takes entry 3, 9 to 7 entry 0, and margins
    // above 10 keep 5.
    std::size_t item = 5;
    if (margin <= 1)
        item = 1;
    else if (margin == 2)
        item = 0;
    else if (margin <= 4)
        item = 3;
    else if (margin <= 6)
        item = 4;
    else if (margin <= 10)
        item = 2;
    const auto adjectives = provider.GetStringArray("game_adjectives");
    return item < adjectives.size() ? adjectives[item] : std::string();
}

std::string Strings::CleanInput(std::string_view text) {
    static constexpr std::string_view removed = "!|$?\"\\/";
    std::string result;
    result.reserve(text.size());
    // Removal precedes trimming so that spaces laid bare by a removed mark go too: "! Bears"
    // becomes " Bears", then "Bears".
    for (char c : text)
        if (removed.find(c) == std::string_view::npos) result.push_back(c);
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    std::size_t begin = 0;
    std::size_t end = result.size();
    while (begin < end && isSpace(result[begin]))
        ++begin;
    while (end > begin && isSpace(result[end - 1]))
        --end;
    return result.substr(begin, end - begin);
}

std::string Strings::ReplaceLast(std::string_view source, std::string_view find, std::string_view replace) {
    // rfind matches an empty text at the very end, which would append `replace`, hence the test.
    const std::size_t at = find.empty() ? std::string_view::npos : source.rfind(find);
    if (at == std::string_view::npos) return std::string(source);
    std::string result(source.substr(0, at));
    result.append(replace);
    result.append(source.substr(at + find.size()));
    return result;
}

} // namespace xb
