#pragma once
// The social feed of a soccer game: the posts every sport shares, read from
// soccer's own feed texts, the fans' and the league's posts after a game of
// the user's club, the one summary of a drawn game, and the post of a
// transfer paid in money.

#include "text/BasePersonaEngine.h"

#include <string>
#include <vector>

namespace xb {

class SoccerGameScore;
class SoccerTeam;

class SoccerPersonaEngine : public BasePersonaEngine {
public:
    static constexpr int SUMMARY_PRIORITY = 9;
    // From this many fan posts on, every other one is followed by an interview.
    static constexpr int INTERVIEWS_FROM_FAN_POSTS = 3;

    using BasePersonaEngine::BasePersonaEngine;

    // The shared feed content with soccer's own lists over it.
    void Init() override;
    // Clears the feed, then posts the game: a draw gets its tied summary
    // alone; a decided game `fanMessagesCount` fan posts, the end summary and,
    // outside the playoffs, the club's post. The feed is saved.
    void GenerateMessagesForGame(const IStringProvider& stringProvider, const SoccerGameScore& gameScore,
                                 const SoccerTeam& homeTeam, const SoccerTeam& visitorTeam, bool isInPlayoffs,
                                 const std::string& coachTeamId, int fanMessagesCount);
    void AddTiedGameSummary(const PersonaData& data, const std::string& homeTeamName,
                            const std::string& visitorTeamName, int winnerScore, int loserScore);
    // The money is shown with one decimal.
    void AddSoccerTradeMessage(const SportsTeam& sendingTeam, const SportsTeam& receivingTeam,
                               const std::vector<std::string>& listSentPlayers, double money);
};

} // namespace xb
