/*
 * Builds baseball's all-star, yearly award and power ranking articles by picking a title and a
 * body template from the loaded content, filling the body's tokens with text made from the
 * caller's lists, and handing both to StoreArticle, whose string is returned. The content
 * therefore has to be loaded before an article method is called. Two kinds of input are refused
 * with std::invalid_argument before anything is stored: an all-star side without batters and a
 * ranking without teams. Award lists may be empty and simply give no lines.
 */
#include "sports/baseball/BaseballQuilloEngine.h"

#include "model/StringExtensions.h"
#include "text/TemplateFill.h"

#include <stdexcept>

namespace xb {
namespace {

using F = TemplateFill;

// A space and the nickname in double quotation marks, or nothing.
std::string QuotedNickname(const SportsPlayer& player) {
    // The leading space belongs to the nickname, so callers append the result straight after a
    // name and a player without one leaves no double space.
    return player.Nickname.empty() ? std::string() : " \"" + F::Sealed(player.Nickname) + "\"";
}

// A template because batter and pitcher sides hold different player types. Each entry's team and
// player are dereferenced, so neither may be null. Every line ends with a break, the last one too,
// and an empty side gives an empty string, which is how a side without pitchers passes.
template <class Side> std::string AllStarBlock(const Side& side) {
    std::string block;
    for (const auto& [team, player] : side) {
        block += BaseQuilloEngine::MakePlayerLink(*player, true) + QuotedNickname(*player) +
                 StringExtensions::Format(" from {0}", F::Sealed(team->City)) + BaseQuilloEngine::LINE_BREAK;
    }
    return block;
}

// The captain is whoever stands first in the list, so the caller's order decides it. The check has
// to come before front(), which is undefined on an empty vector.
std::string Captain(const BaseballQuilloEngine::BatterSide& side) {
    if (side.empty()) throw std::invalid_argument("An all-star side needs a batter to captain it");
    return BaseQuilloEngine::MakePlayerLink(*side.front().Item2, true);
}

} // namespace

BaseballQuilloEngine::BaseballQuilloEngine(std::shared_ptr<IDataSaver> dataSaver,
                                           std::shared_ptr<const BaseProceduralTextEngine> textEngine,
                                           PersonaEngineSource personaEngine, PositionLabel positionLabel)
    : BaseQuilloEngine(std::move(dataSaver), std::move(textEngine), std::move(personaEngine)),
      positionLabel_(std::move(positionLabel)) {}

std::string BaseballQuilloEngine::CreateArticleAboutAllStarGame(
    const PersonaCommentator& commentator, const BatterSide& youngBatters, const PitcherSide& youngPitchers,
    const BatterSide& veteranBatters, const PitcherSide& veteranPitchers, const std::string& score,
    const std::string& winner, const std::string& legendsContestCity, const std::string& firstCoachName,
    const std::string& secondCoachName, bool isCollegeMode) {
    const QuilloData& content = Content();
    // Title and body must come from the same mode's lists, hence the same test twice. The name
    // passed beside each list has to match it.
    const std::string title = isCollegeMode
                                  ? PickMessage(content.ListCollegeAllStarTitles, "ListCollegeAllStarTitles")
                                  : PickMessage(content.ListAllStarTitles, "ListAllStarTitles");
    const std::string body =
        isCollegeMode ? PickMessage(content.ListCollegeAllStarMessages, "ListCollegeAllStarMessages")
                      : PickMessage(content.ListAllStarMessages, "ListAllStarMessages");
    // Suffix 1 is the young side and 2 the veteran side; the captains use ACAPTAIN and LCAPTAIN
    // instead. Captain may throw while this list is being built, which is still ahead of
    // StoreArticle.
    const std::string filled = F::Replace(body, {{"BATTERS1", AllStarBlock(youngBatters)},
                                                 {"PITCHERS1", AllStarBlock(youngPitchers)},
                                                 {"ACAPTAIN", Captain(youngBatters)},
                                                 {"BATTERS2", AllStarBlock(veteranBatters)},
                                                 {"PITCHERS2", AllStarBlock(veteranPitchers)},
                                                 {"LCAPTAIN", Captain(veteranBatters)},
                                                 {"SCORE", F::Sealed(score)},
                                                 {"WINNER", F::Sealed(winner)},
                                                 {CITY_TOKEN, F::Sealed(legendsContestCity)},
                                                 {"COACH1", F::Sealed(firstCoachName)},
                                                 {"COACH2", F::Sealed(secondCoachName)}});
    return StoreArticle(commentator, title, filled, true);
}

std::string BaseballQuilloEngine::AwardLines(const TeamAndPlayerList& listPlayersAndTeams) const {
    std::string lines;
    for (const auto& [team, player] : listPlayersAndTeams) {
        // Calling an empty std::function throws std::bad_function_call, so without a label source
        // the position is left blank and the line still gets written.
        const std::string label = positionLabel_ ? positionLabel_(*player) : std::string();
        // The placeholders are out of numeric order: {3}, the nickname, directly follows the link
        // in {1} and brings its own space. A shortstop labelled SS reads as SS:, his link, his
        // quoted nickname, then "from" and the city.
        lines +=
            StringExtensions::Format("<b>{0}:</b> {1}{3} from {2}", label, MakePlayerLink(*player, false),
                                     F::Sealed(team->City), QuotedNickname(*player)) +
            LINE_BREAK;
    }
    return lines;
}

std::string
BaseballQuilloEngine::CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                                              const TeamAndPlayerList& listPlayersAndTeams) {
    const std::string title =
        PickMessage(Content().ListPositionPlayersYearTitles, "ListPositionPlayersYearTitles");
    const std::string body =
        PickMessage(Content().ListPositionPlayersYearMessages, "ListPositionPlayersYearMessages");
    // An empty list replaces BATTERS with nothing, and the article is stored all the same.
    return StoreArticle(commentator, title, F::Replace(body, {{"BATTERS", AwardLines(listPlayersAndTeams)}}),
                        true);
}

