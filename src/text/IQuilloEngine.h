#pragma once
// The article writer of the game type: every article is stored on its own in
// the current save slot and read back by its storage id, which each create
// operation returns.
//
// Names reach the operations as plain text inside the league objects; the
// articles show them as written.

#include "model/IStringProvider.h"
#include "model/Pair.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"
#include "model/UniversityData.h"
#include "text/PersonaCommentator.h"
#include "text/QuilloArticle.h"
#include "text/QuilloData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class GameScore;
class IPersonaEngine;
class IPostmanEngine;
class QuilloTeamStats;
class Season;
class UniversityMetadatas;

class IQuilloEngine {
public:
    using PlayerList = std::vector<std::shared_ptr<SportsPlayer>>;
    using TeamList = std::vector<std::shared_ptr<SportsTeam>>;
    using TeamAndPlayer = Pair<std::shared_ptr<SportsTeam>, std::shared_ptr<SportsPlayer>>;
    using TeamAndPlayerList = std::vector<TeamAndPlayer>;
    // A prospect's title index in the draft class, below 0 for none.
    using DraftTitleId = std::function<int(const std::string& playerId)>;

    virtual ~IQuilloEngine() = default;

    virtual void Init(std::shared_ptr<const QuilloData> quilloData) = 0;
    // None when the slot holds no article of that id, or the id is not one.
    virtual std::shared_ptr<QuilloArticle> GetArticleById(const std::string& articleId) = 0;

    // Writes and stores the recap of a finished game under the game's id and
    // returns its text; the feed announces it when asked. `isInPlayoffsFinale`
    // does not change the text. Throws when the content offers no sentence for
    // something the game asks for; nothing is stored then.
    virtual std::string GetArticleAboutGame(const PersonaCommentator& commentator, const GameScore& gameScore,
                                            const std::shared_ptr<SportsTeam>& winnerTeam,
                                            const std::shared_ptr<SportsTeam>& loserTeam,
                                            const QuilloTeamStats& winnerStats,
                                            const QuilloTeamStats& loserStats, bool isPlayoffs,
                                            bool isInPlayoffsFinale, bool addPersonaMessage) = 0;
    // The same recap, the playoff flags read from the season.
    virtual std::string CreateArticleAboutGamescore(const Season& season, const GameScore& gameScore,
                                                    const std::shared_ptr<SportsTeam>& winnerTeam,
                                                    const std::shared_ptr<SportsTeam>& loserTeam,
                                                    const QuilloTeamStats& winnerStats,
                                                    const QuilloTeamStats& loserStats,
                                                    const PersonaCommentator& commentator,
                                                    bool addPersonaMessage) = 0;
    // `listSortedTeams` in ranking order; each team's PreviousPowerRanking
    // gives its move since the last ranking.
    virtual std::string CreateArticleAboutPowerRankings(const PersonaCommentator& commentator,
                                                        const TeamList& listSortedTeams,
                                                        const std::string& coachTeamId) = 0;
    // Title and text written by the caller, stored as they are.
    virtual std::string CreateArticleAboutDraftRankings(const PersonaCommentator& commentator,
                                                        const std::string& title,
                                                        const std::string& article) = 0;
    // The first round's picks in pick order; the draft letter goes out first.
    virtual std::string CreateArticleForDraftSummary(const TeamAndPlayerList& mapTeamAndPlayers,
                                                     IPersonaEngine& personaEngine,
                                                     IPostmanEngine& postmanEngine) = 0;
    // A college draft: a pick may have no team.
    virtual std::string CreateCollegeArticleForDraftSummary(const TeamAndPlayerList& mapTeamAndPlayers,
                                                            const std::string& coachTeamId,
                                                            IPersonaEngine& personaEngine,
                                                            IPostmanEngine& postmanEngine) = 0;
    virtual std::string
    CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                            const TeamAndPlayerList& listPlayersAndTeams) = 0;
    // The same, each player named with the label of his position in
    // `listPositions`; a sport whose players carry their own labels ignores them.
    virtual std::string CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                                                const TeamAndPlayerList& listPlayersAndTeams,
                                                                const std::vector<std::string>& /*listPositionsAcronyms*/,
                                                                const std::vector<std::string>& /*listPositions*/) {
        return CreateArticleAboutPositionPlayersOfYear(commentator, listPlayersAndTeams);
    }
    // The all-star game of two conferences' selections, captains first, with
    // their two coaches; empty where the game type writes it in its own form.
    virtual std::string CreateArticleAboutAllStarGame(const PersonaCommentator& /*commentator*/,
                                                      const TeamAndPlayerList& /*listWestAllStarPlayers*/,
                                                      const TeamAndPlayerList& /*listEastAllStarPlayers*/,
                                                      const std::string& /*firstCoach*/,
                                                      const std::string& /*secondCoach*/) {
        return {};
    }
    // The names of the best ballparks of the year; a missing one keeps its token.
    virtual std::string CreateArticleAboutStadiumAwards(
        const PersonaCommentator& commentator, const std::string& bestAttendanceStadium,
        const std::string& bestFoodStadium, const std::string& bestShoppingStadium,
        const std::string& bestFamilyValueStadium, const std::optional<std::string>& bestTouristsValueStadium,
        const std::optional<std::string>& bestMuseumStadium) = 0;
    // An interview with a top prospect, drawn by rating with some luck. His
    // university's record is looked up in `listUniversities`, its catalogue
    // entry in `universityCatalogue`; both must be there.
    virtual std::string CreateArticleForDraftFirstProspect(
        const PersonaCommentator& commentator, const PlayerList& listProspects,
        const std::vector<std::shared_ptr<UniversityData>>& listUniversities,
        const UniversityMetadatas* universityCatalogue) = 0;
    // Ten picks at most, matched with the teams of `listSortedTeams` in draft order.
    virtual std::string CreateArticleAboutDraftProjections(const IStringProvider& stringProvider,
                                                           const PersonaCommentator& commentator,
                                                           const PlayerList& listProspects,
                                                           const DraftTitleId& playerTitleId,
                                                           const TeamList& listSortedTeams) = 0;
    // Publishes that magazine issue with a news letter that opens it and
    // empties the chronicle; none, with nothing stored or sent, when the
    // content has no such issue or none of its sub-articles could be written.
    virtual std::optional<std::string> CreateArticleForMagazine(Season& season, IPersonaEngine& personaEngine,
                                                                IPostmanEngine& postmanEngine, int issue) = 0;
};

} // namespace xb
