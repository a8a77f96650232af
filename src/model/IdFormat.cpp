#include "model/IdFormat.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace xb::IdFormat {
namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The two digits of every byte, so that a word is written a byte at a time.
constexpr auto HEX_PAIRS = [] {
    constexpr char hex[] = "0123456789abcdef";
    std::array<std::array<char, 2>, 256> pairs{};
    for (std::size_t byte = 0; byte < pairs.size(); ++byte)
        pairs[byte] = {hex[byte >> 4], hex[byte & 0xF]};
    return pairs;
}();

// The word's sixteen digits, highest first.
void WriteHex(std::uint64_t word, char* out) {
    for (int byte = 0; byte < 8; ++byte) {
        const auto& pair = HEX_PAIRS[(word >> (56 - 8 * byte)) & 0xFF];
        out[2 * byte] = pair[0];
        out[2 * byte + 1] = pair[1];
    }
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
    // Version 4, variant 1, as a random GUID has.
    hi = (hi & 0xffffffffffff0fffULL) | 0x0000000000004000ULL;
    lo = (lo & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;
    // Written in place and made text once: every game's score draws one.
    char digits[32];
    WriteHex(hi, digits);
    WriteHex(lo, digits + 16);
    // 8-4-4-4-12 digits between hyphens.
    char text[36];
    std::memcpy(text, digits, 8);
    text[8] = '-';
    std::memcpy(text + 9, digits + 8, 4);
    text[13] = '-';
    std::memcpy(text + 14, digits + 12, 4);
    text[18] = '-';
    std::memcpy(text + 19, digits + 16, 4);
    text[23] = '-';
    std::memcpy(text + 24, digits + 20, 12);
    return std::string(text, sizeof text);
}

} // namespace xb::IdFormat
