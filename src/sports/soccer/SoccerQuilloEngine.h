#pragma once
// The article writer of a soccer game: the shared articles, the legends
// contest between the young all-stars and the veterans with the score the
// awards drew, the power rankings with each club's move since the last ones,
// and the players of the year by position. Soccer tells no game recaps.

#include "sports/soccer/SoccerAwardTexts.h"
#include "text/BaseQuilloEngine.h"

#include <string>
#include <vector>

namespace xb {

class SoccerQuilloEngine : public BaseQuilloEngine, public SoccerAllStarArticle {
public:
    using BaseQuilloEngine::BaseQuilloEngine;
    using BaseQuilloEngine::CreateArticleAboutPositionPlayersOfYear;

    // Reads the packaged shared article content itself, with soccer's own lists in place of the shared ones.
    void Init(std::shared_ptr<const QuilloData> quilloData) override;

    // Stored without a feed post; the young side's first player is "ACAPTAIN",
    // the legends' "LCAPTAIN".
    std::string CreateArticleAboutAllStarGame(const PersonaCommentator& reporter,
                                              const TeamAndPlayerList& youngTeam,
                                              const TeamAndPlayerList& legendsTeam,
                                              const std::string& scoreLine, const std::string& winnerLabel,
                                              const std::string& city, const std::string& firstCoach,
                                              const std::string& secondCoach) override;
    // Soccer's all-star game is the legends contest: this form writes nothing.
    std::string CreateArticleAboutAllStarGame(const PersonaCommentator&, const TeamAndPlayerList&,
                                              const TeamAndPlayerList&, const std::string&,
                                              const std::string&) override {
        return {};
    }
    // Each club's line carries its move: "(=)", "(+2)", "(-1)", or nothing without an earlier ranking.
    std::string CreateArticleAboutPowerRankings(const PersonaCommentator& commentator,
                                                const TeamList& listSortedTeams,
                                                const std::string& coachTeamId) override;
    // Each line is labelled with `listPositions` at the player's position.
    std::string
    CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                            const TeamAndPlayerList& listPlayersAndTeams,
                                            const std::vector<std::string>& listPositionsAcronyms,
                                            const std::vector<std::string>& listPositions) override;
    std::string
    CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                            const TeamAndPlayerList& listPlayersAndTeams) override;

    // The move shown after a club's name; empty without an earlier ranking.
    static std::string RankingMove(int previousRanking, int rank);

    // Soccer has no game recap: both throw std::logic_error.
    std::string GetArticleAboutGame(const PersonaCommentator&, const GameScore&,
                                    const std::shared_ptr<SportsTeam>&, const std::shared_ptr<SportsTeam>&,
                                    const QuilloTeamStats&, const QuilloTeamStats&, bool, bool,
                                    bool) override;
    std::string CreateArticleAboutGamescore(const Season&, const GameScore&,
                                            const std::shared_ptr<SportsTeam>&,
                                            const std::shared_ptr<SportsTeam>&, const QuilloTeamStats&,
                                            const QuilloTeamStats&, const PersonaCommentator&, bool) override;
};

} // namespace xb
