/*
 * Builds hockey's articles on top of the shared article writer. Init loads the content and passes
 * it to the base class; the all-star and power-ranking articles then only forward their arguments
 * to the base's Store methods, with hockey's goal limits for the former. The position players'
 * article is put together here: one line per player, a picked title and body, then StoreArticle.
 * The two game-recap methods throw instead of returning text.
 */
#include "sports/hockey/HockeyQuilloEngine.h"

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

} // namespace

// The argument is left unnamed because it is ignored: the base class receives freshly loaded
// content whatever the caller passes, null included.
void HockeyQuilloEngine::Init(std::shared_ptr<const QuilloData>) {
    BaseQuilloEngine::Init(std::make_shared<const QuilloData>(
        SportTextContent::Load<QuilloData>(QuilloData::RESOURCE_PATH, HockeyTextContent::QUILLO_PATH)));
}

std::string HockeyQuilloEngine::CreateArticleAboutAllStarGame(const PersonaCommentator& commentator,
                                                              const TeamAndPlayerList& listWestAllStarPlayers,
                                                              const TeamAndPlayerList& listEastAllStarPlayers,
                                                              const std::string& firstCoach,
                                                              const std::string& secondCoach) {
    // The drawn scores are bounded by 2 and 6 goals, and NicknamedPlayerLines is handed over as
    // the way to write the players' lines.
    return StoreAllStarGame(commentator, listWestAllStarPlayers, listEastAllStarPlayers, firstCoach,
                            secondCoach, ALL_STAR_LEAST_GOALS, ALL_STAR_MOST_GOALS, NicknamedPlayerLines);
}

std::string HockeyQuilloEngine::CreateArticleAboutPowerRankings(const PersonaCommentator& commentator,
                                                                const TeamList& listSortedTeams,
                                                                const std::string& coachTeamId) {
    return StorePowerRankings(commentator, listSortedTeams, coachTeamId);
}

// The unnamed third parameter, the acronyms, is not used; only the full position labels reach the
// text. The team of each hockey player must not be null, since its city is read unchecked.
std::string HockeyQuilloEngine::CreateArticleAboutPositionPlayersOfYear(
    const PersonaCommentator& commentator, const TeamAndPlayerList& listPlayersAndTeams,
    const std::vector<std::string>&, const std::vector<std::string>& listPositions) {
    std::string lines;
    for (const auto& [team, player] : listPlayersAndTeams) {
        const auto* hockey = dynamic_cast<const HockeyPlayer*>(player.get());
        if (!hockey) continue;
        // The clamp has to come before the cast, as a negative position would turn into a huge
        // unsigned index. Position -1 therefore takes the first label.
        const auto position = static_cast<std::size_t>(std::max(0, hockey->PreferedPosition));
        // A position past the end of the list gives an empty label instead of an out-of-range
        // read: with two labels, positions 0 and 1 are named and position 2 is not.
        const std::string label = position < listPositions.size() ? listPositions[position] : std::string();
        lines += StringExtensions::Format("<b>{0}:</b> {1} from {2}", label, F::Sealed(hockey->Name),
                                          F::Sealed(team->City));
        if (!hockey->Nickname.empty()) lines += " " + Quoted(hockey->Nickname);
        lines += LINE_BREAK;
    }
    const std::string title = PickMessage(Content().ListPositionPlayersYearTitles, "ListPositionPlayersYearTitles");
    const std::string body = PickMessage(Content().ListPositionPlayersYearMessages, "ListPositionPlayersYearMessages");
    // The key must match the placeholder in the body templates. If no hockey player was found, it
    // is replaced by an empty text and the article is stored all the same.
    return StoreArticle(commentator, title, F::Replace(body, {{"BATTERS", lines}}), true);
}

std::string HockeyQuilloEngine::CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                                                        const TeamAndPlayerList& listPlayersAndTeams) {
    // With an empty label list the bounds test fails for every position, so each line keeps its
    // bold colon with nothing before it.
    return CreateArticleAboutPositionPlayersOfYear(commentator, listPlayersAndTeams, {}, {});
}

std::string HockeyQuilloEngine::GetArticleAboutGame(const PersonaCommentator&, const GameScore&,
                                                    const std::shared_ptr<SportsTeam>&,
                                                    const std::shared_ptr<SportsTeam>&, const QuilloTeamStats&,
                                                    const QuilloTeamStats&, bool, bool, bool) {
    // The throw comes before any work, so a call stores no article and cannot pass for a recap
    // that happens to be empty.
    throw std::logic_error("hockey writes no game recap");
}

std::string HockeyQuilloEngine::CreateArticleAboutGamescore(const Season&, const GameScore&,
                                                            const std::shared_ptr<SportsTeam>&,
                                                            const std::shared_ptr<SportsTeam>&,
                                                            const QuilloTeamStats&, const QuilloTeamStats&,
                                                            const PersonaCommentator&, bool) {
    // Fails in the same way as GetArticleAboutGame, so a caller has to leave out this step for
    // hockey.
    throw std::logic_error("hockey writes no game recap");
}

} // namespace xb
