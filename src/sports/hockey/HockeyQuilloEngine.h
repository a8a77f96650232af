#pragma once
// The article writer of a hockey game: the shared articles, and the all-star
// game, the power rankings and the position players of the year as hockey
// writes them. Hockey tells no game recaps.

#include "text/BaseQuilloEngine.h"

#include <string>
#include <vector>

namespace xb {

class HockeyQuilloEngine : public BaseQuilloEngine {
public:
    static constexpr int ALL_STAR_LEAST_GOALS = 2;
    static constexpr int ALL_STAR_MOST_GOALS = 6;

    using BaseQuilloEngine::BaseQuilloEngine;
    using BaseQuilloEngine::CreateArticleAboutPositionPlayersOfYear;

    // Reads the packaged shared article content itself, with hockey's own
    // lists in place of the shared ones; the hub's copy is not needed.
    void Init(std::shared_ptr<const QuilloData> quilloData) override;

    // Each side needs a player: its first is the captain. A tie of the drawn
    // scores gives the West one more goal.
    std::string CreateArticleAboutAllStarGame(const PersonaCommentator& commentator,
                                              const TeamAndPlayerList& listWestAllStarPlayers,
                                              const TeamAndPlayerList& listEastAllStarPlayers,
                                              const std::string& firstCoach,
                                              const std::string& secondCoach) override;
    std::string CreateArticleAboutPowerRankings(const PersonaCommentator& commentator, const TeamList& listSortedTeams,
                                                const std::string& coachTeamId) override;
    // Each line is labelled with `listPositions` at the player's position.
    std::string CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                                        const TeamAndPlayerList& listPlayersAndTeams,
                                                        const std::vector<std::string>& listPositionsAcronyms,
                                                        const std::vector<std::string>& listPositions) override;
    // Without labels the lines carry none.
    std::string CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                                        const TeamAndPlayerList& listPlayersAndTeams) override;

    // Hockey has no game recap: both throw std::logic_error.
    std::string GetArticleAboutGame(const PersonaCommentator&, const GameScore&, const std::shared_ptr<SportsTeam>&,
                                    const std::shared_ptr<SportsTeam>&, const QuilloTeamStats&,
                                    const QuilloTeamStats&, bool, bool, bool) override;
    std::string CreateArticleAboutGamescore(const Season&, const GameScore&, const std::shared_ptr<SportsTeam>&,
                                            const std::shared_ptr<SportsTeam>&, const QuilloTeamStats&,
                                            const QuilloTeamStats&, const PersonaCommentator&, bool) override;
};

} // namespace xb
