#pragma once
// The award texts only soccer writes: the goalkeeper of the year, the best
// defender and the world ranking letters of the soccer postman, and the
// legends contest article of the soccer article engine.

#include "text/IQuilloEngine.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class SoccerPlayer;
class SoccerSeason;
class SportsPlayer;
class SportsTeam;
struct PersonaCommentator;

class SoccerAwardLetters {
public:
    virtual ~SoccerAwardLetters() = default;
    virtual void SendGoalOfYearMessage(const SportsPlayer& player, const SportsTeam& team) = 0;
    virtual void SendBestDefenderMessage(const SportsPlayer& player, const SportsTeam& team) = 0;
    // At most ten players, best first.
    virtual void
    SendBestPlayersWorldRankingMessage(const SoccerSeason& season,
                                       const std::vector<std::shared_ptr<SoccerPlayer>>& listPlayers) = 0;
};

class SoccerAllStarArticle {
public:
    virtual ~SoccerAllStarArticle() = default;
    // The young all-stars against the legends; returns the article's id.
    virtual std::string CreateArticleAboutAllStarGame(const PersonaCommentator& reporter,
                                                      const IQuilloEngine::TeamAndPlayerList& youngTeam,
                                                      const IQuilloEngine::TeamAndPlayerList& legendsTeam,
                                                      const std::string& scoreLine,
                                                      const std::string& winnerLabel, const std::string& city,
                                                      const std::string& firstCoach,
                                                      const std::string& secondCoach) = 0;
};

} // namespace xb
