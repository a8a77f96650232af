// What a finished baseball game of the user's team tells the personalities.

#include "franchise/MirelEngine.h"

#include "baseball/BaseballGame.h"
#include "baseball/BaseballTeam.h"

namespace xb {

void MirelEngine::OnBaseballGamePlayed(const SeasonConfig& seasonConfig, const BaseballGame& game,
                                       const BaseballTeam& team, const BaseballTeam& otherTeam) {
    OnGamePlayed(&seasonConfig, team, otherTeam, game.GetTeamScore(team.Id), game.GetTeamScore(otherTeam.Id),
                 BASEBALL_HUMILIATION_MARGIN);
}

} // namespace xb
