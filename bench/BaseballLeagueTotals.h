#pragma once
// A baseball league's batting per team-game, summed over the box scores of
// its played games, as the league benchmarks print it beside their times.

#include "sports/baseball/BaseballGameHelper.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/GameHit.h"

#include <algorithm>
#include <cstdio>

namespace xb::bench {

struct BaseballLeagueTotals {
    int games = 0, runs = 0, hits = 0, atBats = 0, homeruns = 0, strikeouts = 0, walks = 0;

    void Add(const BaseballGameScore& score) {
        ++games;
        runs += score.homeTeamScore + score.visitorTeamScore;
        for (const auto* side : {score.HomeHitResults.get(), score.VisitorHitResults.get()}) {
            if (!side) continue;
            for (const auto& [inning, entries] : *side) {
                // A side's entries as one batter's line, less the pitchers' mound
                // entries, which a batter's own line never holds.
                const BaseballGameStats line = BaseballGameHelper::GetBoxscoreStatsForBatter(entries);
                atBats += line.AtBat - static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                                                      [](const GameHit& hit) {
                                                                          return hit.result == GameHit::PITCHING;
                                                                      }));
                hits += line.Hits;
                homeruns += line.Hr;
                strikeouts += line.Strikeouts;
                walks += line.Walks;
            }
        }
    }

    bool operator==(const BaseballLeagueTotals&) const = default;

    void Print() const {
        const double teamGames = 2.0 * games;
        std::printf("baseball league per team-game: runs %.2f, AVG %.3f, HR %.2f, K %.2f, BB %.2f (%d games)\n",
                    runs / teamGames, atBats > 0 ? static_cast<double>(hits) / atBats : 0.0,
                    homeruns / teamGames, strikeouts / teamGames, walks / teamGames, games);
    }
};

} // namespace xb::bench
