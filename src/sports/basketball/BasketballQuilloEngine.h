#pragma once
// The article writer of a basketball game: the shared articles, and the
// all-star game, the power rankings and the position players of the year as
// basketball writes them. Basketball tells no game recaps.

#include "text/BaseQuilloEngine.h"

#include <string>
#include <utility>
#include <vector>

namespace xb {

class BasketballQuilloEngine : public BaseQuilloEngine {
public:
    static constexpr int ALL_STAR_LEAST_POINTS = 100;
    static constexpr int ALL_STAR_MOST_POINTS = 140;

    using BaseQuilloEngine::BaseQuilloEngine;

    // Reads the packaged shared article content itself, with basketball's own
    // lists in place of the shared ones; the hub's copy is not needed.
    void Init(std::shared_ptr<const QuilloData> quilloData) override;

    // Each side needs a player: its first is the captain. Throws
    // std::invalid_argument otherwise.
    std::string CreateArticleAboutAllStarGame(const PersonaCommentator& commentator,
                                              const TeamAndPlayerList& listWestAllStarPlayers,
                                              const TeamAndPlayerList& listEastAllStarPlayers,
                                              const std::string& firstCoach, const std::string& secondCoach);
    // The user's team's line is bold.
    std::string CreateArticleAboutPowerRankings(const PersonaCommentator& commentator,
                                                const TeamList& listSortedTeams,
                                                const std::string& coachTeamId) override;
    // Each line names the position of `listPositions` at the player's code.
    std::string CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                                        const TeamAndPlayerList& listPlayersAndTeams,
                                                        const std::vector<std::string>& listPositionsAcronyms,
                                                        const std::vector<std::string>& listPositions);
    // The same with the position names of the hub's strings.
    std::string CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                                        const TeamAndPlayerList& listPlayersAndTeams) override;

    // Basketball has no game recap: both throw std::logic_error.
    std::string GetArticleAboutGame(const PersonaCommentator&, const GameScore&, const std::shared_ptr<SportsTeam>&,
                                    const std::shared_ptr<SportsTeam>&, const QuilloTeamStats&,
                                    const QuilloTeamStats&, bool, bool, bool) override;
    std::string CreateArticleAboutGamescore(const Season&, const GameScore&, const std::shared_ptr<SportsTeam>&,
                                            const std::shared_ptr<SportsTeam>&, const QuilloTeamStats&,
                                            const QuilloTeamStats&, const PersonaCommentator&, bool) override;
};

} // namespace xb
