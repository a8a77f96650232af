/*
 * Text helpers that work on UTF-8 bytes and return new strings rather than editing the caller's.
 * Letter case is handled byte by byte, except that changing a first letter also covers two-byte
 * Latin-1 letters. The replace functions search for exact bytes and leave the text as it is when
 * the search string is empty. Number parsing and range replacement report bad input by throwing.
 */
#include "model/StringExtensions.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace xb {
namespace {

// The first character upper- or lower-cased: an ASCII letter, or a two-byte
// UTF-8 letter of the Latin-1 range (so that "élan" becomes "Élan").
std::string ChangeFirst(std::string_view text, bool upper) {
    std::string result(text);
    if (result.empty()) return result;
    // The cast matters: passing a negative char to std::toupper or std::tolower is undefined.
    const auto first = static_cast<unsigned char>(result[0]);
    if (first < 0x80) {
        result[0] = static_cast<char>(upper ? std::toupper(first) : std::tolower(first));
    } else if (first == 0xC3 && result.size() > 1) {
        // Both cases share the lead byte C3 and their second bytes differ by 0x20: "é" is C3 A9,
        // and A9 - 20 = 89 gives "É". The ranges stop short of ß (9F) and ÿ (BF), which have no
        // partner 0x20 away, so they stay unchanged.
        const auto second = static_cast<unsigned char>(result[1]);
        // U+00C0..U+00DE and U+00E0..U+00FE, without the multiplication and division signs.
        if (upper && second >= 0xA0 && second <= 0xBE && second != 0xB7)
            result[1] = static_cast<char>(second - 0x20);
        if (!upper && second >= 0x80 && second <= 0x9E && second != 0x97)
            result[1] = static_cast<char>(second + 0x20);
    }
    return result;
}

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

std::string StringExtensions::Bold(std::string_view text) {
    return Format("<b>{0}</b>", text);
}

std::string StringExtensions::FromHtml(std::string_view text) {
    static constexpr std::string_view tag = "<br/>";
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // Near the end substr gives a shorter piece, which cannot equal the tag, so a cut-off
        // "<br" is copied as it stands.
        if (text.substr(i, tag.size()) == tag) {
            result.push_back('\n');
            i += tag.size();
        } else {
            result.push_back(text[i++]);
        }
    }
    return result;
}

bool StringExtensions::EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The size test must come first, since std::equal reads as many bytes from b as a holds.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string StringExtensions::UcFirst(std::string_view text) {
    return ChangeFirst(text, true);
}
std::string StringExtensions::LcFirst(std::string_view text) {
    return ChangeFirst(text, false);
}

// Empty text gives 0, but text of spaces alone or a lone sign throws std::invalid_argument.
int StringExtensions::ToInt(std::string_view text) {
    if (text.empty()) return 0;
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsSpace(text[begin]))
        ++begin;
    while (end > begin && IsSpace(text[end - 1]))
        --end;
    const std::string_view body = text.substr(begin, end - begin);
    bool negative = false;
    std::size_t i = 0;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) negative = body[i++] == '-';
    if (i == body.size()) throw std::invalid_argument("not an integer: \"" + std::string(text) + "\"");
    std::int64_t value = 0;
    for (; i < body.size(); ++i) {
        if (body[i] < '0' || body[i] > '9')
            throw std::invalid_argument("not an integer: \"" + std::string(text) + "\"");
        // Checking the bound after each digit keeps the 64-bit value from overflowing on long
        // input. One past the int maximum is let through here because "-2147483648" needs it; the
        // check after the sign is applied then rejects "2147483648".
        value = value * 10 + (body[i] - '0');
        if (value > std::int64_t{std::numeric_limits<int>::max()} + 1)
            throw std::out_of_range("integer out of range: \"" + std::string(text) + "\"");
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        throw std::out_of_range("integer out of range: \"" + std::string(text) + "\"");
    return static_cast<int>(value);
}

std::string StringExtensions::ReplaceRange(std::string_view str, int index, int length,
                                           std::string_view replace) {
    if (index < 0 || length < 0 || static_cast<std::size_t>(index) > str.size())
        throw std::out_of_range("ReplaceRange: index or length outside the text");
    const auto at = static_cast<std::size_t>(index);
    // A length past the end is cut to what remains: index 3 and length 10 in "hello" remove 2
    // characters, so "p" gives "help". An index equal to the size appends.
    const std::size_t removed = std::min(static_cast<std::size_t>(length), str.size() - at);
    std::string result(str.substr(0, at));
    result.append(replace);
    result.append(str.substr(at + removed));
    return result;
}

std::string StringExtensions::ReplaceFirst(std::string_view text, std::string_view search,
                                           std::string_view replace) {
    // An empty search would be found at position 0 and put the replacement in front of the text.
    const std::size_t at = search.empty() ? std::string_view::npos : text.find(search);
    if (at == std::string_view::npos) return std::string(text);
    std::string result(text.substr(0, at));
    result.append(replace);
    result.append(text.substr(at + search.size()));
    return result;
}

std::string StringExtensions::ReplaceEvery(std::string text, std::string_view token, std::string_view value) {
    if (token.empty()) return text;
    std::size_t pos = text.find(token);
    while (pos != std::string::npos) {
        text.replace(pos, token.size(), value);
        // The search resumes after the inserted value, so replacing "a" with "aa" ends instead of
        // matching its own output.
        pos = text.find(token, pos + value.size());
    }
    return text;
}

// Three passes decide in turn: the first differing byte ignoring case, then the shorter text
// first, then case. So "abc" comes before "ABCD" by length, and "ab" before "AB" by case; 0 means
// identical bytes.
int StringExtensions::CompareCulture(std::string_view a, std::string_view b) {
    auto fold = [](char c) {
        // Compared as unsigned, so bytes of non-ASCII letters do not turn negative and sort ahead
        // of ASCII.
        return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
    };
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
        if (fold(a[i]) != fold(b[i])) return fold(a[i]) < fold(b[i]) ? -1 : 1;
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] == b[i]) continue;
        // Same letter in another case: lower case first.
        return std::islower(static_cast<unsigned char>(a[i])) ? -1 : 1;
    }
    return 0;
}

} // namespace xb
