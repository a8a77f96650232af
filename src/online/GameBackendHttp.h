#pragma once
// The game-backend client's requests as the stand-in's routes take them:
// every call a JSON request through HttpTransport on the controller's worker
// pool, as the maker server's client sends, its reply posted back to the main
// thread through the controller's dispatcher. The ticket travels only in the "X-Authorization" header.
//
// The address and the title id are settings: the online setting's
// "backendUrl" and "titleId", by default the local service the run script
// starts.

#include <string>

namespace xb {

class PlayfabService;

class GameBackendHttp {
public:
    static constexpr const char* DEFAULT_BASE_URL = "https://127.0.0.1:8480";
    static constexpr const char* DEFAULT_TITLE_ID = "XB21";
    static constexpr const char* TICKET_HEADER = "X-Authorization";

    // Without a trailing slash.
    static std::string BaseUrl();
    // Empty puts the default back.
    static void SetBaseUrl(std::string url);

    static std::string TitleId();
    // Empty puts the default back.
    static void SetTitleId(std::string titleId);

    // Points every transport of `service` at the configured backend.
    static void Install(PlayfabService& service);
};

} // namespace xb
