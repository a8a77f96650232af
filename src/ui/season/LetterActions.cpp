/*
 * Turns an inbox letter's tag into the button shown for it and the icon of its row. ForLetter runs
 * down a chain of exact tag comparisons and returns at the first match, weighing the caller's
 * context for college labels and pending trades. IconFor makes a separate, shorter pass over the
 * same tag. Neither keeps state, so the same letter and context give the same result.
 */
#include "ui/season/LetterActions.h"

#include "text/PostmanMessage.h"

namespace xb {

std::optional<LetterActions::Button> LetterActions::ForLetter(const PostmanMessage& message, const Context& context) {
    // A letter without a tag is treated as having an empty one: it matches no name below and can
    // still reach the contract test at the end.
    const std::string tag = message.tag.value_or(std::string());
    const bool hasTagId = message.tagId && !message.tagId->empty();
    const auto key = [](Action action, const char* labelKey) { return Button{action, labelKey}; };
    if (tag == "Draft") return key(Action::OpenDraft, "inbox_draft_action");
    if (tag == "Draft Rankings") return key(Action::Article, "inbox_draft_rankings_action");
    if (tag == "University") return key(Action::Universities, "university");
    if (tag == "Free agency")
        return key(Action::FreeAgents, context.isCollegeMode ? "free_agents_college" : "free_agents");
    if (tag == "Power Rankings") return key(Action::Article, "inbox_power_rankings");
    if (tag == "Trades") {
        // Returning here ends the search, so a trade letter with no offers pending gets no button,
        // even if its contract could be reoffered.
        if (!context.hasPendingTradeOffers) return std::nullopt;
        return key(Action::Trades, "trade_offers");
    }
    if (tag == "Legends Contest") {
        if (!hasTagId) return std::nullopt;
        return key(Action::Article,
                   context.isCollegeMode ? "season_legends_contest_college" : "season_legends_contest");
    }
    if (tag == "Minor Team") return key(Action::MinorTeam, "minor_team");
    if (tag == "Position players of the year") return key(Action::Article, "awards_position_players_year");
    if (tag == "Defensive players of the year") return key(Action::Article, "awards_defense_players_year");
    if (tag == "Ballpark") return key(Action::Ballpark, "stadium_title");
    if (tag == "Ballpark Awards") return key(Action::Article, "stadium_awards");
    if (tag == "Rate the app") return key(Action::RateApp, "inbox_action_rate_app");
    if (tag == "Chat with the dev") return key(Action::ChatWithDev, "inbox_action_chat_dev");
    if (tag == "Multiplayer mode") return key(Action::Multiplayer, "inbox_action_multiplayer");
    if (tag == "Superstar") return key(Action::Superstar, "inbox_action_superstar");
    if (tag == "Visit Duzevuridi") return key(Action::Duzevuridi, "inbox_action_duzevuridi");
    if (tag == "Front Office") return key(Action::FrontOffice, "inbox_action_front_office");
    if (tag == "Scouts") return key(Action::Scouts, "inbox_action_scouts");
    // Shares its label with "Scouts" but leads to a different action, so the two can't be merged.
    if (tag == "Int. Scouts") return key(Action::InternationalScouts, "inbox_action_scouts");
    // Tested last, so a tag matched above wins over the contract offer.
    if (message.CanReofferContract) return key(Action::ContractReoffer, "contract_reoffer");
    return std::nullopt;
}

std::string LetterActions::IconFor(const PostmanMessage& message) {
    // Tags that have a button but no icon, such as "Minor Team", fall through to the empty string.
    const std::string tag = message.tag.value_or(std::string());
    if (tag == "Draft" || tag == "Draft Rankings") return "draft";
    if (tag == "Ballpark" || tag == "Ballpark Awards") return "ballpark";
    if (tag == "Free agency") return "free_agents";
    if (tag == "Trades") return "trades";
    if (tag == "University") return "university";
    return {};
}

} // namespace xb
