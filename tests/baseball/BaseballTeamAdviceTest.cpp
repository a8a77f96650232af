/*
 * Checks how BaseballTeamAdvice grades a team's areas and which area it advises on. MakeTeam works
 * backwards from wanted averages to whole hits, doubles and runs, so a test can place a team
 * exactly on a limit. The grades run from 0, sound, to 2, weak, and are also tested through the
 * eyes of coaches of different skill. Platoon advice is tested separately, on batters who share a
 * side with the opposing pitcher.
 */
#include "sports/baseball/BaseballTeamAdvice.h"

#include "baseball/StatsFixtures.h"

#include <gtest/gtest.h>

namespace xb::test {
namespace {

using Advice = BaseballTeamAdvice;

// A team of nine batters and two pitchers with exactly these figures: every
// batter has that career average and that season OPS over 100 at-bats.
struct TeamFigures {
    double careerAverage;
    double startersEra;
    double relieversEra;
    double lineupOps;
};

// Adds a half and truncates, which is right for non-negative values only. A plain cast would lose
// a unit where a product falls just short: 0.29 * 100 is stored slightly below 29 and would become
// 28.
int Round(double value) {
    return static_cast<int>(value + 0.5);
}

BaseballTeam& MakeTeam(StatsLeague& league, const TeamFigures& figures) {
    // OPS = (2 hits + doubles) / 100 without walks.
    const int hits = Round(figures.lineupOps * 100) / 2;
    // Makes up the odd hundredth that two equal halves cannot: .75 gives 37 hits and 1 double, so
    // .37 on base plus .38 slugging.
    const int doubles = Round(figures.lineupOps * 100) - 2 * hits;
    for (int i = 0; i < 9; ++i) {
        const auto batter = league.AddBatter(0);
        SetHitting(*batter, 100, hits);
        batter->seasonDoubleHits = doubles;
        batter->initialAtBat = 1000;
        // The career average includes the season's 100 at-bats, hence 1100. For .280 and 37 season
        // hits this is 308 - 37 = 271.
        batter->initialHits = Round(figures.careerAverage * 1100) - hits;
    }
    // Over 900 innings the ERA is runs / 100, so 3.19 becomes exactly 319 runs.
    SetPitching(*league.AddPitcher(0, true), 900, Round(figures.startersEra * 100));
    SetPitching(*league.AddPitcher(0, false), 900, Round(figures.relieversEra * 100));
    return league.Team(0);
}

TEST(BaseballTeamAdvice, TheWeakestAreaWinsAndTiesGoToTheEarlierOne) {
    struct Case {
        const char* what;
        TeamFigures figures;
        int advice;
        // Differs from advice in one row: with no weakness found, the flag turns the fallback from
        // batting average into coaching.
        int coachedAdvice;
    };
    const Case cases[] = {
        {"every area to watch", {0.26, 3.5, 3.5, 0.75}, Advice::ADVICE_TYPE_AVG, Advice::ADVICE_TYPE_AVG},
        {"a weak bullpen", {0.28, 4.0, 5.0, 0.75}, Advice::ADVICE_TYPE_BULLPEN, Advice::ADVICE_TYPE_BULLPEN},
        {"weak starters", {0.28, 4.8, 3.0, 0.8}, Advice::ADVICE_TYPE_ERA, Advice::ADVICE_TYPE_ERA},
        {"weak power", {0.28, 3.0, 3.0, 0.65}, Advice::ADVICE_TYPE_OPS, Advice::ADVICE_TYPE_OPS},
        {"no weakness", {0.28, 3.0, 3.0, 0.8}, Advice::ADVICE_TYPE_AVG, Advice::ADVICE_TYPE_COACHING},
        {"a poor career average", {0.24, 5.0, 5.0, 0.65}, Advice::ADVICE_TYPE_AVG, Advice::ADVICE_TYPE_AVG},
    };
    for (const auto& c : cases) {
        StatsLeague league(1);
        const BaseballTeam& team = MakeTeam(league, c.figures);
        EXPECT_EQ(Advice::GetAdviceType(team, false), c.advice) << c.what;
        EXPECT_EQ(Advice::GetAdviceType(team, true), c.coachedAdvice) << c.what;
    }
}

TEST(BaseballTeamAdvice, AShortRosterIsWeakAtTheBatAndInTheField) {
    StatsLeague league(1);
    for (int i = 0; i < 8; ++i) {
        const auto batter = league.AddBatter(0);
        batter->initialAtBat = 1000;
        batter->initialHits = 300;
        batter->DefenseRating = 90;
    }
    const BaseballTeam& team = league.Team(0);
    EXPECT_EQ(Advice::GetAdviceType(team, true), Advice::ADVICE_TYPE_AVG);
    // Eight batters hitting .300 with a defense of 90 are still graded weak, so good figures do
    // not make up for the empty ninth place.
    EXPECT_EQ(Advice::GetBattingTeamLevel(team, 100, true), Advice::LEVEL_WEAK);
    EXPECT_EQ(Advice::GetDefenseTeamLevel(team, 100, true), Advice::LEVEL_WEAK);
    // Nobody has pitched: an ERA of 0 is sound.
    EXPECT_EQ(Advice::GetPitchingTeamLevel(team, 100, true), Advice::LEVEL_SOUND);
    EXPECT_EQ(Advice::GetBullpenTeamLevel(team, 100, true), Advice::LEVEL_SOUND);
}

TEST(BaseballTeamAdvice, ACoachBelowTheTopTiltsWhatHeSees) {
    struct Case {
        const char* what;
        // Skill 99 gives the plain result. At 60 a positive coach sees all three areas at 1, which
        // lowers batting and defense from 2 but raises pitching from 0.
        int skill;
        bool isPositive;
        int batting;
        int pitching;
        int defense;
    };
    // Career average .240, starters' ERA 3.0, defense 45.
    const Case cases[] = {
        {"plain view", 100, true, 2, 0, 2},    {"no tilt at 99", 99, false, 2, 0, 2},
        {"positive at 60", 60, true, 1, 1, 1}, {"negative at 60", 60, false, 2, 0, 2},
        {"negative at 0", 0, false, 2, 0, 2},
    };
    for (const auto& c : cases) {
        StatsLeague league(1);
        BaseballTeam& team = MakeTeam(league, {0.24, 3.0, 3.0, 0.8});
        for (const auto& batter : team.listBatters) {
            batter->DefenseRating = 45;
            batter->currentPosition = batter->preferedPosition;
        }
        EXPECT_EQ(Advice::GetBattingTeamLevel(team, c.skill, c.isPositive), c.batting) << c.what;
        EXPECT_EQ(Advice::GetPitchingTeamLevel(team, c.skill, c.isPositive), c.pitching) << c.what;
        EXPECT_EQ(Advice::GetDefenseTeamLevel(team, c.skill, c.isPositive), c.defense) << c.what;
    }
}

TEST(BaseballTeamAdvice, LevelBands) {
    struct Case {
        TeamFigures figures;
        int ops;
        int bullpen;
    };
    // The rows sit on both sides of each limit, one hundredth apart. OPS is sound from .78 and
    // weak below .70; the bullpen is sound below 3.20 and weak from 4.60.
    const Case cases[] = {
        {{0.3, 3.0, 3.19, 0.78}, 0, 0},
        {{0.3, 3.0, 3.2, 0.77}, 1, 1},
        {{0.3, 3.0, 4.59, 0.7}, 1, 1},
        {{0.3, 3.0, 4.6, 0.69}, 2, 2},
    };
    for (const auto& c : cases) {
        StatsLeague league(1);
        const BaseballTeam& team = MakeTeam(league, c.figures);
        EXPECT_EQ(Advice::GetOpsTeamLevel(team, 100, true), c.ops) << c.figures.lineupOps;
        EXPECT_EQ(Advice::GetBullpenTeamLevel(team, 100, true), c.bullpen) << c.figures.relieversEra;
    }
}

TEST(BaseballTeamAdvice, PlatoonAdviceNeedsSevenSameSidedBatters) {
    for (const int sameSide : {6, 7}) {
        StatsLeague league(1);
        for (int i = 0; i < 10; ++i) {
            const auto batter = league.AddBatter(0);
            batter->hand = i < sameSide ? BaseballPlayer::HAND_LEFT : BaseballPlayer::HAND_RIGHT;
        }
        // A switch hitter on the tenth spot is not in the lineup; one inside it does not count.
        league.Team(0).listBatters[9]->hand = BaseballPlayer::HAND_LEFT;
        // In the run with 6, counting either this switch hitter or the tenth batter would reach 7
        // and give level 2 by mistake. The expected 0 shows that both are left out.
        const auto switchHitter = league.Team(0).listBatters[8];
        switchHitter->hand = BaseballPlayer::HAND_LEFT;
        switchHitter->IsSwitchHitter = true;
        BaseballPitcher lefty;
        lefty.hand = BaseballPlayer::HAND_LEFT;
        EXPECT_EQ(Advice::GetPlatoonAdviceLevel(league.Team(0), &lefty), sameSide == 7 ? 2 : 0) << sameSide;
        EXPECT_EQ(Advice::GetPlatoonAdviceLevel(league.Team(0), nullptr), 0);
    }
}

} // namespace
} // namespace xb::test
