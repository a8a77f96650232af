/*
 * Plays simulated games from fixed random seeds and checks that three accounts of each one agree:
 * the per-inning entry lists, the box lines computed from those lists, and the change in the
 * players' season figures. Season figures are running totals, so they have to be captured before
 * the first pitch and subtracted after the last one. The order is therefore to build the teams,
 * snapshot them, play, then check. Further tests compare games as text, for a repeated seed and
 * for a game saved partway, pin the exact outcome of chosen seeds, and try teams that must be
 * refused.
 */
#include "sports/baseball/BaseballGame.h"

#include "GameFixtures.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballGameHelper.h"
#include "sports/baseball/BaseballGameScore.h"

#include <algorithm>
#include <cereal/archives/portable_binary.hpp>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace xb {
namespace {

// A player's season figures, to compare with what his game's entries say.
struct Season {
    // Filled by position in both Snapshot functions, so a new or moved member needs the same
    // change in each of them.
    int atBats, hits, homeruns, walks, strikeouts, runs, rbi, steals, outs, notEarned, wins, loses, saves;
};

// Converts innings to outs, reading a fraction of .3 as one out and .6 as two: 5.6 gives 5 * 3 + 2
// = 17. Rounding matters because 5.6 - 5 is slightly below 0.6 in binary, so a plain cast would
// drop an out.
int Thirds(double innings) {
    const double whole = std::floor(innings);
    return static_cast<int>(whole) * 3 + static_cast<int>(std::lround((innings - whole) * 10 / 3));
}

Season Snapshot(const BaseballBatter& b) {
    // The five zeros fill the pitching members, which CheckGame does not compare for batters.
    return {b.seasonAtBat,
            b.seasonHits,
            b.seasonHomeruns,
            b.seasonWalks,
            b.seasonStrikeouts,
            b.seasonRuns,
            b.seasonRbi,
            b.seasonSteals,
            0,
            0,
            0,
            0,
            0};
}

// Earned and unearned runs stay in separate members here. CheckGame adds them up, because a
// pitcher's box line counts both kinds together.
Season Snapshot(const BaseballPitcher& p) {
    return {0,
            p.seasonHits,
            p.seasonHomeruns,
            p.seasonWalks,
            p.seasonStrikeouts,
            p.seasonRuns,
            0,
            0,
            Thirds(p.SeasonInningsPlayed),
            p.SeasonNotEarnedRuns,
            p.SeasonWins,
            p.SeasonLoses,
            p.SeasonSavesAttempts};
}

struct Teams {
    std::shared_ptr<BaseballTeam> home;
    std::shared_ptr<BaseballTeam> visitors;
};

// Seeds before building, so equal seeds and plans give equal teams. The braced return also fixes
// the order of the random draws: the home team is built before the visitors.
Teams MakeTeams(std::uint64_t seed, test::TeamPlan home = {.id = "HOM"},
                test::TeamPlan visitors = {.id = "VIS"}) {
    RandomExtension::Seed(seed);
    return {test::MakeTeam(home), test::MakeTeam(visitors)};
}

std::unique_ptr<BaseballGame> PlayGame(const Teams& teams, std::uint64_t seed) {
    auto game = std::make_unique<BaseballGame>(teams.home, teams.visitors);
    // Seeded again after the teams and the game exist, so the pitches depend on this seed and not
    // on how many numbers the setup consumed.
    RandomExtension::Seed(seed);
    while (!game->IsFinished)
        game->PlayNextPitch();
    return game;
}

// Text of every entry, for comparing two games.
std::string Dump(const BaseballGame& game) {
    std::ostringstream out;
    // The visitors come first in both dumps, and an entry is reduced to hitter and result code, so
    // two games compare equal when their play and score match even if their objects differ.
    for (const auto* results : {game.visitorHitResults.get(), game.homeHitResults.get()}) {
        for (const auto& [inning, list] : *results) {
            out << inning << ':';
            for (const GameHit& hit : list)
                out << ' ' << hit.hitterId() << '/' << hit.result;
            out << '\n';
        }
    }
    out << game.VisitorTeamScore << '-' << game.HomeTeamScore;
    return out.str();
}

// Adds the comparison itself, which counts as 1 for a match and 0 otherwise. Codes are counted
// over the whole game, not per inning.
int CountCode(const GameHitsByInning& results, int code) {
    int count = 0;
    for (const auto& [inning, list] : results) {
        for (const GameHit& hit : list)
            count += hit.result == code;
    }
    return count;
}

// What a finished game must agree on: the entries, the box lines and the
// players' season figures.
void CheckGame(const BaseballGame& game, const std::map<const BaseballPlayer*, Season>& before) {
    // A failed ASSERT returns from this helper alone; the calling test carries on with its own
    // counters.
    ASSERT_TRUE(game.IsFinished);
    // A game may not end level, which is what allows exactly one winner further down.
    EXPECT_NE(game.HomeTeamScore, game.VisitorTeamScore);
    // The visitors bat in every inning, so they need at least nine lists, while the home side may
    // finish with eight.
    EXPECT_GE(game.visitorHitResults->size(), 9u);
    EXPECT_EQ(CountCode(*game.homeHitResults, GameHit::RUN), game.HomeTeamScore);
    EXPECT_EQ(CountCode(*game.visitorHitResults, GameHit::RUN), game.VisitorTeamScore);
    // Every run is batted in by somebody, as the game counts them.
    EXPECT_EQ(CountCode(*game.homeHitResults, GameHit::RBI), game.HomeTeamScore);
    EXPECT_EQ(CountCode(*game.visitorHitResults, GameHit::RBI), game.VisitorTeamScore);
    for (const auto* results : {game.homeHitResults.get(), game.visitorHitResults.get()}) {
        for (const auto& [inning, list] : *results) {
            // Guards the front() call below, which is undefined on an empty list. Every
            // half-inning has to open with an entry for the pitcher.
            ASSERT_FALSE(list.empty());
            EXPECT_EQ(list.front().result, GameHit::PITCHING) << "inning " << inning;
        }
    }

    int outs = 0;
    // Each team is paired with two lists: the one it batted in, and the opponent's, which holds
    // what its pitchers gave up. Swapping the two would compare batters with the wrong
    // half-innings.
    for (const auto& [team, batting, pitching] :
         {std::tuple{game.HomeTeam.get(), game.homeHitResults.get(), game.visitorHitResults.get()},
          std::tuple{game.VisitorTeam.get(), game.visitorHitResults.get(), game.homeHitResults.get()}}) {
        int wins = 0, loses = 0, saves = 0;
        for (const auto& batter : team->listBatters) {
            // at() throws for a player missing from the snapshot, so nobody can be compared with
            // made-up zeros.
            const Season& was = before.at(batter.get());
            const Season now = Snapshot(*batter);
            const BaseballGameStats line = BaseballGameHelper::GetBoxscoreStatsForBatter(*batter, *batting);
            EXPECT_EQ(line.AtBat, now.atBats - was.atBats) << batter->Name;
            EXPECT_EQ(line.Hits, now.hits - was.hits) << batter->Name;
            EXPECT_EQ(line.Hr, now.homeruns - was.homeruns) << batter->Name;
            EXPECT_EQ(line.Walks, now.walks - was.walks) << batter->Name;
            EXPECT_EQ(line.Strikeouts, now.strikeouts - was.strikeouts) << batter->Name;
            EXPECT_EQ(line.Runs, now.runs - was.runs) << batter->Name;
            EXPECT_EQ(line.Rbis, now.rbi - was.rbi) << batter->Name;
            EXPECT_EQ(line.Steals, now.steals - was.steals) << batter->Name;
        }
        for (const auto& pitcher : team->listPitchers) {
            const Season& was = before.at(pitcher.get());
            const Season now = Snapshot(*pitcher);
            const BaseballGameStats line = BaseballGameHelper::GetGameStatsForPitcher(*pitcher, *pitching);
            // Rounding brings the product to whole outs whichever way two thirds are written: 5.67
            // * 3 = 17.01 and 5.6 * 3 = 16.8 both become 17.
            const int pitcherOuts = static_cast<int>(std::lround(line.InningsAsNumber * 3));
            EXPECT_EQ(pitcherOuts, now.outs - was.outs) << pitcher->Name;
            EXPECT_EQ(line.Hits, now.hits - was.hits) << pitcher->Name;
            EXPECT_EQ(line.Walks, now.walks - was.walks) << pitcher->Name;
            EXPECT_EQ(line.Strikeouts, now.strikeouts - was.strikeouts) << pitcher->Name;
            // With two more earned runs and one unearned in the season figures, the box line must
            // show three.
            EXPECT_EQ(line.Runs, now.runs - was.runs + now.notEarned - was.notEarned) << pitcher->Name;
            outs += pitcherOuts;
            wins += now.wins - was.wins;
            loses += now.loses - was.loses;
            saves += now.saves - was.saves;
        }
        // Compares addresses, so the winner must be the very team object the game holds and not an
        // equal copy.
        const bool won = &game.WinnerTeam() == team;
        EXPECT_EQ(wins, won ? 1 : 0);
        EXPECT_EQ(loses, won ? 0 : 1);
        EXPECT_LE(saves, 1);
    }
    // Three outs a half-inning, but for a game that ends in the bottom half.
    const int halves = static_cast<int>(game.visitorHitResults->size() + game.homeHitResults->size());
    // With nine visiting and eight home lists there are 17 half-innings, so the outs must lie
    // between 48 and 51. The lower bound allows a last half that ends before anybody is out.
    EXPECT_LE(outs, 3 * halves);
    EXPECT_GE(outs, 3 * (halves - 1));
}

// Keyed by address, so the result is usable as long as the same player objects stay in the teams.
// Call it before PlayGame, or the differences come out as zero.
std::map<const BaseballPlayer*, Season> SnapshotAll(const Teams& teams) {
    std::map<const BaseballPlayer*, Season> before;
    for (const auto& team : {teams.home, teams.visitors}) {
        for (const auto& batter : team->listBatters)
            before[batter.get()] = Snapshot(*batter);
        for (const auto& pitcher : team->listPitchers)
            before[pitcher.get()] = Snapshot(*pitcher);
    }
    return before;
}

TEST(BaseballGame, GamesAddUpToTheirBoxScores) {
    // Totals over all sixty seeds. They show at the end that the loop really met these situations,
    // which no single game has to contain.
    int errors = 0, steals = 0, extraInnings = 0, pitchingChanges = 0, doublePlays = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        // Fielders who make the odd error, runners who are sometimes doubled off.
        test::TeamPlan plan;
        plan.batters.defense = 60;
        plan.batters.runs = 35;
        plan.id = "HOM";
        // Copied after the fielding and running values are set, so both sides share them; the id
        // and the steal strategy then differ.
        test::TeamPlan visitors = plan;
        visitors.id = "VIS";
        visitors.stealStrategy = 4;
        const Teams teams = MakeTeams(seed, plan, visitors);
        const auto before = SnapshotAll(teams);
        const auto game = PlayGame(teams, seed);
        CheckGame(*game, before);
        for (const auto* results : {game->homeHitResults.get(), game->visitorHitResults.get()}) {
            errors += CountCode(*results, GameHit::ERROR);
            steals += CountCode(*results, GameHit::STEAL);
            // One pitching entry per list is the normal opening, so the surplus is the number of
            // changes: 11 entries in 9 lists mean 2.
            pitchingChanges += CountCode(*results, GameHit::PITCHING) - static_cast<int>(results->size());
            for (const auto& [inning, list] : *results) {
                // Starts at the second entry because each step looks back at the one before it.
                for (std::size_t i = 1; i < list.size(); ++i) {
                    // Counts a runner put out directly after a batter's out, leaving out those
                    // caught stealing.
                    doublePlays += list[i].IsRunnerOut && !list[i].IsCaughtStealing &&
                                   list[i - 1].result == GameHit::OUT;
                }
            }
        }
        extraInnings += game->visitorHitResults->size() > 9;
    }
    // The checks went through the rarer paths too.
    EXPECT_GT(errors, 0);
    EXPECT_GT(steals, 0);
    EXPECT_GT(extraInnings, 0);
    EXPECT_GT(pitchingChanges, 0);
    EXPECT_GT(doublePlays, 0);
}

