#pragma once
// A season of a football league played as the day end plays it: a round robin
// by the circle, each game driven snap by snap with the packaged plays, each
// team learning from its snaps after every game. It sums the league's figures
// as the sport counts them, so that they can be set beside a real league's:
// a completed pass gains its run after the catch, and a run its losses too.
// The tests hold the league's scoring with it and the benchmark times it.

#include "sports/football/FootballDataContainer.h"
#include "sports/football/FootballGame.h"
#include "sports/football/FootballGameDriver.h"
#include "sports/football/FootballGameScore.h"
#include "sports/football/FootballSilentPersonaEngine.h"
#include "sports/football/FootballTeam.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace xb::test {

// Sums over a season; each figure per team and game through PerTeamGame.
struct FootballLeagueTotals {
    double teamGames = 0, points = 0, attempts = 0, completions = 0, passingYards = 0, rushingYards = 0,
           sacks = 0, interceptions = 0, fieldGoals = 0, punts = 0, snaps = 0;

    double PerTeamGame(double sum) const { return teamGames > 0 ? sum / teamGames : 0; }
    double Completion() const { return attempts > 0 ? completions / attempts : 0; }
    bool operator==(const FootballLeagueTotals&) const = default;

    void Print() const {
        std::printf("football league per team-game: points %.2f, completion %.1f%%, passing %.1f and rushing "
                    "%.1f yards, sacks %.2f, interceptions %.2f, field goals %.2f, punts %.2f, snaps %.1f\n",
                    PerTeamGame(points), 100 * Completion(), PerTeamGame(passingYards),
                    PerTeamGame(rushingYards), PerTeamGame(sacks), PerTeamGame(interceptions),
                    PerTeamGame(fieldGoals), PerTeamGame(punts), PerTeamGame(snaps));
    }
};

// Hears the yards of every snap. The box score's own yards leave out the run
// after the catch and a run's losses, which a league's figures hold.
class FootballYardsTally final : public FootballSilentPersonaEngine {
public:
    void onPassSuccessful(const FootballPlayer&, const FootballPlayer&, int passYards, const Play&,
                          const Play&) override {
        passingYards += passYards;
    }
    void onPassAndRush(const FootballPlayer&, const FootballPlayer&, int passYards, int rushYards,
                       const Play&, const Play&) override {
        passingYards += passYards + rushYards;
    }
    void onRushFailed(const FootballPlayer&, const FootballPlayer&, int yards, const Play&,
                      const Play&) override {
        rushingYards += yards;
    }
    void onRunningPlay(const FootballPlayer&, const FootballPlayer&, int yards, const Play&,
                       const Play&) override {
        rushingYards += yards;
    }

    long long passingYards = 0;
    long long rushingYards = 0;
};

// The day's opponent by the round-robin circle: the first team stays, the
// others turn one place a day, and the circle's opposite places meet.
inline int FootballCirclePlace(int place, int day, int teams) {
    return place == 0 ? 0 : 1 + (place - 1 + day) % (teams - 1);
}

// `days` days of the round robin among an even number of teams; `onBoxScore`
// sees each game's box score before its teams learn from it. The players'
// season counters are read at the end, so the league should start its
// season with them at 0.
inline FootballLeagueTotals
PlayFootballSeason(const std::vector<std::shared_ptr<FootballTeam>>& league, int days,
                   const std::function<void(const FootballGameScore&)>& onBoxScore = {}) {
    const auto& catalogue = FootballDataContainer::Instance()->getGameStrategies();
    FootballGame::Engines engines;
    engines.rushingCurve = &FootballDataContainer::Instance()->getRushingCurve();
    FootballYardsTally tally;
    FootballLeagueTotals totals;
    const int teams = static_cast<int>(league.size());
    for (int day = 0; day < days; ++day) {
        for (int pair = 0; pair < teams / 2; ++pair) {
            const auto& home = league[static_cast<std::size_t>(FootballCirclePlace(pair, day, teams))];
            const auto& visitor =
                league[static_cast<std::size_t>(FootballCirclePlace(teams - 1 - pair, day, teams))];
            FootballGame game(home, visitor);
            game.AttachEngines(engines);
            totals.snaps += FootballGameDriver::PlayToEnd(game, catalogue, tally);
            totals.points += game.homeTeamScore + game.visitorTeamScore;
            totals.teamGames += 2;
            FootballGameScore score;
            score.initFromGame(&game);
            if (onBoxScore) onBoxScore(score);
            // What the day end does with each side's snaps: the teams learn from them.
            home->UpdateTeamStrategy(score.HomeStrategiesResults);
            visitor->UpdateTeamStrategy(score.VisitorStrategiesResults);
        }
    }
    totals.passingYards = static_cast<double>(tally.passingYards);
    totals.rushingYards = static_cast<double>(tally.rushingYards);
    for (const auto& team : league)
        for (const auto& player : team->ListPlayers) {
            totals.attempts += player->seasonPassingAttempts;
            totals.completions += player->seasonPassingMade;
            totals.sacks += player->seasonPassingSacks;
            totals.interceptions += player->seasonPassingInterceptions;
            totals.fieldGoals += player->seasonFgMade;
            totals.punts += player->seasonPuntsMade;
        }
    return totals;
}

} // namespace xb::test
