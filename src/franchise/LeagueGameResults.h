#pragma once
// What one finished game of a league sport is worth to its two clubs'
// ratings: the Elo exchange and the popularity a win earns or a loss costs;
// and whether it made the user's club a rival.

#include "model/SportsTeam.h"

#include <string>

namespace xb {

class LeagueGameResults {
public:
    static constexpr double POPULARITY_WIN_DIVISOR = 20.0;
    static constexpr double POPULARITY_LOSS_DIVISOR = 22.0;
    static constexpr double RIVAL_POPULARITY_FACTOR = 1.2;

    // The Elo exchange (model/EloRating); an empty winner (a draw) changes nothing.
    static void UpdateElo(SportsTeam& homeTeam, SportsTeam& visitorTeam, const std::string& winnerTeamId);
    // A win takes a twentieth of the loser's popularity, a loss costs a
    // twenty-second of the club's own; a fifth more against the rival, at least 1.
    static int PopularityGain(int loserPopularity, bool isAgainstRival);
    static int PopularityLoss(int ownPopularity, bool isAgainstRival);

    // Whether the game's winner becomes the rival of the user's club: only a
    // club without one, from `firstDay` on, beaten by at least `margin` less
    // one for every ten days played. A draw has no loser and makes none.
    template <typename GameScore>
    static bool LossMakesRival(const SportsTeam& userTeam, const GameScore& score, int currentDay,
                               int firstDay, int margin) {
        if (!userTeam.RivalTeamId.empty() || currentDay < firstDay) return false;
        if (score.GetLoserTeamId() != userTeam.Id) return false;
        return score.GetWinnerScore() - score.GetLoserScore() >= margin - currentDay / 10;
    }
};

} // namespace xb
