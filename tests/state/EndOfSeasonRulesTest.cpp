// The end of a season as its screens read it: the place and stars of the
// coach team, the text that tells its season, the firing of a losing
// challenge-mode coach, the cup count of a champion and the leaderboard score.
#include "sports/baseball/EndOfSeasonRules.h"

#include "model/SportsTeamStats.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballSeasonConfig.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// Four clubs of one conference; club i won 60 - 5i of its 100 games.
std::shared_ptr<BaseballSeason> League() {
    // The season gets its config and is started before a team joins. AddNewTeam has to leave a
    // stats entry for the team, because the entry is looked up and written to right after it.
    auto season = std::make_shared<BaseballSeason>();
    season->SetConfig(std::make_shared<BaseballSeasonConfig>());
    season->StartSeason();
    for (int i = 0; i < 4; ++i) {
        auto team = std::make_shared<BaseballTeam>("City" + std::to_string(i), "Owls", "#224466");
        team->Id = "t" + std::to_string(i);
        season->AddNewTeam(team);
        const auto stats = season->GetTeamStatsById(team->Id);
        // The records run from 60-40 for t0 down to 45-55 for t3, so the teams' order is also
        // their standing.
        stats->Wins = 60 - 5 * i;
        stats->Loses = 100 - stats->Wins;
    }
    return season;
}

TEST(EndOfSeasonRules, PlaceStarsAndTextFollowThePlayoffsFirst) {
    // Each row is a team's way through the season. In the playoffs the round reached decides:
    // champion 1st with 3 stars, finalist 2nd with 2, anyone else 3rd with 1, so t1 is third
    // although its 55 wins are the second best. Without playoffs the standing counts: t2 is third
    // with 1 star, t3 fourth with none. The first text argument is the share of games won, and the
    // second, present for playoff teams, drops from 1.5 to 0 for a champion in hard mode.
    const struct {
        const char* team;
        bool inPlayoffs, inFinal, champion, hard;
        int place, stars;
        std::string key;
        std::vector<std::string> args;
    } cases[] = {
        {"t3", true, true, true, false, 1, 3, "end_season_label_cup", {"0.450", "1.5"}},
        {"t3", true, true, true, true, 1, 3, "end_season_label_cup", {"0.450", "0"}},
        // A losing finalist is second whatever its conference standing.
        {"t3", true, true, false, false, 2, 2, "end_season_label_playoffs", {"0.450", "0.5"}},
        {"t1", true, false, false, false, 3, 1, "end_season_label_playoffs", {"0.550", "0.5"}},
        {"t2", false, false, false, false, 3, 1, "end_season_label_no_playoffs", {"0.500"}},
        {"t3", false, false, false, false, 4, 0, "end_season_label_no_playoffs", {"0.450"}},
    };
    for (const auto& c : cases) {
        auto season = League();
        season->SeasonConfig->IsHardMode = c.hard;
        if (c.inPlayoffs) season->ListPlayoffsTeamIds = {"t0", c.team};
        if (c.inFinal) season->ListPlayoffsFinaleTeamIds = {"t0", c.team};
        // When the tested team is not the champion, t0 holds the cup, also in the rows where the
        // tested team missed the playoffs.
        season->PlayoffsChampionTeamId = c.champion ? c.team : "t0";
        const auto summary = EndOfSeasonRules::Summarize(*season, c.team);
        EXPECT_EQ(summary.place, c.place) << c.team;
        EXPECT_EQ(summary.stars, c.stars) << c.team;
        EXPECT_EQ(summary.rankingKey, c.key) << c.team;
        EXPECT_EQ(summary.rankingArgs, c.args) << c.team;
        // Even t3 with 45 wins in 100 games keeps its coach, since these cases do not turn
        // challenge mode on.
        EXPECT_FALSE(summary.isFired);
    }
}

