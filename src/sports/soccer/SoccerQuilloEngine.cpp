/*
 * Writes the news articles of a soccer game. Init loads the content, from which the article
 * methods pick a title and a body; they fill the placeholders with player and club lines and pass
 * the result to StoreArticle. Power rankings go through the shared StorePowerRankings, with soccer
 * supplying only the note on each move. Game recaps are refused with an exception.
 */
#include "sports/soccer/SoccerQuilloEngine.h"

#include "model/StringExtensions.h"
#include "sports/soccer/SoccerPlayer.h"
#include "sports/soccer/SoccerTextContent.h"
#include "text/QuilloData.h"
#include "text/SportTextContent.h"
#include "text/TemplateFill.h"

#include <stdexcept>

namespace xb {
namespace {

using F = TemplateFill;

// The captain is the first entry, so the order of the list matters. The empty check has to come
// first, because front() on an empty vector is undefined; a team without players gives an empty
// name.
std::string CaptainOf(const IQuilloEngine::TeamAndPlayerList& team) {
    return team.empty() ? std::string() : F::Sealed(team.front().Item2->Name);
}

} // namespace

// The data passed in is ignored: the content is always loaded here, from the shared resource and
// soccer's own text, before the base class receives it.
void SoccerQuilloEngine::Init(std::shared_ptr<const QuilloData>) {
    BaseQuilloEngine::Init(std::make_shared<const QuilloData>(
        SportTextContent::Load<QuilloData>(QuilloData::RESOURCE_PATH, SoccerTextContent::QUILLO_PATH)));
}

std::string SoccerQuilloEngine::CreateArticleAboutAllStarGame(
    const PersonaCommentator& reporter, const TeamAndPlayerList& youngTeam,
    const TeamAndPlayerList& legendsTeam, const std::string& scoreLine, const std::string& winnerLabel,
    const std::string& city, const std::string& firstCoach, const std::string& secondCoach) {
    const std::string title = PickMessage(Content().ListAllStarTitles, "ListAllStarTitles");
    const std::string body = PickMessage(Content().ListAllStarMessages, "ListAllStarMessages");
    // The placeholders keep the names of a west and east game: WEST and ACAPTAIN stand for the
    // young team, EAST and LCAPTAIN for the legends. Swapping the lists without the captains would
    // mix up the sides.
    const auto text = F::Replace(body, {{"WEST", NicknamedPlayerLines(youngTeam)},
                                        {"EAST", NicknamedPlayerLines(legendsTeam)},
                                        {"ACAPTAIN", CaptainOf(youngTeam)},
                                        {"LCAPTAIN", CaptainOf(legendsTeam)},
                                        {"COACH1", F::Sealed(firstCoach)},
                                        {"COACH2", F::Sealed(secondCoach)},
                                        {"SCORE", scoreLine},
                                        {"WINNER", F::Sealed(winnerLabel)},
                                        {"CITY", F::Sealed(city)}});
    return StoreArticle(reporter, title, text, false);
}

// Places gained since the last ranking, with a leading space so it can follow other text. From 5th
// to 2nd gives " (+3)", from 2nd to 5th " (-3)", and no change " (=)". A previous rank of 0 or
// less gives nothing.
std::string SoccerQuilloEngine::RankingMove(int previousRanking, int rank) {
    if (previousRanking <= 0) return {};
    const int gain = previousRanking - rank;
    // Only a gain needs its sign written, as to_string already puts the minus on a loss.
    return " (" + (gain == 0 ? std::string("=") : (gain > 0 ? "+" : "") + std::to_string(gain)) + ")";
}

std::string SoccerQuilloEngine::CreateArticleAboutPowerRankings(const PersonaCommentator& commentator,
                                                                const TeamList& listSortedTeams,
                                                                const std::string& coachTeamId) {
    return StorePowerRankings(
        commentator, listSortedTeams, coachTeamId,
        [](const SportsTeam& team, int rank) { return RankingMove(team.PreviousPowerRanking, rank); });
}

// Writes one line per soccer player, in the order given, and skips players of other types. The
// unnamed list of strings is not used. Each soccer player must come with a club, since its city is
// read without a null check.
std::string SoccerQuilloEngine::CreateArticleAboutPositionPlayersOfYear(
    const PersonaCommentator& commentator, const TeamAndPlayerList& listPlayersAndTeams,
    const std::vector<std::string>&, const std::vector<std::string>& listPositions) {
    std::string lines;
    for (const auto& [team, player] : listPlayersAndTeams) {
        const auto* soccer = dynamic_cast<const SoccerPlayer*>(player.get());
        if (!soccer) continue;
        const auto position = static_cast<std::size_t>(soccer->Position);
        // The enum value serves as an index, so `listPositions` must follow the order of the enum.
        // The bounds check turns a missing entry into an empty label instead of reading past the
        // end.
        const std::string label = position < listPositions.size() ? listPositions[position] : std::string();
        std::string name = F::Sealed(soccer->Name);
        if (!soccer->Nickname.empty()) name += " " + Quoted(soccer->Nickname);
        lines += StringExtensions::Format("<b>{0}:</b> {1} from {2}", F::Sealed(label), name,
                                          F::Sealed(team->City)) +
                 LINE_BREAK;
    }
    const std::string title =
        PickMessage(Content().ListPositionPlayersYearTitles, "ListPositionPlayersYearTitles");
    const std::string body =
        PickMessage(Content().ListPositionPlayersYearMessages, "ListPositionPlayersYearMessages");
    // BATTERS is the placeholder the template uses for the player lines, and has to match the text
    // exactly.
    return StoreArticle(commentator, title, F::Replace(body, {{"BATTERS", lines}}), true);
}

std::string
SoccerQuilloEngine::CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                                            const TeamAndPlayerList& listPlayersAndTeams) {
    // With an empty position list, the bounds check in the longer overload leaves the labels
    // empty.
    return CreateArticleAboutPositionPlayersOfYear(commentator, listPlayersAndTeams, {}, {});
}

std::string SoccerQuilloEngine::GetArticleAboutGame(const PersonaCommentator&, const GameScore&,
                                                    const std::shared_ptr<SportsTeam>&,
                                                    const std::shared_ptr<SportsTeam>&,
                                                    const QuilloTeamStats&, const QuilloTeamStats&, bool,
                                                    bool, bool) {
    // Callers must not ask for a recap in soccer: the exception ends the request, and no empty
    // article is stored.
    throw std::logic_error("soccer writes no game recap");
}

std::string SoccerQuilloEngine::CreateArticleAboutGamescore(const Season&, const GameScore&,
                                                            const std::shared_ptr<SportsTeam>&,
                                                            const std::shared_ptr<SportsTeam>&,
                                                            const QuilloTeamStats&, const QuilloTeamStats&,
                                                            const PersonaCommentator&, bool) {
    // Refuses in the same way as GetArticleAboutGame, so neither route to a recap returns text.
    throw std::logic_error("soccer writes no game recap");
}

} // namespace xb
