#pragma once
// The live-operations document of the maker's server: promo codes, event
// players and the in-app messages with their triggers and buttons. It is
// outside data: FromJson bounds its size, depth, counts and texts, reads only
// the fields it knows with the types it expects, and drops a message that
// breaks a bound rather than the whole document; anything that is not such a
// document throws LiveOpsContentError.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace xb {

class LiveOpsContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct InAppMessageTrigger {
    enum class TriggerType : std::int32_t {
        Default = 0,
        MinOverallGames = 1,
        MaxOverallGames = 2,
        InGameTrigger = 3,
        GameMode = 4,
        MinPlayedGamesInSession = 5,
        SpecificScreen = 6,
        SessionLength = 7,
        GamerTag = 8,
        Platform = 9,
    };

    TriggerType Type = TriggerType::Default;
    std::string InGameTriggerAction;
    std::string TriggerScreen;
    int TriggerGames = 0;
    int TriggerSessionLength = 0;
    int TriggerGameMode = 0;
    int TriggerPlatform = 0;
    std::string TriggerGamerTag;
};

struct InAppMessageAction {
    enum class ActionType : std::int32_t { Close = 0, Url = 1, Screen = 2, Review = 3, Tp = 4 };

    std::string ButtonText;
    std::string ButtonColor;
    ActionType ButtonAction = ActionType::Close;
    int ButtonActionTp = 0;
    // A web address for Url, a screen route for Screen.
    std::string ButtonActionLink;
    std::string ButtonAnalyticsEvent;
};

struct LiveOpsIam {
    std::string Id;
    std::string Title;
    std::string Text;
    bool IsEnabled = false;
    int PredefinedLogo = 0;
    std::string LogoUrl;
    std::string BackgroundUrl;
    // Seconds since 1970-01-01 UTC.
    double StartDate = 0;
    double EndDate = 0;
    std::vector<InAppMessageAction> ListActions;
    std::vector<InAppMessageTrigger> ListTriggers;
};

struct LiveOpsContent {
    static constexpr std::size_t MAX_DOCUMENT_BYTES = 256 * 1024;
    static constexpr int MAX_DEPTH = 12;
    static constexpr std::size_t MAX_MESSAGES = 100;
    static constexpr std::size_t MAX_LIST_ENTRIES = 500;
    static constexpr std::size_t MAX_ACTIONS = 8;
    static constexpr std::size_t MAX_TRIGGERS = 16;
    static constexpr std::size_t MAX_SHORT_TEXT = 200;
    static constexpr std::size_t MAX_LONG_TEXT = 4000;
    static constexpr std::size_t MAX_ADDRESS = 2048;

    static LiveOpsContent FromJson(std::string_view text);

    // Kept as the server sent them for the promo-code dialog and the online
    // live events, which read them.
    nlohmann::json ListPromoCodes = nlohmann::json::array();
    nlohmann::json ListEventPlayers = nlohmann::json::array();
    std::vector<LiveOpsIam> ListInAppMessages;
};

} // namespace xb
