/*
 * Writes the basketball articles on top of the base engine, which does the storing. Init must come
 * first, because it supplies the content that titles and bodies are picked from. The all-star and
 * power ranking articles pass straight to shared routines, while the position players article
 * builds its own lines and puts them into a picked body. Its shorter form fetches the position
 * names and calls the longer one, and the recap methods throw.
 */
#include "sports/basketball/BasketballQuilloEngine.h"

#include "model/IStringProvider.h"
#include "model/SportPlayerLabels.h"
#include "model/StringExtensions.h"
#include "sports/basketball/BasketballSeason.h"
#include "sports/basketball/BasketballTextPaths.h"
#include "state/DataContainer.h"
#include "text/QuilloData.h"
#include "text/SportTextContent.h"
#include "text/TemplateFill.h"

#include <stdexcept>

namespace xb {
namespace {

using F = TemplateFill;

// A player of another sport gives an empty name instead of an error, so his line in the article
// still appears, only without a position.
std::string PositionName(const std::vector<std::string>& positions, const SportsPlayer& player) {
    const auto* basketball = dynamic_cast<const BasketballPlayer*>(&player);
    return basketball ? SportPlayerLabels::ElementOf(positions, basketball->Position) : std::string();
}

} // namespace

// The parameter is left unnamed because the data passed in is ignored. A newly loaded set goes to
// the base class in its place, so passing null is fine here.
void BasketballQuilloEngine::Init(std::shared_ptr<const QuilloData>) {
    BaseQuilloEngine::Init(std::make_shared<const QuilloData>(
        SportTextContent::Load<QuilloData>(QuilloData::RESOURCE_PATH, BasketballTextPaths::QUILLO)));
}

std::string BasketballQuilloEngine::CreateArticleAboutAllStarGame(const PersonaCommentator& commentator,
                                                                  const TeamAndPlayerList& listWestAllStarPlayers,
                                                                  const TeamAndPlayerList& listEastAllStarPlayers,
                                                                  const std::string& firstCoach,
                                                                  const std::string& secondCoach) {
    // The two constants give the shared routine its range of points, and NicknamedPlayerLines is
    // the function it is given for writing the players.
    return StoreAllStarGame(commentator, listWestAllStarPlayers, listEastAllStarPlayers, firstCoach,
                            secondCoach, ALL_STAR_LEAST_POINTS, ALL_STAR_MOST_POINTS, NicknamedPlayerLines);
}

std::string BasketballQuilloEngine::CreateArticleAboutPowerRankings(const PersonaCommentator& commentator,
                                                                    const TeamList& listSortedTeams,
                                                                    const std::string& coachTeamId) {
    return StorePowerRankings(commentator, listSortedTeams, coachTeamId);
}

// The acronym list is accepted but unnamed, since the lines use full position names only. An empty
// player list still stores an article, with nothing in the place of the lines.
std::string BasketballQuilloEngine::CreateArticleAboutPositionPlayersOfYear(
    const PersonaCommentator& commentator, const TeamAndPlayerList& listPlayersAndTeams,
    const std::vector<std::string>&, const std::vector<std::string>& listPositions) {
    std::string lines;
    for (const auto& [team, player] : listPlayersAndTeams) {
        // Both pointers of an entry are dereferenced without a test, so each entry needs a team
        // and a player. A player whose code is 2 is labelled with the entry of listPositions at 2,
        // which ties that list to the order of the codes.
        lines += StringExtensions::Format("<b>{0}:</b> {1} from {2}", PositionName(listPositions, *player),
                                          F::Sealed(player->Name), F::Sealed(team->City));
        // The nickname is optional, and the test keeps an empty pair of quotes out of the line.
        if (!player->Nickname.empty()) lines += " " + Quoted(player->Nickname);
        lines += LINE_BREAK;
    }
    const std::string title = PickMessage(Content().ListPositionPlayersYearTitles, "ListPositionPlayersYearTitles");
    const std::string body =
        PickMessage(Content().ListPositionPlayersYearMessages, "ListPositionPlayersYearMessages");
    // BATTERS is the placeholder name looked for in the body text, so it has to stay equal to the
    // one in the article content, whatever the sport.
    return StoreArticle(commentator, title, F::Replace(body, {{"BATTERS", lines}}), true);
}

std::string BasketballQuilloEngine::CreateArticleAboutPositionPlayersOfYear(
    const PersonaCommentator& commentator, const TeamAndPlayerList& listPlayersAndTeams) {
    const auto& strings = DataContainer::Instance().StringProvider;
    // Without a string provider both arrays come out empty, so the article is written from empty
    // lists instead of failing on a null pointer. The explicit vector type gives both branches of
    // the conditional the same type.
    const auto array = [&strings](const char* key) {
        return strings ? strings->GetStringArray(key) : std::vector<std::string>{};
    };
    // Both arrays have the same type, so swapping them would compile and quietly print acronyms in
    // the lines.
    return CreateArticleAboutPositionPlayersOfYear(commentator, listPlayersAndTeams,
                                                   array(BasketballSeason::POSITIONS_ACRONYMS_KEY),
                                                   array(BasketballSeason::POSITIONS_KEY));
}

std::string BasketballQuilloEngine::GetArticleAboutGame(const PersonaCommentator&, const GameScore&,
                                                        const std::shared_ptr<SportsTeam>&,
                                                        const std::shared_ptr<SportsTeam>&, const QuilloTeamStats&,
                                                        const QuilloTeamStats&, bool, bool, bool) {
    // Throwing makes a call through the base class fail loudly instead of returning an empty
    // article, so callers have to leave recaps out for basketball.
    throw std::logic_error("basketball writes no game recap");
}

// The parameters stay unnamed because none is read; the signature is there to override the base
// method.
std::string BasketballQuilloEngine::CreateArticleAboutGamescore(const Season&, const GameScore&,
                                                                const std::shared_ptr<SportsTeam>&,
                                                                const std::shared_ptr<SportsTeam>&,
                                                                const QuilloTeamStats&, const QuilloTeamStats&,
                                                                const PersonaCommentator&, bool) {
    throw std::logic_error("basketball writes no game recap");
}

} // namespace xb
