/*
 * Feeds hand-written inning lists to the box-score functions and checks the lines, game scores and
 * notable players they derive, then tests the stored game record itself. The lists map an inning
 * number to its entries in playing order, and a PITCHING entry marks who is on the mound from that
 * point on. That order decides which pitcher gets an out, hit or run, so moving an entry changes
 * the expected figures. The record tests cover winner and loser, lookups by team and inning,
 * copying, and a round trip through serialization.
 */
#include "GameFixtures.h"
#include "sports/baseball/BaseballGameHelper.h"
#include "sports/baseball/BaseballGameScore.h"
#include "support/CerealRoundTrip.h"
#include "support/GameEntries.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xb {
namespace {

using test::CaughtStealing;
using test::Hit;
using test::RunnerOut;

// Nine innings the starter "sp" pitches to three batters each, six of them
// struck out: no hit, no walk, no run.
GameHitsByInning PerfectNine() {
    GameHitsByInning results;
    for (int inning = 1; inning <= 9; ++inning) {
        // The first batter strikes out in innings 1 to 6, which gives the six strikeouts. All
        // other batters make plain outs, for 27 outs in total.
        const int k = inning <= 6 ? GameHit::STRIKEOUT : GameHit::OUT;
        results[inning] = {Hit("sp", GameHit::PITCHING), Hit("a", k), Hit("b", GameHit::OUT),
                           Hit("c", GameHit::OUT)};
    }
    return results;
}

TEST(BaseballGameResults, BatterLine) {
    const auto batter = test::MakeBatter("Okafor", test::AverageHitter(), "LF");
    // The lists refer to players by id, so the generated id is replaced with the one used in the
    // entries.
    batter->Id = "b";
    GameHitsByInning results;
    results[1] = {Hit("sp", GameHit::PITCHING), Hit("b", GameHit::OUT), Hit("x", GameHit::OUT)};
    results[3] = {Hit("sp", GameHit::PITCHING), Hit("b", GameHit::HOMERUN), Hit("b", GameHit::RBI),
                  Hit("b", GameHit::RUN)};
    results[5] = {Hit("sp", GameHit::PITCHING), Hit("b", GameHit::WALK), Hit("b", GameHit::STEAL),
                  CaughtStealing("b", GameHit::STEAL), CaughtStealing("b", GameHit::OUT)};
    // He bats twice in this inning: he singles, is thrown out on the bases, and later makes an out
    // at the plate. Only the single and the last out are at-bats.
    results[7] = {Hit("sp", GameHit::PITCHING), Hit("b", GameHit::SINGLE), RunnerOut("b"),
                  Hit("b", GameHit::OUT)};

    const BaseballGameStats line = BaseballGameHelper::GetBoxscoreStatsForBatter(*batter, results);
    // Outs at the plate in the first and seventh; caught stealing and thrown out
    // on the bases are not at-bats.
    EXPECT_EQ(line.AtBat, 4);
    // The home run and the single. With the two outs at the plate they make up the four at-bats.
    EXPECT_EQ(line.Hits, 2);
    EXPECT_EQ(line.Hr, 1);
    EXPECT_EQ(line.Runs, 1);
    EXPECT_EQ(line.Rbis, 1);
    EXPECT_EQ(line.Walks, 1);
    // The fifth inning holds two STEAL entries, but the one flagged as caught does not count.
    EXPECT_EQ(line.Steals, 1);
    EXPECT_EQ(line.Strikeouts, 0);
    // The placeholders are filled in the order at-bats, hits, runs, home runs, walks.
    EXPECT_EQ(BaseballGameHelper::GetGameStatsForBatter("{0}-{1}, {2} R, {3} HR, {4} BB", *batter, results),
              "4-2, 1 R, 1 HR, 1 BB");
}

TEST(BaseballGameResults, BatterGameScores) {
    // A home run and a walk in four plate appearances: 40 - 2 - 2 + 6 + 3 + 2.
    const std::vector<int> codes = {GameHit::OUT, GameHit::OUT, GameHit::HOMERUN,
                                    GameHit::RBI, GameHit::RUN, GameHit::WALK};
    EXPECT_EQ(BaseballGameHelper::GetGameScoreForBatter(&codes), 47);
    // Without any codes the score stays at its starting value of 40.
    EXPECT_EQ(BaseballGameHelper::GetGameScoreForBatter(nullptr), 40);
    const std::vector<int> rough = {GameHit::STRIKEOUT, GameHit::STRIKEOUT, GameHit::STEAL, GameHit::ERROR};
    EXPECT_EQ(BaseballGameHelper::GetGameScoreForBatter(&rough), 36);

    EXPECT_EQ(BaseballGameStats(4, 2, 1, 1, 1, 2, 1, 1).GetBatterGamescore(), 40 + 8 + 4 - 8 + 2 + 2 + 3 - 3);
    // 7⅓ innings, 6 hits, 2 runs, 1 walk, 5 strikeouts: 50 + 22 + 5 + 6 - 12 - 8 - 1.
    const BaseballGameStats pitcher(22 / 3.0, 6, 2, 1, 5);
    EXPECT_EQ(pitcher.GetPitcherGamescore(), 62);
    // Twenty-two outs are seven full innings and one out; the digit after the point counts outs,
    // not tenths.
    EXPECT_EQ(pitcher.Innings, "7.1");
    // By the weights above, three hits, three runs and a walk would still leave 50 - 6 - 12 - 1 =
    // 31. The 0 therefore comes from having pitched no innings, not from cutting off a negative
    // sum.
    EXPECT_EQ(BaseballGameStats(0.0, 3, 3, 1, 0).GetPitcherGamescore(), 0);
}

TEST(BaseballGameResults, StarterGameScoreAndNoHitter) {
    const GameHitsByInning perfect = PerfectNine();
    EXPECT_EQ(BaseballGameHelper::GetGameScoreForStarter(perfect), 93);

    // For each case, extra is appended to the given inning of the perfect game. The completeGames
    // figure also serves as the expected number of shutouts, since no case lets in a run.
    struct Case {
        const char* name;
        int inning;
        std::vector<GameHit> extra;
        bool noHitter;
        bool perfectGame;
        int completeGames;
    };
    const Case cases[] = {
        {"perfect", 9, {}, true, true, 1},
        {"a walk", 4, {Hit("d", GameHit::WALK)}, true, false, 1},
        {"an error", 4, {Hit("d", GameHit::ERROR)}, true, true, 1},
        {"a single", 2, {Hit("d", GameHit::SINGLE)}, false, false, 1},
        {"relieved in the sixth",
         6,
         {Hit("rp", GameHit::PITCHING), Hit("d", GameHit::SINGLE)},
         false,
         false,
         0},
        {"into extra innings", 10, {}, false, false, 0},
    };
    for (const Case& c : cases) {
        // Works on a copy, so one case does not affect the next.
        GameHitsByInning results = perfect;
        // The perfect game has no tenth inning, so that case creates one opened by the starter.
        // The reference points into the map, so the insert below changes results directly.
        auto& list = c.inning == 10 ? (results[10] = {Hit("sp", GameHit::PITCHING)}) : results[c.inning];
        list.insert(list.end(), c.extra.begin(), c.extra.end());
        // Once relieved, the starter must not reappear, so the later innings are opened by the
        // reliever as well.
        if (c.inning == 6) {
            for (int later = 7; later <= 9; ++later)
                results[later][0] = Hit("rp", GameHit::PITCHING);
        }
        // A new pitcher for each case, because the check adds to his season totals and a shared
        // one would carry counts over.
        auto pitcher = test::MakePitcher("Starter", test::AveragePitcher());
        const auto [noHitter, perfectGame] =
            BaseballGameHelper::IsNoHitterOrPerfectGame(results, *pitcher, true);
        EXPECT_EQ(noHitter, c.noHitter) << c.name;
        EXPECT_EQ(perfectGame, c.perfectGame) << c.name;
        EXPECT_EQ(pitcher->SeasonCompleteGames, c.completeGames) << c.name;
        EXPECT_EQ(pitcher->SeasonShutouts, c.completeGames) << c.name;
    }

    // Relieved in the sixth: his score stops at the reliever's entry.
    GameHitsByInning relieved = perfect;
    // The single and the run come before the reliever's entry and count against the starter. The
    // strikeout of b comes after it and does not count for him.
    relieved[6] = {Hit("sp", GameHit::PITCHING), Hit("a", GameHit::SINGLE), Hit("a", GameHit::RUN),
                   Hit("rp", GameHit::PITCHING), Hit("b", GameHit::STRIKEOUT)};
    for (int later = 7; later <= 9; ++later)
        relieved[later][0] = Hit("rp", GameHit::PITCHING);
    EXPECT_EQ(BaseballGameHelper::GetGameScoreForStarter(relieved), 50 + 12 + 10 + 5 - 2 - 4);

    // Without a first inning there is no starter to find: the score is 0, both flags are false and
    // the season totals stay as they were.
    GameHitsByInning withoutFirst = perfect;
    withoutFirst.erase(1);
    auto pitcher = test::MakePitcher("Starter", test::AveragePitcher());
    EXPECT_EQ(BaseballGameHelper::GetGameScoreForStarter(withoutFirst), 0);
    EXPECT_EQ(BaseballGameHelper::IsNoHitterOrPerfectGame(withoutFirst, *pitcher, true),
              std::make_pair(false, false));
    EXPECT_EQ(pitcher->SeasonCompleteGames, 0);
}

TEST(BaseballGameResults, PitcherLineCountsWhileHeIsOnTheMound) {
    const auto starter = test::MakePitcher("Starter", test::AveragePitcher());
    const auto reliever = test::MakePitcher("Reliever", test::AveragePitcher());
    starter->Id = "sp";
    reliever->Id = "rp";
    GameHitsByInning results;
    results[1] = {Hit("sp", GameHit::PITCHING), Hit("a", GameHit::STRIKEOUT), Hit("b", GameHit::WALK),
                  Hit("c", GameHit::OUT), Hit("d", GameHit::OUT)};
    // The reliever comes in with one out and gets the last two of the inning.
    results[2] = {Hit("sp", GameHit::PITCHING), Hit("e", GameHit::DOUBLE),
                  Hit("f", GameHit::OUT),       Hit("rp", GameHit::PITCHING),
                  Hit("g", GameHit::SINGLE),    Hit("g", GameHit::RBI),
                  Hit("e", GameHit::RUN),       RunnerOut("g"),
                  Hit("h", GameHit::STRIKEOUT)};
    results[3] = {Hit("rp", GameHit::PITCHING), Hit("a", GameHit::OUT), Hit("b", GameHit::OUT),
                  Hit("c", GameHit::OUT)};

    const BaseballGameStats first = BaseballGameHelper::GetGameStatsForPitcher(*starter, results);
    // Three outs in the first inning and one in the second before the reliever's entry make four
    // outs.
    EXPECT_DOUBLE_EQ(first.InningsAsNumber, 4 / 3.0);
    EXPECT_EQ(first.Hits, 1);
    EXPECT_EQ(first.Walks, 1);
    EXPECT_EQ(first.Strikeouts, 1);
    // The runner e doubled off the starter but scores after the change, so the run goes to the
    // pitcher on the mound at that moment, the reliever.
    EXPECT_EQ(first.Runs, 0);
    // The reliever gets the runner thrown out and the strikeout in the second, then three outs in
    // the third: five outs, written 1.2.
    EXPECT_EQ(
        BaseballGameHelper::GetGameStatsForPitcher("{0} IP {1} H {2} R {3} BB {4} K", *reliever, results),
        "1.2 IP 1 H 1 R 0 BB 1 K");
}

TEST(BaseballGameResults, NotableBatter) {
    GameHitsByInning results;
    // The double is worth two points to a, and the single one point to b.
    results[1] = {Hit("sp", GameHit::PITCHING), Hit("a", GameHit::DOUBLE), Hit("b", GameHit::SINGLE),
                  Hit("c", GameHit::OUT)};
    // A second single brings b level on two points; the strikeout does not change that.
    results[2] = {Hit("sp", GameHit::PITCHING), Hit("b", GameHit::SINGLE), Hit("b", GameHit::STRIKEOUT)};
    // a and b both have two points: a scored first.
    EXPECT_EQ(BaseballGameHelper::GetNotableBatter(results), "a");
    // The run lifts b past a, so the tie rule no longer decides.
    results[3] = {Hit("sp", GameHit::PITCHING), Hit("b", GameHit::RUN)};
    EXPECT_EQ(BaseballGameHelper::GetNotableBatter(results), "b");
    // A walk earns no points, and with nobody on the board there is no notable batter.
    EXPECT_EQ(
        BaseballGameHelper::GetNotableBatter({{1, {Hit("sp", GameHit::PITCHING), Hit("a", GameHit::WALK)}}}),
        std::nullopt);
}

TEST(BaseballGameResults, NotablePlayersOfTheWinningTeam) {
    test::TeamPlan plan;
    plan.id = "WIN";
    const auto team = test::MakeTeam(plan);
    const std::string slugger = team->listBatters[3]->Id;
    const std::string starter = team->listPitchers[0]->Id;
    const std::string reliever = team->listPitchers[6]->Id;
    GameHitsByInning facingWinner;
    // The pitcher called "stranger" is not on the team and has to be passed over, although his
    // entry comes first.
    facingWinner[1] = {GameHit("stranger", GameHit::PITCHING), GameHit(starter, GameHit::PITCHING),
                       GameHit("x", GameHit::STRIKEOUT), GameHit("y", GameHit::SINGLE),
                       GameHit("z", GameHit::OUT)};
    facingWinner[2] = {GameHit(starter, GameHit::PITCHING), GameHit("x", GameHit::OUT),
                       GameHit(reliever, GameHit::PITCHING), GameHit("y", GameHit::WALK)};
    const auto [pitcher, pitcherLine] = BaseballGameHelper::FindNotablePitcher(*team, facingWinner);
    ASSERT_EQ(pitcher, team->listPitchers[0]);
    // Two outs in the first inning and one in the second before the reliever comes in. The walk
    // after that is not part of this line.
    EXPECT_DOUBLE_EQ(pitcherLine.InningsAsNumber, 1.0);
    EXPECT_EQ(pitcherLine.Hits, 1);
    EXPECT_EQ(pitcherLine.Strikeouts, 1);
    EXPECT_EQ(pitcherLine.Walks, 0);

    GameHitsByInning winnerBatting;
    winnerBatting[4] = {GameHit("opp", GameHit::PITCHING), GameHit(slugger, GameHit::HOMERUN),
                        GameHit(slugger, GameHit::RBI), GameHit(slugger, GameHit::RUN)};
    const auto [batter, batterLine] = BaseballGameHelper::FindNotableBatter(*team, winnerBatting);
    ASSERT_EQ(batter, team->listBatters[3]);
    EXPECT_EQ(batterLine.Hr, 1);
    EXPECT_EQ(batterLine.Rbis, 1);
    // With no entries at all the player returned is null, so a caller has to check before using
    // him.
    EXPECT_EQ(BaseballGameHelper::FindNotableBatter(*team, {}).first, nullptr);
}

TEST(BaseballGameResults, CodesByPlayer) {
    const auto codes = BaseballGameHelper::GetMapPlayerAndHitResults(PerfectNine());
    // Pitchers are in the map as well, with one PITCHING code for each inning they open.
    EXPECT_EQ(codes.at("sp"), std::vector<int>(9, GameHit::PITCHING));
    EXPECT_EQ(codes.at("a").size(), 9u);
    // A player's codes keep the order of play: a strikeout in the first inning at the front, the
    // plain out of the ninth at the back.
    EXPECT_EQ(codes.at("a").front(), GameHit::STRIKEOUT);
    EXPECT_EQ(codes.at("a").back(), GameHit::OUT);
}

TEST(BaseballGameScoreRecord, WinnerLoserAndInnings) {
    BaseballGameScore score;
    score.homeTeamId = "HOM";
    score.visitorTeamId = "VIS";
    // A new record stands at 0-0 and counts as not played; the scores set below are enough to
    // change that.
    EXPECT_FALSE(score.HasBeenPlayed());
    // A tied record names the visitors as winner and the home team as loser.
    EXPECT_EQ(score.GetWinnerTeamId(), "VIS");
    EXPECT_EQ(score.GetLoserTeamId(), "HOM");
    score.homeTeamScore = 5;
    score.visitorTeamScore = 3;
    EXPECT_TRUE(score.HasBeenPlayed());
    EXPECT_EQ(score.GetWinnerTeamId(), "HOM");
    EXPECT_EQ(score.WinnerScore(), 5);
    EXPECT_EQ(score.LoserScore(), 3);

    (*score.HomeHitResults)[2] = {Hit("p", GameHit::PITCHING), Hit("a", GameHit::RUN),
                                  Hit("b", GameHit::RUN)};
    // Runs are counted from the RUN entries of the inning, not from the stored score, which is 5
    // here. The second argument chooses the home team's list.
    EXPECT_EQ(score.GetRunsScoredInInning(2, true), 2);
    EXPECT_EQ(score.GetRunsScoredInInning(2, false), 0);
    // An inning that was never entered gives 0 instead of failing.
    EXPECT_EQ(score.GetRunsScoredInInning(7, true), 0);
    // Comparing addresses shows that the record's own list is returned, not a copy.
    EXPECT_EQ(&score.GetHitResultsForTeam("HOM"), score.HomeHitResults.get());
    // A team's pitching is found in the list of the opponent's batting, so the home team's
    // pitchers appear among the visitors' results.
    EXPECT_EQ(&score.GetPitchingResultsForTeam("HOM"), score.VisitorHitResults.get());

    BaseballGameScore other;
    other.homeTeamId = "X";
    // Takes over the id and the inning lists but leaves the receiver's own homeTeamId alone.
    other.copy(score);
    EXPECT_EQ(other.id, score.id);
    EXPECT_EQ(other.homeTeamId, "X");
    EXPECT_EQ(other.GetRunsScoredInInning(2, true), 2);
}

TEST(BaseballGameScoreRecord, SurvivesASave) {
    BaseballGameScore score;
    score.homeTeamId = "HOM";
    score.visitorTeamId = "VIS";
    score.homeTeamScore = 4;
    score.inningsCount = 9;
    score.summary = "Completed";
    GameHit error("a-fielder-whose-id-is-much-longer-than-any-generated-one", GameHit::ERROR);
    error.SetErrorName("Varga");
    (*score.VisitorHitResults)[1] = {Hit("p", GameHit::PITCHING), error, CaughtStealing("r", GameHit::OUT)};
    const BaseballGameScore copy = test::RoundTrip(score);
    EXPECT_EQ(copy.id, score.id);
    EXPECT_EQ(copy.homeTeamId, "HOM");
    EXPECT_EQ(copy.homeTeamScore, 4);
    EXPECT_EQ(copy.inningsCount, 9);
    EXPECT_EQ(copy.summary, "Completed");
    const auto& list = copy.VisitorHitResults->at(1);
    // Stops here if entries were lost, since the checks below index into the list.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].hitterId(), error.hitterId());
    EXPECT_EQ(list[1].errorName(), "Varga");
    EXPECT_TRUE(list[2].IsCaughtStealing);
    // Being caught stealing also sets the general runner-out flag, and both have to come back.
    EXPECT_TRUE(list[2].IsRunnerOut);
    // The home list was never filled and must return as an empty map, not as a null pointer.
    EXPECT_TRUE(copy.HomeHitResults->empty());
}

} // namespace
} // namespace xb
