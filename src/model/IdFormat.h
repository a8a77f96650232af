#pragma once
// The two shapes of the ids the game generates, which alone may name records.

#include <string_view>

namespace xb::IdFormat {

// 36 hexadecimal digits and hyphens in groups 8-4-4-4-12.
bool IsGuid(std::string_view id);
// 7 hexadecimal digits.
bool IsShortId(std::string_view id);
inline bool IsId(std::string_view id) {
    return IsGuid(id) || IsShortId(id);
}

} // namespace xb::IdFormat
