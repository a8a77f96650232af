#include "sports/hockey/HockeyQuilloEngine.h"

#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "sports/hockey/HockeyPlayer.h"
#include "sports/hockey/HockeyTextContent.h"
#include "text/QuilloData.h"
#include "text/SportTextContent.h"
#include "text/TemplateFill.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

using F = TemplateFill;

std::string Quoted(const std::string& nickname) {
    return "\"" + F::Sealed(nickname) + "\"";
}

// "Name" followed right away by the quoted nickname, then the club's city.
std::string AllStarLines(const IQuilloEngine::TeamAndPlayerList& list) {
    std::string lines;
    for (const auto& [team, player] : list) {
        std::string name = F::Sealed(player->Name);
        if (!player->Nickname.empty()) name += Quoted(player->Nickname);
        lines += StringExtensions::Format("{0} from {1}<br/>", name, F::Sealed(team->City));
    }
    return lines;
}

} // namespace

void HockeyQuilloEngine::Init(std::shared_ptr<const QuilloData>) {
    BaseQuilloEngine::Init(std::make_shared<const QuilloData>(
        SportTextContent::Load<QuilloData>(QuilloData::RESOURCE_PATH, HockeyTextContent::QUILLO_PATH)));
}

std::string HockeyQuilloEngine::CreateArticleAboutAllStarGame(const PersonaCommentator& commentator,
                                                              const TeamAndPlayerList& listWestAllStarPlayers,
                                                              const TeamAndPlayerList& listEastAllStarPlayers,
                                                              const std::string& firstCoach,
                                                              const std::string& secondCoach) {
    if (listWestAllStarPlayers.empty() || listEastAllStarPlayers.empty())
        throw std::invalid_argument("an all-star game needs players on both sides");
    const QuilloData& content = Content();
    const std::string title = PickMessage(content.ListAllStarTitles, "ListAllStarTitles");
    const std::string body = PickMessage(content.ListAllStarMessages, "ListAllStarMessages");
    int west = RandomExtension::NextInt(ALL_STAR_LEAST_GOALS, ALL_STAR_MOST_GOALS);
    const int east = RandomExtension::NextInt(ALL_STAR_LEAST_GOALS, ALL_STAR_MOST_GOALS);
    if (west == east) ++west;
    const auto& winners = west > east ? listWestAllStarPlayers : listEastAllStarPlayers;
    const std::string score = std::to_string(std::max(west, east)) + "-" + std::to_string(std::min(west, east));
    // The template is filled before its passes; every name goes in sealed.
    const std::string text = F::Replace(body, {{"WEST", AllStarLines(listWestAllStarPlayers)},
                                               {"EAST", AllStarLines(listEastAllStarPlayers)},
                                               {"WCAPTAIN", F::Sealed(listWestAllStarPlayers.front().Item2->Name)},
                                               {"ECAPTAIN", F::Sealed(listEastAllStarPlayers.front().Item2->Name)},
                                               {"COACH1", F::Sealed(firstCoach)},
                                               {"COACH2", F::Sealed(secondCoach)},
                                               {"SCORE", score},
                                               {"WINNER", F::Sealed(winners.front().Item2->Name)}});
    return StoreArticle(commentator, title, text, false);
}

std::string HockeyQuilloEngine::CreateArticleAboutPowerRankings(const PersonaCommentator& commentator,
                                                                const TeamList& listSortedTeams,
                                                                const std::string& coachTeamId) {
    return StorePowerRankings(commentator, listSortedTeams, coachTeamId);
}

std::string HockeyQuilloEngine::CreateArticleAboutPositionPlayersOfYear(
    const PersonaCommentator& commentator, const TeamAndPlayerList& listPlayersAndTeams,
    const std::vector<std::string>&, const std::vector<std::string>& listPositions) {
    std::string lines;
    for (const auto& [team, player] : listPlayersAndTeams) {
        const auto* hockey = dynamic_cast<const HockeyPlayer*>(player.get());
        if (!hockey) continue;
        const auto position = static_cast<std::size_t>(std::max(0, hockey->PreferedPosition));
        const std::string label = position < listPositions.size() ? listPositions[position] : std::string();
        lines += StringExtensions::Format("<b>{0}:</b> {1} from {2}", label, F::Sealed(hockey->Name),
                                          F::Sealed(team->City));
        if (!hockey->Nickname.empty()) lines += " " + Quoted(hockey->Nickname);
        lines += LINE_BREAK;
    }
    const std::string title = PickMessage(Content().ListPositionPlayersYearTitles, "ListPositionPlayersYearTitles");
    const std::string body = PickMessage(Content().ListPositionPlayersYearMessages, "ListPositionPlayersYearMessages");
    return StoreArticle(commentator, title, F::Replace(body, {{"BATTERS", lines}}), true);
}

std::string HockeyQuilloEngine::CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                                                        const TeamAndPlayerList& listPlayersAndTeams) {
    return CreateArticleAboutPositionPlayersOfYear(commentator, listPlayersAndTeams, {}, {});
}

std::string HockeyQuilloEngine::GetArticleAboutGame(const PersonaCommentator&, const GameScore&,
                                                    const std::shared_ptr<SportsTeam>&,
                                                    const std::shared_ptr<SportsTeam>&, const QuilloTeamStats&,
                                                    const QuilloTeamStats&, bool, bool, bool) {
    throw std::logic_error("hockey writes no game recap");
}

std::string HockeyQuilloEngine::CreateArticleAboutGamescore(const Season&, const GameScore&,
                                                            const std::shared_ptr<SportsTeam>&,
                                                            const std::shared_ptr<SportsTeam>&,
                                                            const QuilloTeamStats&, const QuilloTeamStats&,
                                                            const PersonaCommentator&, bool) {
    throw std::logic_error("hockey writes no game recap");
}

} // namespace xb