TEST(BaseballGame, SameSeedSameGame) {
    // Each game gets newly built teams, since playing changes the players' season figures. Seed 9
    // makes the teams alike and seed 21 makes the play alike.
    const auto first = PlayGame(MakeTeams(9), 21);
    const auto second = PlayGame(MakeTeams(9), 21);
    EXPECT_EQ(Dump(*first), Dump(*second));
    // A different play seed must give different text; otherwise the equality above would also hold
    // for a dump that ignored the play.
    const auto other = PlayGame(MakeTeams(9), 22);
    EXPECT_NE(Dump(*first), Dump(*other));
}

TEST(BaseballGame, HomeTeamAheadAfterTheTopOfTheNinth) {
    // The pairing is lopsided on purpose, and the exact results below belong to seed 4. A change
    // in the order of random draws can alter them.
    test::TeamPlan home{.id = "HOM", .batters = test::PowerHitter(), .pitchers = test::ControlPitcher()};
    const Teams teams = MakeTeams(4, home, {.id = "VIS", .batters = test::Rookie()});
    // The starter has to stay in to the end, or the complete game, the shutout and the titles
    // checked below would not be his.
    teams.home->pitchingStrategy = BaseballTeam::PITCHING_STRATEGY_GO_COMPLETE_GAMES;
    const auto game = PlayGame(teams, 4);
    ASSERT_GT(game->HomeTeamScore, 1);
    EXPECT_EQ(game->VisitorTeamScore, 0);
    // Nine lists against eight: the home side leads after the top of the ninth and does not bat
    // again. The score still reports nine innings.
    EXPECT_EQ(game->visitorHitResults->size(), 9u);
    EXPECT_EQ(game->homeHitResults->size(), 8u);
    BaseballGameScore score;
    score.initFromGame(game.get());
    EXPECT_EQ(score.inningsCount, 9);
    EXPECT_EQ(score.summary, "Completed");
    EXPECT_EQ(score.homeTeamId, "HOM");
    EXPECT_EQ(score.GetWinnerTeamId(), "HOM");
    // Equality of pointers: the score shares the game's entry lists and does not copy them.
    EXPECT_EQ(score.HomeHitResults, game->homeHitResults);

    // Nobody reached and nobody struck out: a perfect game scored 50 + 4 × 3 + 5 × 5.
    const BaseballPitcher& starter = *teams.home->listPitchers[0];
    EXPECT_EQ(starter.ListSeasonGameScores, std::vector<int>{50 + 12 + 25});
    EXPECT_EQ(starter.SeasonCompleteGames, 1);
    EXPECT_EQ(starter.SeasonShutouts, 1);
    EXPECT_EQ(starter.ListTitles, (std::vector<int>{BaseballPitcher::PITCHER_TITLE_NO_HITTER,
                                                    BaseballPitcher::PITCHER_TITLE_PERFECT_GAME}));
    // The same 50 + 12 + 25 as in the starter's own list, this time found by way of his team.
    EXPECT_EQ(score.GetGameScoreForPitcher(*teams.home), 87);
}

