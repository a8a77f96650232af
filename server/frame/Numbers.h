#pragma once
// A whole decimal number that is the whole text: none for anything else.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace xb::server {

inline std::optional<std::int64_t> ParseInteger(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace xb::server
