/*
 * Checks the text rows that show a player's season, career and past seasons. Players are built
 * with known figures, turned into a row, and the row's strings and counts are compared with values
 * worked out by hand. Career rows add the season to the initial figures, while a past season is
 * read from its own history record. Figures a row does not fill are left unset, which the tests
 * check as false.
 */
#include "sports/baseball/PlayerStatLines.h"

#include "BaseballFixtures.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using test::MakeBatter;
using test::MakePitcher;
using test::SeasonLine;

TEST(PlayerStatLinesTest, ABattersStealsReadMadeOverAttemptsThisSeasonAndATruncatedCareerRate) {
    // The career rate is cut, not rounded: 5 / 7 is 71.4 and reads 71%. The 29 / 100 case reads
    // 28% because 0.29 * 100 falls just below 29 in floating point. No attempts must read 0% and
    // not fail on the division.
    const struct {
        int made;
        int attempts;
        const char* career;
    } cases[] = {{5, 7, "71%"}, {29, 100, "28%"}, {0, 0, "0%"}};
    for (const auto& c : cases) {
        auto batter = MakeBatter("Runner");
        test::SetSeason(*batter,
                        SeasonLine{.atBats = 40, .hits = 12, .steals = c.made, .stealAttempts = c.attempts});
        const auto season = PlayerStatLines::BatterSeason(*batter, 0.2);
        EXPECT_EQ(season.Steals, std::to_string(c.made) + "/" + std::to_string(c.attempts));
        EXPECT_EQ(PlayerStatLines::BatterCareer(*batter).Steals, c.career) << c.made << "/" << c.attempts;
    }
}

TEST(PlayerStatLinesTest, ABattersRowsReadCountsPlainAndRatesInTheirDecimals) {
    auto batter = MakeBatter("Slugger");
    // The hits are a single, a double and a home run, so slugging is (1 + 2 + 4) / 10 = 0.700.
    // On-base is (3 + 2) / (10 + 2) = 0.417, and OPS is the sum of both.
    test::SetSeason(*batter, SeasonLine{.atBats = 10, .hits = 3, .doubles = 1, .homeruns = 1, .walks = 2});
    test::SetCareer(*batter, SeasonLine{.atBats = 90, .hits = 27, .homeruns = 4, .walks = 8});
    batter->seasonRbi = 4;
    const auto season = PlayerStatLines::BatterSeason(*batter, 0.2);
    EXPECT_EQ(season.AtBats, "10");
    EXPECT_EQ(season.Average, "0.300");
    EXPECT_EQ(season.Obp, "0.417");
    EXPECT_EQ(season.Slugging, "0.700");
    EXPECT_EQ(season.Ops, "1.117");
    EXPECT_EQ(season.Rbi, "4");
    EXPECT_TRUE(season.RunsCreated && season.War);
    const auto career = PlayerStatLines::BatterCareer(*batter);
    // The career line holds what came before this season: 90 + 10 at-bats, 27 + 3 hits and 4 + 1
    // home runs.
    EXPECT_EQ(career.AtBats, "100");
    EXPECT_EQ(career.Average, "0.300");
    EXPECT_EQ(career.Homeruns, "5");
    EXPECT_FALSE(career.War) << "the career WAR is not filled";
}

TEST(PlayerStatLinesTest, AStarterShowsWinsAndAnyOtherPitcherSavesInBothRows) {
    auto starter = MakePitcher("Ace", true);
    starter->SeasonWins = 7;
    starter->SeasonLoses = 3;
    starter->InitialWins = 20;
    starter->InitialLoses = 10;
    // The digit after the point counts outs, not tenths, so 37 and a third innings read 37.1. The
    // ERA still uses the exact value: 12 * 9 / 37.333 = 2.893.
    starter->SeasonInningsPlayed = 37.0 + 1.0 / 3;
    starter->seasonRuns = 12;
    const auto season = PlayerStatLines::PitcherSeason(*starter, 4.5);
    EXPECT_FALSE(season.IsSaves);
    EXPECT_EQ(std::make_pair(season.FirstCount, season.SecondCount), std::make_pair(7, 3));
    EXPECT_EQ(season.Innings, "37.1");
    EXPECT_EQ(season.Era, "2.893");
    const auto career = PlayerStatLines::PitcherCareer(*starter);
    // Initial and season counts are added: 20 + 7 wins and 10 + 3 losses.
    EXPECT_EQ(std::make_pair(career.FirstCount, career.SecondCount), std::make_pair(27, 13));
    EXPECT_FALSE(career.War);

    auto closer = MakePitcher("Closer", false);
    closer->SeasonSaves = 12;
    closer->SeasonSavesAttempts = 15;
    closer->InitialSaves = 30;
    closer->InitialSavesAttempts = 34;
    closer->SeasonInningsPlayed = 12.0 + 2.0 / 3;
    EXPECT_TRUE(PlayerStatLines::PitcherSeason(*closer, 4.5).IsSaves);
    EXPECT_EQ(PlayerStatLines::PitcherSeason(*closer, 4.5).Innings, "12.2");
    const auto closerCareer = PlayerStatLines::PitcherCareer(*closer);
    EXPECT_TRUE(closerCareer.IsSaves);
    // For a reliever the pair is saves and attempts: 30 + 12 and 34 + 15.
    EXPECT_EQ(std::make_pair(closerCareer.FirstCount, closerCareer.SecondCount), std::make_pair(42, 49));
}

TEST(PlayerStatLinesTest, APastSeasonReadsTheRecordWithoutRunsCreated) {
    // One record carries both batting and pitching figures; the row function that is called
    // decides which are read.
    BaseballPlayerHistory history;
    history.SeasonAtBat = 200;
    history.SeasonHits = 60;
    history.SeasonStealMades = 5;
    history.SeasonStealAttempts = 7;
    history.SeasonWar = 2.46;
    const auto batter = PlayerStatLines::BatterHistory(history);
    EXPECT_EQ(batter.Average, "0.300");
    // A past season shows the truncated rate, as a career does, not made over attempts.
    EXPECT_EQ(batter.Steals, "71%");
    EXPECT_EQ(batter.War, "2.5");
    EXPECT_FALSE(batter.RunsCreated);

    history.SeasonSaves = 9;
    history.SeasonSaveAttempts = 11;
    history.SeasonWins = 2;
    // The stored fraction 0.6 is nearest to two thirds, so it reads as two outs.
    history.SeasonInnings = 40.6;
    // The flag picks the role: true reads saves and attempts, false reads wins from the same
    // record.
    const auto reliever = PlayerStatLines::PitcherHistory(history, true);
    EXPECT_TRUE(reliever.IsSaves);
    EXPECT_EQ(std::make_pair(reliever.FirstCount, reliever.SecondCount), std::make_pair(9, 11));
    EXPECT_EQ(reliever.Innings, "40.2");
    EXPECT_EQ(PlayerStatLines::PitcherHistory(history, false).FirstCount, 2);
}

} // namespace
} // namespace xb
