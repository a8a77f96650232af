/*
 * Writes the basketball versions of the inbox letters on top of the base engine. Init loads the
 * letter texts, and the senders then pick a template from them, choose the players or teams
 * concerned and leave the storing to the base class. Players and teams arrive as general sports
 * types, so they are cast at run time: a wrong team throws, while a wrong player is skipped or
 * gets an empty position.
 */
#include "sports/basketball/BasketballPostmanEngine.h"

#include "model/IStringProvider.h"
#include "model/ListExtensions.h"
#include "model/SportPlayerLabels.h"
#include "model/StringExtensions.h"
#include "sports/basketball/BasketballSeason.h"
#include "sports/basketball/BasketballTextPaths.h"
#include "state/DataContainer.h"
#include "text/SportTextContent.h"
#include "text/TemplateFill.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

using F = TemplateFill;

// The reference returned is to the same team, so it lives only as long as the argument does.
const BasketballTeam& AsBasketballTeam(const SportsTeam& team) {
    const auto* basketball = dynamic_cast<const BasketballTeam*>(&team);
    if (!basketball) throw std::invalid_argument("a basketball letter needs a basketball team");
    return *basketball;
}

} // namespace

void BasketballPostmanEngine::Init() {
    // The texts are held as shared constant data, replaced as a whole if Init runs again.
    postmanData = std::make_shared<const PostmanData>(
        SportTextContent::Load<PostmanData>(PostmanData::RESOURCE_PATH, BasketballTextPaths::POSTMAN));
}

void BasketballPostmanEngine::SendFreeAgencyOpeningMessage(const PlayerList& listGreatFreeAgents) {
    const PostmanMessage& picked = PickTemplate(Templates().listFreeAgencyOpening, "listFreeAgencyOpening");
    // The picked body is copied and extended, which leaves the template itself unchanged for later
    // letters.
    std::string body = picked.body + LINEBREAK + LINEBREAK;
    for (const auto& player : listGreatFreeAgents) {
        const auto* basketball = dynamic_cast<const BasketballPlayer*>(player.get());
        // A null entry also fails the cast and is skipped. With nobody left to list, the letter is
        // still stored, holding just the template's text.
        if (!basketball) continue;
        body += F::Sealed(basketball->Name);
        if (!basketball->Nickname.empty()) body += " \"" + F::Sealed(basketball->Nickname) + "\"";
        body += StringExtensions::Format(" - {0} years old", basketball->Age) + LINEBREAK;
    }
    StoreLetter(picked, body, FREE_AGENCY_TAG);
}

void BasketballPostmanEngine::SendHappyPlayerMessage(const SportsTeam& team) {
    // The template is picked before the roster is searched, so a pick is made even when no letter
    // follows.
    const PostmanMessage& picked = PickTemplate(Templates().listHappyPlayerMessages, "listHappyPlayerMessages");
    BasketballTeam::Players happy;
    for (const auto& player : AsBasketballTeam(team).ListPlayers)
        if (player->Morale() > HAPPY_MORALE_ABOVE) happy.push_back(player);
    // This return also guarantees that the sampling below has at least one player to draw from.
    if (happy.empty()) return;
    SendMoraleLetter(picked, team, *ListExtensions::Sample(happy));
}

void BasketballPostmanEngine::SendAngryPlayerMessage(const SportsTeam& team) {
    const PostmanMessage& picked = PickTemplate(Templates().listAngryPlayerMessages, "listAngryPlayerMessages");
    const auto& players = AsBasketballTeam(team).ListPlayers;
    const auto angry = std::find_if(players.begin(), players.end(),
                                    [](const auto& player) { return player->Morale() < ANGRY_MORALE_BELOW; });
    if (angry != players.end()) SendMoraleLetter(picked, team, **angry);
}

void BasketballPostmanEngine::SendYearProjectionsMessage(const BasketballSeason& season,
                                                         const std::string& coachTeamId) {
    // Sorting works on a copy of the list, so the season keeps its own team order.
    auto teams = season.ListTeams;
    std::stable_sort(teams.begin(), teams.end(),
                     [](const auto& a, const auto& b) { return a->GetProjectedWins() > b->GetProjectedWins(); });
    // The range is rebuilt as a TeamList, which selects the base class overload instead of this
    // one.
    SendYearProjectionsMessage(TeamList(teams.begin(), teams.end()), coachTeamId);
}

std::string BasketballPostmanEngine::GetPositionLetters(const SportsPlayer& player) const {
    const auto* basketball = dynamic_cast<const BasketballPlayer*>(&player);
    const auto& strings = DataContainer::Instance().StringProvider;
    // The provider may be unset, so it is tested before use.
    if (!basketball || !strings) return {};
    return SportPlayerLabels::ElementOf(strings->GetStringArray(BasketballSeason::POSITIONS_ACRONYMS_KEY),
                                        basketball->Position);
}

} // namespace xb
