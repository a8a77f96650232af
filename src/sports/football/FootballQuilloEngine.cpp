/*
 * Writes football's articles on top of the shared article writer. Init loads the text lists, and
 * each article method then picks a title and a body from them, fills the body's slot with player
 * lines built here and hands the result to a Store method of the base. The player lines share one
 * path: the link, the nickname if there is one, the city and the position name. Position names
 * depend on a string source that is asked anew for each name, so the lines follow whatever strings
 * are current when the article is written. The two game recap methods only throw.
 */
#include "sports/football/FootballQuilloEngine.h"

#include "model/IStringProvider.h"
#include "model/StringExtensions.h"
#include "sports/football/FootballPlayer.h"
#include "sports/football/FootballPlayerUiHelper.h"
#include "sports/football/FootballTextContent.h"
#include "text/QuilloData.h"
#include "text/SportTextContent.h"
#include "text/TemplateFill.h"

#include <stdexcept>

namespace xb {
namespace {

using F = TemplateFill;

constexpr int ALL_STAR_LEAST_POINTS = 3;
constexpr int ALL_STAR_MOST_POINTS = 40;

} // namespace

FootballQuilloEngine::FootballQuilloEngine(std::shared_ptr<IDataSaver> dataSaver,
                                           std::shared_ptr<const BaseProceduralTextEngine> textEngine,
                                           PersonaEngineSource personaEngine, StringSource strings)
    : BaseQuilloEngine(std::move(dataSaver), std::move(textEngine), std::move(personaEngine)),
      strings_(std::move(strings)) {}

// The parameter has no name because the passed content is ignored. The base still gets its content
// through its own Init, so Content() serves the merged lists to the article methods below.
void FootballQuilloEngine::Init(std::shared_ptr<const QuilloData>) {
    BaseQuilloEngine::Init(std::make_shared<const QuilloData>(
        SportTextContent::Load<QuilloData>(QuilloData::RESOURCE_PATH, FootballTextContent::QUILLO_PATH)));
}

// Gives an empty string, not an error, for a player of another sport or while there are no
// strings. Callers put the result straight into their text, so the line is still written with an
// empty position, such as "()" in PlayerLine.
std::string FootballQuilloEngine::PositionName(const SportsPlayer& player, bool acronym) const {
    const auto* football = dynamic_cast<const FootballPlayer*>(&player);
    // Testing strings_ first matters because calling an empty std::function throws. The local
    // shared_ptr keeps the provider alive until the label has been read from it.
    const auto strings = strings_ ? strings_() : nullptr;
    if (!football || !strings) return {};
    return acronym ? FootballPlayerUiHelper::GetPlayerPositionAcronym(*strings, *football)
                   : FootballPlayerUiHelper::GetPlayerPositionLabel(*strings, *football);
}

// The line ends with its own break, so PlayerLines can join lines without a separator.
std::string FootballQuilloEngine::PlayerLine(const SportsTeam& team, const SportsPlayer& player) const {
    std::string link = MakePlayerLink(player, true);
    if (!player.Nickname.empty()) link += Quoted(player.Nickname);
    return StringExtensions::Format("{0} from {1} ({2})<br/>", link, F::Sealed(team.City),
                                    PositionName(player, true));
}

// Keeps the order of the list. Each pair must hold both a team and a player, as both are
// dereferenced without a test; an empty list gives an empty string.
std::string FootballQuilloEngine::PlayerLines(const TeamAndPlayerList& list) const {
    std::string lines;
    for (const auto& [team, player] : list)
        lines += PlayerLine(*team, *player);
    return lines;
}

std::string FootballQuilloEngine::CreateArticleAboutAllStarGame(const PersonaCommentator& commentator,
                                                                const TeamAndPlayerList& listWestAllStarPlayers,
                                                                const TeamAndPlayerList& listEastAllStarPlayers,
                                                                const std::string& firstCoach,
                                                                const std::string& secondCoach) {
    // The base does the storing, while the lambda lets it lay out a side's players with football's
    // own lines. The lambda holds this, so it is valid only as long as the engine is.
    return StoreAllStarGame(commentator, listWestAllStarPlayers, listEastAllStarPlayers, firstCoach,
                            secondCoach, ALL_STAR_LEAST_POINTS, ALL_STAR_MOST_POINTS,
                            [this](const TeamAndPlayerList& list) { return PlayerLines(list); });
}

// The coach's team id is part of the inherited signature but plays no part here; the base gets an
// empty last argument in its place.
std::string FootballQuilloEngine::CreateArticleAboutPowerRankings(const PersonaCommentator& commentator,
                                                                  const TeamList& listSortedTeams,
                                                                  const std::string&) {
    return StorePowerRankings(commentator, listSortedTeams, {});
}

std::string FootballQuilloEngine::CreateArticleAboutPositionPlayersOfYear(
    const PersonaCommentator& commentator, const TeamAndPlayerList& listPlayersAndTeams) {
    std::string lines;
    for (const auto& [team, player] : listPlayersAndTeams) {
        // Uses the full position label as a heading, unlike PlayerLine, which puts the acronym in
        // brackets after the city.
        lines += StringExtensions::Format("<b>{0}:</b> {1} from {2}", PositionName(*player, false),
                                          MakePlayerLink(*player, true), F::Sealed(team->City));
        // The space is added here because the nickname follows the city; in PlayerLine it follows
        // the link directly.
        if (!player->Nickname.empty()) lines += " " + Quoted(player->Nickname);
        lines += LINE_BREAK;
    }
    const std::string title = PickMessage(Content().ListPositionPlayersYearTitles, "ListPositionPlayersYearTitles");
    const std::string body =
        PickMessage(Content().ListPositionPlayersYearMessages, "ListPositionPlayersYearMessages");
    // BATTERS is the slot name this code fills, in football too. A body text in
    // ListPositionPlayersYearMessages must use the same name, or the player lines have nowhere to
    // go.
    return StoreArticle(commentator, title, F::Replace(body, {{"BATTERS", lines}}), true);
}

std::string FootballQuilloEngine::CreateArticleAboutTeamOfYear(const PersonaCommentator& commentator,
                                                               const TeamAndPlayerList& listTeamAndPlayers,
                                                               bool isOffense) {
    const QuilloData& content = Content();
    // The same flag picks the title and the body, so an offense title is not paired with a
    // defenders text. The second argument of PickMessage repeats the name of the list and should
    // be changed along with it.
    const std::string title = isOffense ? PickMessage(content.ListOffenseYearTitles, "ListOffenseYearTitles")
                                        : PickMessage(content.ListDefendersYearTitles, "ListDefendersYearTitles");
    const std::string body = isOffense ? PickMessage(content.ListOffenseYearMessages, "ListOffenseYearMessages")
                                       : PickMessage(content.ListDefendersYearMessages, "ListDefendersYearMessages");
    return StoreArticle(commentator, title, F::Replace(body, {{"PLAYERS", PlayerLines(listTeamAndPlayers)}}), true);
}

std::string FootballQuilloEngine::GetArticleAboutGame(const PersonaCommentator&, const GameScore&,
                                                      const std::shared_ptr<SportsTeam>&,
                                                      const std::shared_ptr<SportsTeam>&, const QuilloTeamStats&,
                                                      const QuilloTeamStats&, bool, bool, bool) {
    throw std::logic_error("football writes no game recap");
}

std::string FootballQuilloEngine::CreateArticleAboutGamescore(const Season&, const GameScore&,
                                                              const std::shared_ptr<SportsTeam>&,
                                                              const std::shared_ptr<SportsTeam>&,
                                                              const QuilloTeamStats&, const QuilloTeamStats&,
                                                              const PersonaCommentator&, bool) {
    throw std::logic_error("football writes no game recap");
}

} // namespace xb
