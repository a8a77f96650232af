#pragma once
// A baseball league's batting per team-game, summed over the box scores of
// its played games, as the league benchmarks print it beside their times.

#include "baseball/BaseballGameScore.h"
#include "baseball/GameHit.h"

#include <cstdio>

namespace xb::bench {

struct BaseballLeagueTotals {
    int games = 0, runs = 0, hits = 0, atBats = 0, homeruns = 0, strikeouts = 0, walks = 0;

    void Add(const BaseballGameScore& score) {
        ++games;
        runs += score.homeTeamScore + score.visitorTeamScore;
        for (const auto* side : {score.HomeHitResults.get(), score.VisitorHitResults.get()})
            if (side)
                for (const auto& [inning, entries] : *side)
                    for (const GameHit& hit : entries)
                        AddEntry(hit);
    }

    bool operator==(const BaseballLeagueTotals&) const = default;

    void Print() const {
        const double teamGames = 2.0 * games;
        std::printf("baseball league per team-game: runs %.2f, AVG %.3f, HR %.2f, K %.2f, BB %.2f (%d games)\n",
                    runs / teamGames, atBats > 0 ? static_cast<double>(hits) / atBats : 0.0,
                    homeruns / teamGames, strikeouts / teamGames, walks / teamGames, games);
    }

private:
    // At-bats as a batter's box-score line counts them: outs of his own, hits,
    // strikeouts and reaching on an error; a walk or a sacrifice is none.
    void AddEntry(const GameHit& hit) {
        switch (hit.result) {
        case GameHit::OUT:
            if (!hit.IsCaughtStealing && !hit.IsRunnerOut) ++atBats;
            break;
        case GameHit::ERROR:
            ++atBats;
            break;
        case GameHit::WALK:
            ++walks;
            break;
        case GameHit::STRIKEOUT:
            ++atBats;
            ++strikeouts;
            break;
        default:
            if (!hit.IsHit()) break;
            ++atBats;
            ++hits;
            homeruns += hit.result == GameHit::HOMERUN;
            break;
        }
    }
};

} // namespace xb::bench
