#include "model/SafeLinks.h"

#include <algorithm>

namespace xb {

bool HasOnlyVisibleCharacters(std::string_view url) {
    return std::all_of(url.begin(), url.end(), [](char c) {
        // Without the cast, a signed char would make UTF-8 bytes negative and fail them.
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte != 0x7F;
    });
}

std::string_view HostOf(std::string_view url, std::string_view scheme) {
    if (url.substr(0, scheme.size()) != scheme) return {};
    std::string_view rest = url.substr(scheme.size());
    // Cutting here first lets an "@" in the path or query pass.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // Credentials in an address hide where it really goes.
    if (rest.find('@') != std::string_view::npos) return {};
    return rest.substr(0, rest.find(':'));
}

bool IsSafeLink(std::string_view url) {
    return HasOnlyVisibleCharacters(url) && !HostOf(url, "https://").empty();
}

} // namespace xb
