/*
 * Writes the letters of a soccer game's inbox. Init loads the templates first, since each letter
 * starts by picking one; the text is then filled with names, links or lists and handed to
 * StoreLetter. Most templates come from the shared data, while one list belongs to this class.
 */
#include "sports/soccer/SoccerPostmanEngine.h"

#include "model/JsonConverter.h"
#include "model/StringExtensions.h"
#include "sports/soccer/SoccerSeason.h"
#include "sports/soccer/SoccerTextContent.h"
#include "text/PostmanData.h"
#include "text/SportTextContent.h"
#include "text/TemplateFill.h"

namespace xb {
namespace {

using F = TemplateFill;

} // namespace

void SoccerPostmanEngine::Init() {
    postmanData = std::make_shared<const PostmanData>(
        SportTextContent::Load<PostmanData>(PostmanData::RESOURCE_PATH, SoccerTextContent::POSTMAN_PATH));
    // The soccer text is parsed a second time for the one list that is held in this class instead
    // of in PostmanData.
    const auto soccer =
        JsonConverter::Parse(JsonConverter::LoadResourceTextfile(SoccerTextContent::POSTMAN_PATH));
    // Emptied first, so that a repeated Init starts with no templates left from the earlier one.
    listSoccerGoalYearMessages.clear();
    JsonRead(soccer, "ListSoccerGoalYearMessages", listSoccerGoalYearMessages);
}

void SoccerPostmanEngine::SendFreeAgencyOpeningMessage(const PlayerList& listGreatFreeAgents) {
    const PostmanMessage& picked = PickTemplate(Templates().listFreeAgencyOpening, "listFreeAgencyOpening");
    std::string body = picked.body + LINEBREAK + LINEBREAK;
    for (const auto& player : listGreatFreeAgents) {
        const auto* soccer = dynamic_cast<const SoccerPlayer*>(player.get());
        // The pointer form of dynamic_cast gives null for another type, so such a player is
        // skipped without an exception. If none remain, the letter still goes out with its opening
        // text.
        if (!soccer) continue;
        body += F::Sealed(soccer->Name);
        if (!soccer->Nickname.empty()) body += " \"" + F::Sealed(soccer->Nickname) + "\"";
        // Only the age goes through Format; the names are appended, so braces in a name are not
        // taken for placeholders.
        body += StringExtensions::Format(" - {0} years old", soccer->Age) + LINEBREAK;
    }
    StoreLetter(picked, body, FREE_AGENCY_TAG, std::nullopt, true);
}

void SoccerPostmanEngine::SendGoalOfYearMessage(const SportsPlayer& player, const SportsTeam& team) {
    const PostmanMessage& picked = PickTemplate(listSoccerGoalYearMessages, "ListSoccerGoalYearMessages");
    StoreLetter(picked, F::Replace(picked.body, {{"PLAYER", MakePlayerLink(player)},
                                                 {"TEAM", StringExtensions::Bold(F::FullNameLower(team))}}));
}

void SoccerPostmanEngine::SendBestDefenderMessage(const SportsPlayer& player, const SportsTeam& team) {
    const PostmanMessage& picked =
        PickTemplate(Templates().listDefenderYearMessages, "listDefenderYearMessages");
    const auto body = F::Replace(picked.body, {{"PLAYER", MakePlayerLink(player)},
                                               {"TEAM", F::Sealed(team.City)},
                                               {"COACH", F::Sealed(team.CoachName)}});
    StoreLetter(picked, ReplaceGenderTexts(body, &player));
}

void SoccerPostmanEngine::SendBestPlayersWorldRankingMessage(
    const SoccerSeason& season, const std::vector<std::shared_ptr<SoccerPlayer>>& listPlayers) {
    if (listPlayers.size() < WORLD_RANKING_MIN_PLAYERS) return;
    const PostmanMessage& picked =
        PickTemplate(Templates().ListBestBattersWorldRankingMessages, "ListBestBattersWorldRankingMessages");
    // Ranks follow the order of the list, which must already be sorted and hold no null entries.
    // Index 0 is printed as 1.
    std::string lines;
    for (std::size_t rank = 0; rank < listPlayers.size(); ++rank) {
        const auto& player = *listPlayers[rank];
        const auto team = season.getPlayerTeamById(player.Id);
        lines += StringExtensions::Format("<b>{0}. </b>", static_cast<int>(rank) + 1) +
                 MakePlayerLink(player) + " (" + F::Sealed(team ? team->City : std::string()) + ")" +
                 LINEBREAK;
    }
    StoreLetter(picked, F::Replace(picked.body, {{"PLAYERS", lines}}));
}

std::string SoccerPostmanEngine::GetPositionLetters(const SportsPlayer& player) const {
    // A player of another sport yields an empty string here, as the pointer cast returns null
    // rather than throwing.
    const auto* soccer = dynamic_cast<const SoccerPlayer*>(&player);
    return soccer ? SoccerPlayer::PositionName(soccer->Position) : std::string();
}

} // namespace xb
