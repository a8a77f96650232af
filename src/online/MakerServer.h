#pragma once
// Where the maker's REST server is and which addresses may be spoken to. The
// address is a setting: "XB_MAKER_SERVER" in the environment overrides the
// built-in one, and tests point it at a local server. Every address is outside
// data, so only https is spoken, except plain http to this machine's own
// loopback address, which is where the test servers listen.

#include <string>
#include <string_view>

namespace xb {

class MakerServer {
public:
    static constexpr const char* DEFAULT_BASE_URL = "https://api.velkorn.example";
    static constexpr const char* API_PATH = "/xb21/api/";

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

    // The invitation to the maker's community chat, a setting; empty while
    // none is set. A link that is not safe is refused and leaves it empty.
    static std::string CommunityChatUrl();
    static void SetCommunityChatUrl(std::string url);
};

} // namespace xb
