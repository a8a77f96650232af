/*
 * Checks what a season answers about its league as a whole: finding players and teams, standings
 * and season scores, training, the hall of fame and the teams offered for a career. Most tests
 * build a small league, set just the figures in question and compare the answer. Teams and their
 * statistics are separate lists in the same order, so an index into one is used for the other.
 * Several answers depend on list order, which the expectations therefore spell out.
 */
#include "baseball/SeasonFixtures.h"
#include "sports/baseball/BaseballPlayerProgression.h"

#include <algorithm>

namespace xb::test {
namespace {

class BaseballSeasonLeagueTest : public SeasonStoreTest {};

// Each of the three teams has 3 batters and 2 pitchers, so 9 batters and 15 players in all. The
// free agent and the hall member can be found by id but are not part of these lists.
TEST_F(BaseballSeasonLeagueTest, PlayersAreFoundInTeamsThePoolAndTheHall) {
    auto season = MakeLeague(3);
    const auto& second = season->ListTeams[1];
    const auto pitcher = second->listPitchers[1];
    auto freeAgent = std::make_shared<BaseballBatter>();
    season->freeAgentsTeam->listBatters.push_back(freeAgent);
    auto legend = std::make_shared<BaseballPitcher>();
    season->AddPlayerToHallOfFame(second->Id, legend);

    EXPECT_EQ(season->GetPlayerById(pitcher->Id), pitcher);
    EXPECT_EQ(season->GetPlayerTeamById(pitcher->Id), second);
    EXPECT_EQ(season->GetPlayerById(freeAgent->Id), freeAgent);
    EXPECT_EQ(season->GetPlayerTeamById(freeAgent->Id), season->freeAgentsTeam);
    EXPECT_EQ(season->GetPlayerById(legend->Id), legend);
    // A hall of fame member has no team, even though he was entered under the second team's id.
    EXPECT_FALSE(season->GetPlayerTeamById(legend->Id));
    EXPECT_FALSE(season->GetPlayerById("nobody"));

    EXPECT_EQ(season->GetTeamById(second->Id), second);
    EXPECT_EQ(season->GetTeamStatsById(second->Id)->TeamId, second->Id);
    // The free agents' team can be reached through one of its players, as above, but not by its id
    // as a league team.
    EXPECT_FALSE(season->GetBaseballTeamById(season->freeAgentsTeam->Id));
    EXPECT_EQ(season->AllListBatters().size(), 9u);
    EXPECT_EQ(season->GetAllListPlayers().size(), 15u);
    // The list runs team by team, batters before pitchers: positions 0 to 2 are the first team's
    // batters, so 3 is its first pitcher.
    EXPECT_EQ(season->GetAllListPlayers()[3], season->ListTeams[0]->listPitchers[0]);
}

TEST_F(BaseballSeasonLeagueTest, TeamsAddedLaterJoinTheNextCalendar) {
    auto season = MakeLeague(2, 0, 0);
    // Asking for the ids before the addition matters: a list kept from this first call would still
    // hold two teams afterwards. The new team must also get its own statistics entry.
    ASSERT_EQ(season->GetListTeamIds().size(), 2u);
    season->AddNewTeam(MakeLeagueTeam("Late", 0, 0));
    EXPECT_EQ(season->GetListTeamIds().size(), 3u);
    EXPECT_EQ(season->ListTeamsStats.size(), 3u);
    EXPECT_THROW(season->AddNewTeam(nullptr), std::invalid_argument);
}

// The win shares are .500, .800 and .500. The second team leads, and the 5-5 and 1-1 teams tie, so
// they keep the season's order although their numbers of games differ.
TEST_F(BaseballSeasonLeagueTest, StandingsSortByWinShareKeepingTies) {
    auto season = MakeLeague(3, 0, 0);
    season->ListTeamsStats[0]->Wins = 5;
    season->ListTeamsStats[0]->Loses = 5;
    season->ListTeamsStats[1]->Wins = 8;
    season->ListTeamsStats[1]->Loses = 2;
    season->ListTeamsStats[2]->Wins = 1;
    season->ListTeamsStats[2]->Loses = 1;
    const auto sorted = season->SortedListTeamStats();
    EXPECT_EQ(sorted[0], season->ListTeamsStats[1]);
    EXPECT_EQ(sorted[1], season->ListTeamsStats[0]);
    EXPECT_EQ(sorted[2], season->ListTeamsStats[2]);
}

TEST_F(BaseballSeasonLeagueTest, SeasonScoreRewardsWinsAndPlayoffRounds) {
    auto season = MakeLeague(2, 0, 0);
    const auto champion = season->ListTeams[0]->Id;
    const auto other = season->ListTeams[1]->Id;
    season->GetTeamStatsById(champion)->Wins = 90;
    season->GetTeamStatsById(other)->Wins = 70;
    // The champion is entered at each stage, the other team only among the playoff teams. The lead
    // of 375 points (1125 against 750) thus combines 20 more wins with the finale and the title.
    // An unknown id scores 0.
    season->ListPlayoffsTeamIds = {champion, other};
    season->ListPlayoffsFinaleTeamIds = {champion};
    season->PlayoffsChampionTeamId = champion;
    EXPECT_EQ(season->GetSeasonScore(champion), 1125);
    EXPECT_EQ(season->GetSeasonScore(other), 750);
    EXPECT_EQ(season->GetSeasonScore("nobody"), 0);
}

// Training one of the user's batters sets off training in the other teams. Each starts with 5000
// points, so a lower balance reveals a team that trained.
TEST_F(BaseballSeasonLeagueTest, TrainingLetsEveryOtherTeamTrainItsBestBatter) {
    auto season = MakeLeague(30, 3, 0);
    for (const auto& team : season->ListTeams)
        team->SetTrainingPoints(5000);
    auto& user = *season->ListTeams[0];
    auto& maxedOut = *season->ListTeams[1];
    // With a bonus of 5 on each batter this team has nobody left to train, so it must keep its
    // points.
    for (const auto& batter : maxedOut.listBatters)
        batter->TrainingBonus = 5;
    auto& third = *season->ListTeams[2];
    third.listBatters[0]->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    // A bonus of 4 still allows one more step, so this batter remains a candidate, as does the
    // rookie.
    third.listBatters[2]->TrainingBonus = 4;
    // The batter rated best among those still below a bonus of 5 trains.
    const auto best =
        *std::max_element(third.listBatters.begin(), third.listBatters.end(), [](auto& a, auto& b) {
            return (a->TrainingBonus < 5 ? a->GetPlayerRating() : -1) <
                   (b->TrainingBonus < 5 ? b->GetPlayerRating() : -1);
        });
    // The bonus and the price below are both read before training, which changes them.
    const int bestBonus = best->TrainingBonus;

    auto& trained = *user.listBatters[0];
    const int price = trained.GetNextTrainingLevelPrice();
    season->TrainPlayer(trained, user);

    EXPECT_EQ(user.TrainingPoints(), 5000 - price);
    EXPECT_EQ(trained.TrainingBonus, 1);
    EXPECT_EQ(maxedOut.TrainingPoints(), 5000);
    EXPECT_EQ(best->TrainingBonus, bestBonus + 1);
    int teamsThatTrained = 0;
    for (const auto& team : season->ListTeams)
        if (team.get() != &user && team->TrainingPoints() < 5000) ++teamsThatTrained;
    // Of the 30 teams the user's is not counted and the one without a candidate does not train,
    // which leaves 28.
    EXPECT_EQ(teamsThatTrained, 28);
}

TEST_F(BaseballSeasonLeagueTest, TypedTrainingPaysTheTracksPrice) {
    auto season = MakeLeague(2, 1, 0);
    auto& team = *season->ListTeams[0];
    team.SetTrainingPoints(100);
    auto& batter = *team.listBatters[0];
    batter.DefenseRating = 45;
    // The price is taken first because one training lifts the defense from 45 to 55. The balance
    // expected afterwards is floored at 0.
    const int price = BaseballPlayerProgression::GetDefenseTrainingPrice(batter);
    season->TrainPlayer(batter, team, BaseballPlayer::TrainingType::Defense);
    EXPECT_EQ(team.TrainingPoints(), std::max(0, 100 - price));
    EXPECT_TRUE(batter.HasTrainedDefense);
    EXPECT_EQ(batter.DefenseRating, 55);
}

// In the lists of titles 5 stands for an all-star title and 7 for a position of the year. One
// all-star title is required in any case: two MVP titles do not help without it, not even for a
// legend. With it, one further mark is enough, such as five all-star titles in total, where four
// fall short. MVP titles count only under the code of the player's own kind, so a batter's MVP
// code does nothing for a pitcher.
TEST_F(BaseballSeasonLeagueTest, HallOfFameNeedsAnAllStarAndOneGreatCareerMark) {
    using B = BaseballBatter;
    using P = BaseballPitcher;
    struct Case {
        const char* name;
        bool isPitcher;
        std::vector<int> titles;
        int age;
        bool isLegendary;
        bool worthy;
    };
    const std::vector<Case> cases = {
        {"no all-star title", false, {B::BATTER_TITLE_MVP, B::BATTER_TITLE_MVP}, 33, true, false},
        {"five all-star titles", false, {5, 5, 5, 5, 5}, 25, false, true},
        {"four all-star titles", true, {5, 5, 5, 5}, 25, false, false},
        {"two pitcher MVPs", true, {5, P::PITCHER_TITLE_MVP, P::PITCHER_TITLE_MVP}, 25, false, true},
        {"batter MVP titles on a pitcher",
         true,
         {5, B::BATTER_TITLE_MVP, B::BATTER_TITLE_MVP},
         25,
         false,
         false},
        {"five positions of the year", false, {5, 7, 7, 7, 7, 7}, 25, false, true},
        {"a legend", false, {5}, 25, true, true},
    };
    auto season = MakeLeague(1, 0, 0);
    for (const Case& c : cases) {
        std::shared_ptr<BaseballPlayer> player;
        if (c.isPitcher) {
            auto pitcher = std::make_shared<P>();
            pitcher->IsStarter = false;
            player = pitcher;
        } else {
            player = std::make_shared<B>();
        }
        // The level is the same in all cases, so a refusal can only come from the titles or the
        // legend mark.
        player->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
        player->ListTitles = c.titles;
        player->Age = c.age;
        // A unique id is what marks a player as a legend.
        if (c.isLegendary) player->UniqueId = "legend-7";
        EXPECT_EQ(season->IsPlayerWorthyOfTheHall(*player), c.worthy) << c.name;
    }
    // Six all-star titles would be plenty, but the player's level is elite rather than all-star,
    // and that alone keeps him out.
    auto elite = std::make_shared<B>();
    elite->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ELITE;
    elite->ListTitles = {5, 5, 5, 5, 5, 5};
    EXPECT_FALSE(season->IsPlayerWorthyOfTheHall(*elite));
}

// The career queries accept any type with the members they read, so a bare struct will do. Reading
// another member in a query would stop this test from compiling.
struct Profile {
    std::string TeamId;
    int CoachReputation = 0;
};

struct FranchisePlayer {
    int average = 0;
    int GetAverageRating() const { return average; }
};

// Teams win 10 to 5 of their 10 games, so the shares run from 1.0 down to .5. The coach's offers
// fit three neighbouring teams counted from the weakest, with his own taken out: a reputation of
// -4 gives 5, 4, 3; a reputation of 1 skips the weakest and gives 4, 3, 2, less his own team 4;
// and 50 stops at the top three, 2, 1, 0, less his own team 0.
TEST_F(BaseballSeasonLeagueTest, CareerChoicesStartFromTheWeakestTeams) {
    auto season = MakeLeague(6, 0, 0);
    // Win shares fall from team 0 (best) to team 5 (weakest).
    for (int i = 0; i < 6; ++i) {
        season->ListTeamsStats[i]->Wins = 10 - i;
        season->ListTeamsStats[i]->Loses = i;
    }
    const auto id = [&](int i) { return season->ListTeams[i]->Id; };
    // Comparing ids in a vector checks the order too, and a failure prints the ids instead of
    // pointers. The coach's teams come weakest first, the player's better team first.
    const auto ids = [](const std::vector<std::shared_ptr<BaseballTeam>>& teams) {
        std::vector<std::string> result;
        for (const auto& team : teams)
            result.push_back(team->Id);
        return result;
    };

    EXPECT_EQ(ids(season->GetListAvailableTeamsForCoachCareer(Profile{id(0), -4})),
              (std::vector<std::string>{id(5), id(4), id(3)}));
    EXPECT_EQ(ids(season->GetListAvailableTeamsForCoachCareer(Profile{id(4), 1})),
              (std::vector<std::string>{id(3), id(2)}));
    EXPECT_EQ(ids(season->GetListAvailableTeamsForCoachCareer(Profile{id(0), 50})),
              (std::vector<std::string>{id(2), id(1)}));
    EXPECT_EQ(ids(season->GetListAvailableTeamsForFranchisePlayer(Profile{id(5), 0}, FranchisePlayer{9})),
              (std::vector<std::string>{id(3), id(4)}));
    EXPECT_EQ(ids(season->GetListAvailableTeamsForFranchisePlayer(Profile{id(0), 0}, FranchisePlayer{1})),
              (std::vector<std::string>{id(4), id(5)}));
}

} // namespace
} // namespace xb::test
