#pragma once
// What a letter of the inbox offers: its tag (compared exactly) decides the
// action button's label and where the button leads.

#include <optional>
#include <string>

namespace xb {

class PostmanMessage;

class LetterActions {
public:
    enum class Action {
        None,
        OpenDraft,
        Article,
        Universities,
        FreeAgents,
        Trades,
        MinorTeam,
        Ballpark,
        RateApp,
        ChatWithDev,
        Multiplayer,
        Superstar,
        Duzevuridi,
        FrontOffice,
        Scouts,
        InternationalScouts,
        ContractReoffer,
    };
    struct Button {
        Action action = Action::None;
        // The string key of the label.
        std::string labelKey;
    };
    struct Context {
        bool isCollegeMode = false;
        bool hasPendingTradeOffers = false;
    };

    // The button the letter offers, none when it offers nothing.
    static std::optional<Button> ForLetter(const PostmanMessage& message, const Context& context);
    // The icon of a row: "draft", "ballpark", "free_agents", "trades",
    // "university", or empty for none.
    static std::string IconFor(const PostmanMessage& message);
};

} // namespace xb
