#pragma once
// The two shapes of the ids the game generates, which alone may name records,
// and the text of a GUID from its random bits.

#include <cstdint>
#include <string>
#include <string_view>

namespace xb::IdFormat {

// 36 hexadecimal digits and hyphens in groups 8-4-4-4-12.
bool IsGuid(std::string_view id);
// 7 hexadecimal digits.
bool IsShortId(std::string_view id);
inline bool IsId(std::string_view id) {
    return IsGuid(id) || IsShortId(id);
}
// The text of a random GUID (version 4, variant 1) made of two 64-bit draws.
std::string FormatGuid(std::uint64_t hi, std::uint64_t lo);

} // namespace xb::IdFormat
