#pragma once
// The form the packaged assets give a colour in: "#" and six upper-case hex
// digits.

#include <regex>
#include <string>

namespace xb::test {

inline bool IsColor(const std::string& text) {
    return std::regex_match(text, std::regex("#[0-9A-F]{6}"));
}

} // namespace xb::test