TEST(EndOfSeasonRules, TheModesNameTheirOwnTexts) {
    auto season = League();
    season->ListPlayoffsTeamIds = {"t0", "t1"};
    season->PlayoffsChampionTeamId = "t0";
    season->SeasonConfig->IsDynamicDifficultyOn = true;
    EXPECT_EQ(EndOfSeasonRules::Summarize(*season, "t0").rankingKey, "end_season_label_cup_dynamic");
    EXPECT_EQ(EndOfSeasonRules::Summarize(*season, "t1").rankingKey, "end_season_label_playoffs_dynamic");
    // The dynamic difficulty is still on here, so this also checks that the college text goes
    // before the dynamic one.
    season->SeasonConfig->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::College;
    EXPECT_EQ(EndOfSeasonRules::Summarize(*season, "t0").rankingKey, "end_season_label_cup_college");
    EXPECT_EQ(EndOfSeasonRules::LeaderboardSuffix(*season), "_college");
    EXPECT_THROW(EndOfSeasonRules::Summarize(*season, "nobody"), std::invalid_argument);
}

TEST(EndOfSeasonRules, AChallengeCoachBelowHalfOfHisGamesIsFired) {
    // The limit lies between 49 and 50 wins of 100: exactly half is enough to stay.
    for (const auto& [wins, fired] : {std::pair{49, true}, std::pair{50, false}}) {
        auto season = League();
        season->SeasonConfig->IsChallengeMode = true;
        const auto stats = season->GetTeamStatsById("t1");
        stats->Wins = wins;
        stats->Loses = 100 - wins;
        const auto summary = EndOfSeasonRules::Summarize(*season, "t1");
        EXPECT_EQ(summary.isFired, fired) << wins;
        // Being fired replaces the text that would otherwise tell of the season without playoffs.
        EXPECT_EQ(summary.rankingKey, fired ? "end_season_fired" : "end_season_label_no_playoffs") << wins;
    }
}

TEST(EndOfSeasonRules, CupsLeaderboardSuffixesAndTheScenariosLastSeason) {
    BaseballTeam champion("Boise", "Owls", "#224466");
    // The cup just won is counted on top of the listed titles, so an empty list gives 1.
    EXPECT_EQ(EndOfSeasonRules::CupTitles(champion), 1);
    // Two cups and one other title are listed; the other title does not count, and 2 + 1 gives 3.
    champion.ListTeamTitles = {SportsTeam::AWARD_BASEBALL_CUP_CHAMPION, 3,
                               SportsTeam::AWARD_BASEBALL_CUP_CHAMPION};
    EXPECT_EQ(EndOfSeasonRules::CupTitles(champion), 3);
    // From the fourth cup on the texts cover ranges: 4 and 9 share one, and 10 already takes the
    // next.
    const std::pair<int, const char*> keys[] = {
        {1, "end_season_victory_first"},  {2, "end_season_victory_second"}, {3, "end_season_victory_third"},
        {4, "end_season_victory_fourth"}, {9, "end_season_victory_fourth"}, {10, "end_season_victory_dozen"}};
    for (const auto& [cups, key] : keys)
        EXPECT_EQ(EndOfSeasonRules::VictoryKey(cups), key) << cups;
    // The score is capped at 1500, and a lower one passes unchanged.
    EXPECT_EQ(EndOfSeasonRules::LeaderboardScore(1600), 1500);
    EXPECT_EQ(EndOfSeasonRules::LeaderboardScore(900), 900);

    auto season = League();
    EXPECT_FALSE(EndOfSeasonRules::IsScenarioOver(*season, 40)) << "no limit";
    season->SeasonConfig->IsTimeLimited = true;
    season->SeasonConfig->MaxSeasons = 3;
    // The limit is reached when the count equals MaxSeasons, so with 3 seasons the scenario goes
    // on at 2 and is over at 3.
    EXPECT_FALSE(EndOfSeasonRules::IsScenarioOver(*season, 2));
    EXPECT_TRUE(EndOfSeasonRules::IsScenarioOver(*season, 3));
    season->SeasonConfig->IsTimeLimited = false;
    EXPECT_EQ(EndOfSeasonRules::LeaderboardSuffix(*season), "");
    season->SeasonConfig->IsHardMode = true;
    EXPECT_EQ(EndOfSeasonRules::LeaderboardSuffix(*season), "_hard");
    // Hard mode stays on, so this checks that the extreme suffix wins over the hard one.
    season->SeasonConfig->IsExtremeMode = true;
    EXPECT_EQ(EndOfSeasonRules::LeaderboardSuffix(*season), "_extreme");
}

} // namespace
} // namespace xb
