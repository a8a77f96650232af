/*
 * Writes the letters that need football knowledge: free agents, player morale and team of the
 * year. Init loads the templates; each sender then picks one from its list, chooses the players or
 * text to go with it, and passes the result on to be stored. GetPositionLetters supplies the
 * position acronym of a football player.
 */
#include "sports/football/FootballPostmanEngine.h"

#include "model/ListExtensions.h"
#include "model/StringExtensions.h"
#include "sports/football/FootballPlayer.h"
#include "sports/football/FootballPlayerUiHelper.h"
#include "sports/football/FootballTeam.h"
#include "sports/football/FootballTextContent.h"
#include "text/SportTextContent.h"
#include "state/DataContainer.h"
#include "text/TemplateFill.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

using F = TemplateFill;

// The pointer form of the cast gives null for a team of another sport, which allows an error that
// says what was expected instead of std::bad_cast.
const FootballTeam& AsFootballTeam(const SportsTeam& team) {
    const auto* football = dynamic_cast<const FootballTeam*>(&team);
    if (!football) throw std::invalid_argument("a football letter needs a football team");
    return *football;
}

} // namespace

void FootballPostmanEngine::Init() {
    postmanData = std::make_shared<const PostmanData>(
        SportTextContent::Load<PostmanData>(PostmanData::RESOURCE_PATH, FootballTextContent::POSTMAN_PATH));
}

// Adds one line per player below the template's text. An empty list still sends the letter, with
// the opening text alone.
void FootballPostmanEngine::SendFreeAgencyOpeningMessage(const PlayerList& listGreatFreeAgents) {
    const PostmanMessage& picked = PickTemplate(Templates().listFreeAgencyOpening, "listFreeAgencyOpening");
    std::string body = picked.body + LINEBREAK + LINEBREAK;
    for (const auto& player : listGreatFreeAgents) {
        const auto* football = dynamic_cast<const FootballPlayer*>(player.get());
        // Covers null entries as well as players of other sports, since casting a null pointer
        // gives null.
        if (!football) continue;
        body += F::Sealed(football->Name);
        // Without a nickname the line goes straight from name to age, with no empty quotes.
        if (!football->Nickname.empty()) body += " \"" + F::Sealed(football->Nickname) + "\"";
        body += StringExtensions::Format(" - {0} years old", football->Age) + LINEBREAK;
    }
    StoreLetter(picked, body, FREE_AGENCY_TAG);
}

void FootballPostmanEngine::SendHappyPlayerMessage(const SportsTeam& team) {
    const PostmanMessage& picked =
        PickTemplate(Templates().listHappyPlayerMessages, "listHappyPlayerMessages");
    // Collects everyone above the limit and then draws one at random. A morale equal to the limit
    // does not count as happy.
    FootballTeam::Players happy;
    for (const auto& player : AsFootballTeam(team).ListPlayers)
        if (player->Morale() > HAPPY_MORALE_ABOVE) happy.push_back(player);
    // Nobody happy means no letter; the sample below is dereferenced and needs at least one
    // player.
    if (happy.empty()) return;
    SendMoraleLetter(picked, team, *ListExtensions::Sample(happy));
}

// Unlike the happy letter this takes the first match in roster order, so the same player is chosen
// again while his morale stays low and nobody before him drops below the limit.
void FootballPostmanEngine::SendAngryPlayerMessage(const SportsTeam& team) {
    const PostmanMessage& picked =
        PickTemplate(Templates().listAngryPlayerMessages, "listAngryPlayerMessages");
    const auto& players = AsFootballTeam(team).ListPlayers;
    const auto angry = std::find_if(players.begin(), players.end(),
                                    [](const auto& player) { return player->Morale() < ANGRY_MORALE_BELOW; });
    if (angry != players.end()) SendMoraleLetter(picked, team, **angry);
}

// The flag only selects the template list; the body is stored as picked, together with the
// article's id.
void FootballPostmanEngine::SendTeamYearMessage(const std::string& articleId, bool isOffenseTeam) {
    const PostmanMessage& picked =
        isOffenseTeam ? PickTemplate(Templates().ListOffenseYearTeamMessages, "ListOffenseYearTeamMessages")
                      : PickTemplate(Templates().listDefenderYearMessages, "listDefenderYearMessages");
    StoreLetter(picked, picked.body, TEAM_YEAR_TAG, articleId);
}

// Gives an empty string for a player of another sport, or while no string provider is set.
std::string FootballPostmanEngine::GetPositionLetters(const SportsPlayer& player) const {
    const auto* football = dynamic_cast<const FootballPlayer*>(&player);
    const auto& strings = DataContainer::Instance().StringProvider;
    return football && strings ? FootballPlayerUiHelper::GetPlayerPositionAcronym(*strings, *football)
                               : std::string();
}

} // namespace xb