TEST(BaseballGame, StarterWithoutABullpenPitchesEveryInning) {
    // With no relievers there is nobody to bring in. The same teams play all ten games, so the
    // starter also has to go on with whatever the earlier games left on him.
    const Teams teams = MakeTeams(6, {.id = "HOM", .relievers = 0}, {.id = "VIS"});
    const std::string starter = teams.home->listPitchers[0]->Id;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        const auto game = PlayGame(teams, seed);
        // The home pitcher's entries stand in the visitors' lists, because those are the
        // half-innings in which he pitches.
        for (const auto& [inning, list] : *game->visitorHitResults) {
            // One entry for him per half-inning, however many runs he gives up.
            EXPECT_EQ(std::count_if(list.begin(), list.end(),
                                    [](const GameHit& h) { return h.result == GameHit::PITCHING; }),
                      1);
            EXPECT_EQ(list.front().hitterId(), starter);
        }
    }
}

TEST(BaseballGame, SavedGameCarriesOn) {
    const Teams teams = MakeTeams(12);
    BaseballGame game(teams.home, teams.visitors);
    RandomExtension::Seed(31);
    // Stops partway through. The game must still be unfinished at this point, as a further pitch
    // after the end throws.
    for (int i = 0; i < 40; ++i)
        game.PlayNextPitch();

    std::stringstream buffer;
    {
        // The inner scope destroys the archive before the buffer is read, since cereal guarantees
        // complete output only once an archive is gone.
        cereal::PortableBinaryOutputArchive out(buffer);
        out(game);
    }
    // Starts out empty, so whatever the comparisons below find in it came from the archive.
    BaseballGame loaded;
    {
        cereal::PortableBinaryInputArchive in(buffer);
        in(loaded);
    }
    EXPECT_EQ(Dump(loaded), Dump(game));
    EXPECT_EQ(loaded.currentBatter->Id, game.currentBatter->Id);
    EXPECT_EQ(loaded.currentInning, game.currentInning);

    // Both games draw from one shared random stream that is not part of the save. Each is
    // therefore played to its end from a fresh seed 77; taking turns would give them different
    // numbers.
    RandomExtension::Seed(77);
    while (!game.IsFinished)
        game.PlayNextPitch();
    RandomExtension::Seed(77);
    while (!loaded.IsFinished)
        loaded.PlayNextPitch();
    EXPECT_EQ(Dump(loaded), Dump(game));

    // Each batter's game score is the points of his own entries, whether the
    // game wrote them all or half of them came back with the save.
    for (const BaseballGame* played : {&game, &loaded}) {
        for (const auto& [team, results] : {std::pair{played->HomeTeam, played->homeHitResults},
                                            std::pair{played->VisitorTeam, played->visitorHitResults}}) {
            const auto codes = BaseballGameHelper::GetMapPlayerAndHitResults(*results);
            for (const auto& batter : team->listBatters) {
                // A batter without any entry is missing from the map, and the scoring call then
                // receives a null pointer in place of his codes.
                const auto it = codes.find(batter->Id);
                const int points =
                    BaseballGameHelper::GetGameScoreForBatter(it == codes.end() ? nullptr : &it->second);
                // The stored game score does not go below zero: entries worth -2 points leave a 0.
                EXPECT_EQ(batter->LastGameScore(), std::max(points, 0)) << batter->Id;
            }
        }
    }
}

TEST(BaseballGame, TeamsThatCannotPlay) {
    const Teams shortOfBatters = MakeTeams(3);
    // Eight batters are one short of a lineup of nine.
    shortOfBatters.visitors->listBatters.resize(8);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_THROW((BaseballGame{shortOfBatters.home, shortOfBatters.visitors}), std::invalid_argument);
    const Teams withoutStarter = MakeTeams(3);
    // Marking every pitcher as a reliever leaves the home team without a starter, although its
    // list is still full.
    for (auto& pitcher : withoutStarter.home->listPitchers)
        pitcher->IsSetAsReliever = true;
    EXPECT_THROW((BaseballGame{withoutStarter.home, withoutStarter.visitors}), std::invalid_argument);
    EXPECT_THROW((BaseballGame{nullptr, withoutStarter.visitors}), std::invalid_argument);

    const Teams ready = MakeTeams(3);
    auto game = PlayGame(ready, 1);
    // Ready teams can play, but asking for one more pitch after the end is an error in the caller,
    // hence logic_error and not invalid_argument.
    EXPECT_THROW(game->PlayNextPitch(), std::logic_error);
}

} // namespace
} // namespace xb
