#pragma once
// The reply record of the game's online functions.

#include <optional>
#include <string>
#include <string_view>

namespace xb {

struct MpApiResponse {
    std::string error;
    bool success = false;
    std::string message;
    long long Points = 0;

    // A JSON object of the reply; none for an empty or unreadable text, so
    // that no caller takes a missing answer for a refusal or a success.
    static std::optional<MpApiResponse> Parse(std::string_view json);
};

} // namespace xb
