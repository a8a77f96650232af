#pragma once
// application/x-www-form-urlencoded bodies and query strings, decoded by us:
// the library's own decoder refuses bodies above a limit compiled into it.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace xb::server {

// "%41" and "+" decoded; none when an escape is broken.
std::optional<std::string> DecodeFormComponent(std::string_view text);
// A path's "%41" decoded, "+" kept; none when an escape is broken.
std::optional<std::string> DecodePathComponent(std::string_view text);
// The pairs in their order; none when any pair is broken.
std::optional<std::vector<std::pair<std::string, std::string>>> DecodeForm(std::string_view body);

} // namespace xb::server