// Differs from the position players' article only in its two template lists; the token here is
// BATTERS as well, so defender templates must use that name.
std::string
BaseballQuilloEngine::CreateArticleAboutDefendersOfYear(const PersonaCommentator& commentator,
                                                        const TeamAndPlayerList& listPlayersAndTeams) {
    const std::string title = PickMessage(Content().ListDefendersYearTitles, "ListDefendersYearTitles");
    const std::string body = PickMessage(Content().ListDefendersYearMessages, "ListDefendersYearMessages");
    return StoreArticle(commentator, title, F::Replace(body, {{"BATTERS", AwardLines(listPlayersAndTeams)}}),
                        true);
}

std::string BaseballQuilloEngine::GetPowerRankingMove(int previousRanking, int ranking) {
    if (previousRanking == ranking) return "=";
    // Rank 1 is the best, so climbing makes the difference positive: from 5 to 3 gives 5 - 3 = 2,
    // shown as "+2". From 1 to 4 gives -3, where to_string already writes the minus sign and only
    // the plus has to be added.
    const int move = previousRanking - ranking;
    return move > 0 ? "+" + std::to_string(move) : std::to_string(move);
}

std::string BaseballQuilloEngine::CreateArticleAboutPowerRankings(const PersonaCommentator& commentator,
                                                                  const TeamList& listSortedTeams,
                                                                  const std::string& coachTeamId) {
    // Must precede front() below. The first team also fills the title's city and the body's team
    // and coach.
    if (listSortedTeams.empty()) throw std::invalid_argument("A power ranking needs its teams");
    const SportsTeam& first = *listSortedTeams.front();
    const std::string title =
        F::Replace(PickMessage(Content().ListPowerRankingsTitles, "ListPowerRankingsTitles"),
                   {{CITY_TOKEN, F::Sealed(first.City)}});
    const std::string body = PickMessage(Content().ListPowerRankingsMessages, "ListPowerRankingsMessages");

    std::string lines;
    for (std::size_t i = 0; i < listSortedTeams.size(); ++i) {
        const SportsTeam& team = *listSortedTeams[i];
        // The rank is just the position in the list plus one; nothing is sorted here, so the
        // caller must pass the best team first.
        const int ranking = static_cast<int>(i) + 1;
        const std::string line =
            StringExtensions::Format("{0}. {1} {2}", ranking, F::Sealed(team.City), F::Sealed(team.Name));
        // Only the coach's own team is set in bold, and the move added below stays outside it. An
        // id that matches no team leaves every line plain.
        lines += team.Id == coachTeamId ? StringExtensions::Bold(line) : line;
        // A previous rank of zero or less counts as no earlier ranking, so the team gets no move
        // in brackets instead of a misleading one: 0 against rank 4 would otherwise read "-4".
        if (team.PreviousPowerRanking > 0)
            lines += " (" + GetPowerRankingMove(team.PreviousPowerRanking, ranking) + ")";
        lines += LINE_BREAK;
    }
    const std::string content =
        F::Replace(body + PARAGRAPH_SEPARATOR + lines,
                   {{TEAM_TOKEN, F::FullNameLower(first)}, {COACH_TOKEN, F::Sealed(first.CoachName)}});
    return StoreArticle(commentator, title, content, false);
}

} // namespace xb
