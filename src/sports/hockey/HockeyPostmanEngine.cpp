/*
 * Writes hockey's letters by picking a template from a named list, choosing the players or ranking
 * the clubs it speaks of, and handing the result to the base class. Init loads the templates into
 * postmanData. The morale letters end in SendMoraleLetter, the free-agency letter in StoreLetter,
 * and the projections in the base overload that takes a sorted club list.
 */
#include "sports/hockey/HockeyPostmanEngine.h"

#include "model/ListExtensions.h"
#include "model/StringExtensions.h"
#include "sports/hockey/HockeyPlayerUiHelper.h"
#include "sports/hockey/HockeySeason.h"
#include "sports/hockey/HockeyTextContent.h"
#include "state/DataContainer.h"
#include "text/SportTextContent.h"
#include "text/TemplateFill.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

using F = TemplateFill;

// A club of another sport ends in std::invalid_argument here, so the morale letters can read
// ListPlayers without a check of their own.
const HockeyTeam& AsHockeyTeam(const SportsTeam& team) {
    const auto* hockey = dynamic_cast<const HockeyTeam*>(&team);
    if (!hockey) throw std::invalid_argument("a hockey letter needs a hockey club");
    return *hockey;
}

} // namespace

void HockeyPostmanEngine::Init() {
    postmanData = std::make_shared<const PostmanData>(
        SportTextContent::Load<PostmanData>(PostmanData::RESOURCE_PATH, HockeyTextContent::POSTMAN_PATH));
}

void HockeyPostmanEngine::SendFreeAgencyOpeningMessage(const PlayerList& listGreatFreeAgents) {
    const PostmanMessage& picked = PickTemplate(Templates().listFreeAgencyOpening, "listFreeAgencyOpening");
    // With no hockey player in the list the letter still goes out, holding just the template's
    // body and two line breaks.
    std::string body = picked.body + LINEBREAK + LINEBREAK;
    for (const auto& player : listGreatFreeAgents) {
        // The cast gives null for a null entry as well as for a player of another sport, so both
        // are skipped.
        const auto* hockey = dynamic_cast<const HockeyPlayer*>(player.get());
        if (!hockey) continue;
        body += F::Sealed(hockey->Name);
        // An empty nickname drops the quotes too, and the line runs straight from the name to " -
        // 27 years old".
        if (!hockey->Nickname.empty()) body += " \"" + F::Sealed(hockey->Nickname) + "\"";
        body += StringExtensions::Format(" - {0} years old", hockey->Age) + LINEBREAK;
    }
    StoreLetter(picked, body, FREE_AGENCY_TAG, std::nullopt, true);
}

void HockeyPostmanEngine::SendHappyPlayerMessage(const SportsTeam& team) {
    // The template is picked before the roster is searched, so a pick is made even when no letter
    // follows.
    const PostmanMessage& picked = PickTemplate(Templates().listHappyPlayerMessages, "listHappyPlayerMessages");
    HockeyTeam::PlayerList happy;
    for (const auto& player : AsHockeyTeam(team).ListPlayers)
        if (player->Morale() > HAPPY_MORALE_ABOVE) happy.push_back(player);
    // The sampled entry is dereferenced, so an empty list has to be stopped first. Morale 81 gets
    // a player into the list, 80 does not.
    if (!happy.empty()) SendMoraleLetter(picked, team, *ListExtensions::Sample(happy));
}

void HockeyPostmanEngine::SendAngryPlayerMessage(const SportsTeam& team) {
    const PostmanMessage& picked = PickTemplate(Templates().listAngryPlayerMessages, "listAngryPlayerMessages");
    const auto& players = AsHockeyTeam(team).ListPlayers;
    // The search stops at the first match, so one letter at most is sent however many players are
    // angry; morale 19 qualifies, 20 does not.
    const auto angry = std::find_if(players.begin(), players.end(),
                                    [](const auto& player) { return player->Morale() < ANGRY_MORALE_BELOW; });
    if (angry != players.end()) SendMoraleLetter(picked, team, **angry);
}

void HockeyPostmanEngine::SendYearProjectionsMessage(const HockeySeason& season, const std::string& coachTeamId) {
    // The club pointers are copied into a separate list, so the sort leaves the season's own order
    // alone.
    TeamList teams(season.ListTeams.begin(), season.ListTeams.end());
    // Projected wins of 50, 44 and 50 come out as first, third, second club: the stable sort keeps
    // the equal ones in place.
    std::stable_sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) {
        return static_cast<const HockeyTeam&>(*a).GetProjectedWins() >
               static_cast<const HockeyTeam&>(*b).GetProjectedWins();
    });
    // A TeamList as first argument selects the base overload, which the header's using-declaration
    // keeps visible beside this one.
    SendYearProjectionsMessage(teams, coachTeamId);
}

// The string provider is tested before it is dereferenced; without one, or for a player of another
// sport, the letters are empty.
std::string HockeyPostmanEngine::GetPositionLetters(const SportsPlayer& player) const {
    const auto* hockey = dynamic_cast<const HockeyPlayer*>(&player);
    const auto& strings = DataContainer::Instance().StringProvider;
    return hockey && strings ? HockeyPlayerUiHelper::GetPlayerPositionAcronym(*strings, *hockey) : std::string();
}

} // namespace xb
