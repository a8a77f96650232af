/*
 * Add collects plain sums, one call per match, and nothing is averaged until Print divides them.
 * Two accumulators fed the same matches in the same order therefore compare equal, which lets a
 * benchmark check that its iterations played the same league.
 */
#pragma once
// The soccer league's averages per team-game, summed over finished games or
// their stored results, as the soccer benchmarks print them beside their times.

#include <cstdio>

namespace xb::bench {

struct SoccerLeagueTotals {
    double goals = 0, shots = 0, onTarget = 0, xg = 0, passes = 0, passesMade = 0, fouls = 0, yellows = 0,
           reds = 0, saves = 0;
    int games = 0, draws = 0, homeWins = 0;

    // A finished game or its stored result.
    template <class Result> void Add(const Result& game) {
        ++games;
        // A comparison adds 0 or 1, so a 2-2 match raises draws alone and a 2-1 match raises
        // homeWins alone.
        draws += game.GetHomeTeamScore() == game.GetVisitorTeamScore();
        homeWins += game.GetHomeTeamScore() > game.GetVisitorTeamScore();
        goals += game.GetHomeTeamScore() + game.GetVisitorTeamScore();
        for (const bool isHome : {true, false})
            for (const auto& record : game.GetTeamStats(isHome)) {
                shots += record->Shots;
                onTarget += record->ShotsOnTarget;
                xg += record->XG;
                passes += record->PassesAttempted;
                passesMade += record->PassesCompleted;
                fouls += record->Fouls;
                yellows += record->YellowCards;
                // Counts players sent off, not cards: a record with two red cards still adds 1.
                reds += record->RedCards > 0;
                saves += record->Stops;
            }
    }

    bool operator==(const SoccerLeagueTotals&) const = default;

    void Print() const {
        // Each match has two sides, so 380 matches make 760 team-games. Draws and home wins divide
        // by matches instead, since a match has one outcome.
        const double teamGames = 2.0 * games;
        std::printf("soccer league per team-game: goals %.2f, shots %.1f, on target %.1f, xG %.2f, pass completion "
                    "%.1f%%, fouls %.1f, yellow cards %.2f, players sent off %.3f, saves %.1f; draws %.1f%%, home wins "
                    "%.1f%%\n",
                    goals / teamGames, shots / teamGames, onTarget / teamGames, xg / teamGames,
                    passes > 0 ? 100.0 * passesMade / passes : 0.0, fouls / teamGames, yellows / teamGames,
                    reds / teamGames, saves / teamGames, 100.0 * draws / games, 100.0 * homeWins / games);
    }
};

} // namespace xb::bench
