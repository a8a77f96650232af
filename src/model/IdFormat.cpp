#include "model/IdFormat.h"

#include <algorithm>
#include <cstddef>

namespace xb::IdFormat {
namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

bool IsGuid(std::string_view id) {
    if (id.size() != 36) return false;
    for (std::size_t i = 0; i < id.size(); ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? id[i] != '-' : !IsHexDigit(id[i])) return false;
    }
    return true;
}

bool IsShortId(std::string_view id) {
    return id.size() == 7 && std::all_of(id.begin(), id.end(), IsHexDigit);
}

std::string FormatGuid(std::uint64_t hi, std::uint64_t lo) {
    static constexpr char hex[] = "0123456789abcdef";
    // Version 4, variant 1, as a random GUID has.
    hi = (hi & 0xffffffffffff0fffULL) | 0x0000000000004000ULL;
    lo = (lo & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;
    // Written in place and made text once: a game's score draws one, and appending digit by digit
    // checked the room at each.
    char text[36];
    std::size_t at = 0;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) text[at++] = '-';
        const std::uint64_t word = i < 16 ? hi : lo;
        const int shift = 60 - 4 * (i % 16);
        text[at++] = hex[(word >> shift) & 0xF];
    }
    return std::string(text, sizeof text);
}

} // namespace xb::IdFormat
