// One packaged league kept for decades through the hub's own steps, saved
// every day: the rosters keep the game's limits, the league neither empties
// nor swells, ages and ratings hold, the save folder grows only by the
// history kept of each season, and the memory does not creep up. Long: it
// plays only when XB_LONG_CAREER_SEASONS says how many seasons (CI runs fifty
// under the "long" label).

#include "sports/baseball/BaseballGameConsts.h"
#include "sports/baseball/BaseballRosterLimits.h"
#include "support/LongCareer.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>

namespace xb {
namespace {

// Each season keeps its statistics history, and the slot's backup keeps a copy.
constexpr int FILES_PER_SEASON = 4;
// Records a career writes the first time it reaches a feature (souvenirs, the
// storyline's state), whichever season that is.
constexpr int FIRST_TIME_RECORDS = 6;
constexpr std::uintmax_t BYTES_PER_SEASON = 768 * 1024;
// What those first records weigh (the front office's pool, the favourite's
// goals, the epic tiers), written once.
constexpr std::uintmax_t FIRST_TIME_BYTES = 128 * 1024;
// The season's calendar in the slot, and the last one with its playoffs in the
// backup, playoffs shorter than a regular season.
constexpr int CALENDARS_KEPT = 3;

int SeasonsAsked() {
    const char* seasons = std::getenv("XB_LONG_CAREER_SEASONS");
    return seasons ? std::atoi(seasons) : 0;
}

// Draftees on farm contracts are prospects outside the roster's count; the
// batters and the pitchers each keep their own maximum.
void ExpectRostersWithinLimits(const BaseballSeason& season) {
    for (const auto& team : season.ListTeams) {
        SCOPED_TRACE(team->City);
        EXPECT_GE(static_cast<int>(team->listBatters.size()), BaseballGameConsts::MIN_BATTERS_COUNT);
        EXPECT_GE(static_cast<int>(team->ListStarters().size()), BaseballGameConsts::MIN_STARTERS_COUNT);
        EXPECT_GE(static_cast<int>(team->ListRelievers().size()), BaseballGameConsts::MIN_RELIEVERS_COUNT);
        EXPECT_LE(BaseballRosterLimits::OnRoster(team->listBatters), BaseballGameConsts::MAX_BATTERS_COUNT);
        EXPECT_LE(BaseballRosterLimits::OnRoster(team->listPitchers), BaseballGameConsts::MAX_PITCHERS_COUNT);
    }
}

// Every home game of the season settled in its ballpark, the computer's
// ballparks built, six awards a season, one university champion a year with
// the leagues kept at ten, and the change of season cleared the ballparks.
void ExpectBallparksOfSeason(const test::LongCareer::Ballparks& ballparks, int seasons) {
    EXPECT_GT(ballparks.gamesPlayed, 0);
    EXPECT_EQ(ballparks.homeGamesSettled, ballparks.gamesPlayed);
    EXPECT_EQ(ballparks.stadiumsWithoutGames, 0);
    EXPECT_GT(ballparks.computerShops, 0);
    EXPECT_EQ(ballparks.awards, 6 * seasons);
    EXPECT_EQ(ballparks.universityTitles, seasons);
    EXPECT_EQ(ballparks.firstLeagueUniversities, 10);
    EXPECT_TRUE(ballparks.isSeasonCleared);
}

// Against the league after its second season: a new league is generated
// fuller than the seasons then keep it, and its first season change writes
// the records a career keeps from then on.
void ExpectShapeOfSecondSeason(const test::LongCareer::Figures& figures, const test::LongCareer::Figures& first) {
    EXPECT_GE(figures.leaguePlayers, first.leaguePlayers * 9 / 10);
    EXPECT_LE(figures.leaguePlayers, first.leaguePlayers * 11 / 10);
    // The pool swings with each winter's market, but never dries up or swells.
    EXPECT_GE(figures.freeAgents, 10);
    EXPECT_LE(figures.freeAgents, first.freeAgents * 3);
    EXPECT_NEAR(figures.meanAge, first.meanAge, 1.5);
    EXPECT_NEAR(figures.meanRating, first.meanRating, 3.0);
    const int seasonsSince = figures.season - first.season;
    // The backup's copy of the last season's calendar grows and shrinks with
    // the length of its playoffs, so the game days are held to the calendars
    // the slot keeps, and the other records to the history of each season.
    EXPECT_LE(figures.files - figures.gameDayFiles,
              first.files - first.gameDayFiles + FILES_PER_SEASON * seasonsSince + FIRST_TIME_RECORDS);
    EXPECT_LE(figures.gameDayFiles, CALENDARS_KEPT * figures.calendarDays);
    EXPECT_LE(figures.folderBytes, first.folderBytes + BYTES_PER_SEASON * seasonsSince + FIRST_TIME_BYTES);
}

TEST(LongCareer, OneLeagueKeepsItsShapeForDecades) {
    const int seasons = SeasonsAsked();
    if (seasons <= 0) GTEST_SKIP() << "set XB_LONG_CAREER_SEASONS to play a long career";
    test::LongCareer career(test::AssetsDir(), "xb21-long-career", 1021);
    test::LongCareer::Figures first;
    long settledPeakKb = 0;
    std::cout << "season players free-agents mean-age mean-rating files folder-KB resident-KB peak-KB\n";
    career.AtSeasonEnd = [&career] {
        SCOPED_TRACE("at the season's end");
        ExpectRostersWithinLimits(*career.season);
    };
    for (int year = 1; year <= seasons; ++year) {
        SCOPED_TRACE("season " + std::to_string(year));
        career.PlaySeason();
        ExpectRostersWithinLimits(*career.season);
        ExpectBallparksOfSeason(career.LastBallparks(), year);
        const auto figures = career.Measure();
        std::cout << figures.season << ' ' << figures.leaguePlayers << ' ' << figures.freeAgents << ' '
                  << figures.meanAge << ' ' << figures.meanRating << ' ' << figures.files << ' '
                  << figures.folderBytes / 1024 << ' ' << figures.residentKb << ' ' << figures.peakResidentKb
                  << std::endl;
        if (year == 2) first = figures;
        if (year >= 2) ExpectShapeOfSecondSeason(figures, first);
        // The caches fill over the first seasons; after that only the
        // history read back for the screens may add a little to the peak.
        if (year == 10) settledPeakKb = figures.peakResidentKb;
        if (settledPeakKb > 0) {
            EXPECT_LE(figures.peakResidentKb, settledPeakKb * 13 / 10);
        }
    }
}

} // namespace
} // namespace xb
