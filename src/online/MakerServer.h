#pragma once
// Where the maker's REST server is and what a reply from it may be. The
// address is a setting: "XB_MAKER_SERVER" in the environment overrides the
// built-in one, and tests point it at a local server. Every address is outside
// data, so only https is spoken, except plain http to this machine's own
// loopback address, which is where the test servers listen.

#include <cstddef>
#include <string>
#include <string_view>

namespace xb {

class MakerServer {
public:
    static constexpr const char* DEFAULT_BASE_URL = "https://api.velkorn.example";
    static constexpr const char* API_PATH = "/xb21/api/";
    // Larger replies are cut off and refused.
    static constexpr std::size_t MAX_REPLY_BYTES = 256 * 1024;
    static constexpr int TIMEOUT_MS = 10000;

    // Without a trailing slash.
    static std::string BaseUrl();
    // Empty puts the environment's or the built-in address back.
    static void SetBaseUrl(std::string url);
    // The base address, the API path and `path` ("live/content").
    static std::string ApiUrl(std::string_view path);

    // https with a host, or http to 127.0.0.1 or localhost; no blanks or
    // control characters anywhere.
    static bool IsAllowedServerAddress(std::string_view url);
    // What a link shown to the user may open: https with a host, nothing else.
    static bool IsSafeLink(std::string_view url);
};

} // namespace xb
