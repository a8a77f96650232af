#pragma once
// The article writer of a football game: the shared articles, and the
// all-star game, the power rankings and the players and teams of the year as
// football writes them. Football tells no game recaps.

#include "text/BaseQuilloEngine.h"

#include <functional>
#include <memory>
#include <string>

namespace xb {

class IStringProvider;

class FootballQuilloEngine : public BaseQuilloEngine {
public:
    // The strings of the moment, for the position names; none while there are none.
    using StringSource = std::function<std::shared_ptr<const IStringProvider>()>;

    FootballQuilloEngine(std::shared_ptr<IDataSaver> dataSaver,
                         std::shared_ptr<const BaseProceduralTextEngine> textEngine,
                         PersonaEngineSource personaEngine, StringSource strings);

    // Reads the packaged shared article content itself, with football's own
    // lists in place of the shared ones; the hub's copy is not needed.
    void Init(std::shared_ptr<const QuilloData> quilloData) override;

    // Each side needs a player: its first is the captain. The score is made
    // up, 3 to 40 points a side, never a tie.
    std::string CreateArticleAboutAllStarGame(const PersonaCommentator& commentator,
                                              const TeamAndPlayerList& listWestAllStarPlayers,
                                              const TeamAndPlayerList& listEastAllStarPlayers,
                                              const std::string& firstCoach, const std::string& secondCoach);
    std::string CreateArticleAboutPowerRankings(const PersonaCommentator& commentator,
                                                const TeamList& listSortedTeams,
                                                const std::string& coachTeamId) override;
    std::string CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                                        const TeamAndPlayerList& listPlayersAndTeams) override;
    std::string CreateArticleAboutTeamOfYear(const PersonaCommentator& commentator,
                                             const TeamAndPlayerList& listTeamAndPlayers, bool isOffense);

    // Football has no game recap: both throw std::logic_error.
    std::string GetArticleAboutGame(const PersonaCommentator&, const GameScore&, const std::shared_ptr<SportsTeam>&,
                                    const std::shared_ptr<SportsTeam>&, const QuilloTeamStats&,
                                    const QuilloTeamStats&, bool, bool, bool) override;
    std::string CreateArticleAboutGamescore(const Season&, const GameScore&, const std::shared_ptr<SportsTeam>&,
                                            const std::shared_ptr<SportsTeam>&, const QuilloTeamStats&,
                                            const QuilloTeamStats&, const PersonaCommentator&, bool) override;

private:
    // The link, the nickname in quotes right after it, the city and the acronym.
    std::string PlayerLine(const SportsTeam& team, const SportsPlayer& player) const;
    std::string PlayerLines(const TeamAndPlayerList& list) const;
    std::string PositionName(const SportsPlayer& player, bool acronym) const;

    StringSource strings_;
};

} // namespace xb
