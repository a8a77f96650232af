// The developer menu's jumps stop before the season's limit, the best club
// is the first with the most wins, and the grant reaches the user's club.
#include "state/DevMenuRules.h"

#include "model/PlayerProfile.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballSeasonConfig.h"
#include "sports/baseball/BaseballTeam.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// Clubs are named City0, City1 and so on in listing order; League(0) gives a configured season
// without clubs for the empty case.
std::shared_ptr<BaseballSeason> League(int teams) {
    auto season = std::make_shared<BaseballSeason>();
    season->SetConfig(std::make_shared<BaseballSeasonConfig>());
    for (int i = 0; i < teams; ++i)
        season->AddNewTeam(std::make_shared<BaseballTeam>("City" + std::to_string(i), "Club", "#1f4e79"));
    return season;
}

TEST(DevMenuRules, AJumpStopsTheDayBeforeTheLimitOfItsPhase) {
    struct Case {
        bool preseason;
        int currentDay;
        int asked;
        int played;
    };
    // The last day a jump may reach is the limit minus one: from day 75 of 82, ten asked gives 81
    // - 75 = 6, and from day 81 nothing is left. The pre-season has its own limit, so day 3 gets
    // only 4 days, up to day 7. A negative jump comes back unchanged.
    const Case cases[] = {
        {false, 0, 10, 10},  {false, 70, 10, 10}, {false, 75, 10, 6},  {false, 81, 10, 0},
        {false, 20, 82, 61}, {true, 3, 10, 4},    {false, 30, -4, -4},
    };
    const auto season = League(2);
    // The regular-season numbers above hold only for 82 days, so a changed default stops the test
    // here.
    ASSERT_EQ(season->DaysInSeason(), 82);
    for (const Case& c : cases) {
        season->IsPreseason = c.preseason;
        season->CurrentDay = c.currentDay;
        EXPECT_EQ(DevMenuRules::DaysToPlay(*season, c.asked), c.played)
            << "day " << c.currentDay << (c.preseason ? " of the pre-season" : "") << ", " << c.asked
            << " asked";
    }
}

TEST(DevMenuRules, TheBestClubIsTheFirstListedWithTheMostWins) {
    const auto season = League(4);
    EXPECT_EQ(DevMenuRules::BestTeamId(*season), season->ListTeams[0]->Id) << "no wins yet: the first";
    // Rows 1 and 3 tie at 12 wins, and the earlier row must be chosen.
    season->ListTeamsStats[1]->Wins = 12;
    season->ListTeamsStats[3]->Wins = 12;
    season->ListTeamsStats[2]->Wins = 9;
    EXPECT_EQ(DevMenuRules::BestTeamId(*season), season->ListTeamsStats[1]->TeamId);
    EXPECT_EQ(DevMenuRules::BestTeamId(*League(0)), "");
}

TEST(DevMenuRules, TheGrantGoesToTheProfilesClubOnly) {
    const auto season = League(2);
    auto& user = *season->ListTeams[1];
    // The club may start with points, so the grant is checked as a difference.
    const int before = user.TrainingPoints();
    EXPECT_TRUE(DevMenuRules::GrantTrainingPoints(*season, PlayerProfile(user.Id)));
    EXPECT_EQ(user.TrainingPoints(), before + DevMenuRules::TRAINING_POINTS_GRANT);
    EXPECT_FALSE(DevMenuRules::GrantTrainingPoints(*season, PlayerProfile("no-such-club")));
}

} // namespace
} // namespace xb
