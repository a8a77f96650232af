// The football season's calendar rules, lookups, hall of fame and training.

#include "sports/football/FootballSeason.h"

#include "sports/FootballTestPlayers.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using P = FootballPlayer;

// Builds a club of quarterbacks whose ids are the club id and a running index: Team("busy", {80,
// 90}) holds busy0 rated 80 and busy1 rated 90. An empty list gives an empty roster.
std::shared_ptr<FootballTeam> Team(const std::string& id, std::initializer_list<int> ratings) {
    auto team = std::make_shared<FootballTeam>(id, id, "#123456");
    team->Id = id;
    int n = 0;
    for (const int rating : ratings)
        team->ListPlayers.push_back(test::RatedAt(P::POSITION_QUATERBACK, rating, id + std::to_string(n++)));
    return team;
}

// Trades are open on day 7 and closed from day 8. In the offseason the offseason day decides
// instead, closed on 3 and open on 4.
TEST(FootballSeasonTest, TheCalendarClosesTheSeasonAndTheTrades) {
    FootballSeason season;
    struct Case {
        int seasonType;
        int day;
        bool finished;
        bool complete;
    };
    // With season type 0 the day decides: 17 is not complete and 18 is. With type 1 only the
    // finished playoffs count, so day 19 is still open while day 2 is complete.
    for (const Case& c : {Case{0, 17, false, false}, Case{0, 18, false, true}, Case{1, 19, false, false},
                          Case{1, 2, true, true}}) {
        season.seasonType = c.seasonType;
        season.CurrentDay = c.day;
        season.arePlayoffsFinished = c.finished;
        EXPECT_EQ(season.IsSeasonComplete(), c.complete) << c.seasonType << " " << c.day;
    }
    season.CurrentDay = 7;
    EXPECT_TRUE(season.AreTradesOpen());
    season.CurrentDay = 8;
    EXPECT_FALSE(season.AreTradesOpen());
    // A day on which the regular calendar would not yet have closed the trades, so the refusal
    // below can only come from the offseason.
    season.CurrentDay = 0;
    season.IsOffseason = true;
    season.OffseasonDay = 3;
    EXPECT_FALSE(season.AreTradesOpen());
    season.OffseasonDay = 4;
    EXPECT_TRUE(season.AreTradesOpen());
    EXPECT_EQ(season.DraftDay(), 10);
    EXPECT_EQ(season.DraftRoundsNumber(), 4);
}

// The score adds up by stages. A club listed only among the playoff teams scores 50, so the other
// 775 of the champion's 825 come from its 12 wins, the finale and the title. The second id has no
// team or record in the season and still gets a score.
TEST(FootballSeasonTest, AChampionScoresItsWinsAndEveryRound) {
    FootballSeason season;
    season.AddNewTeam(Team("champ", {}));
    season.getTeamStatsById("champ")->Wins = 12;
    season.ListPlayoffsTeamIds = {"champ", "other"};
    season.ListPlayoffsFinaleTeamIds = {"champ"};
    season.PlayoffsChampionTeamId = "champ";
    EXPECT_EQ(season.GetSeasonScore("champ"), 825);
    EXPECT_EQ(season.GetSeasonScore("other"), 50);
}

// The free agents' team is not one of the season's teams. A free agent is therefore found as a
// player, but the lookup of his team comes back empty.
TEST(FootballSeasonTest, PlayersAreFoundOnTeamsThenFreeAgentsThenTheHall) {
    FootballSeason season;
    season.AddNewTeam(Team("club", {70}));
    season.FreeAgentsTeam = Team("pool", {60});
    const auto legend = test::RatedAt(P::POSITION_KICKER, 90, "legend");
    season.MapHallOfFame["club"] = {legend};
    EXPECT_EQ(season.GetPlayerById("club0"), season.ListTeams.front()->ListPlayers.front());
    EXPECT_EQ(season.GetPlayerById("pool0"), season.FreeAgentsTeam->ListPlayers.front());
    EXPECT_EQ(season.GetPlayerById("legend"), legend);
    EXPECT_FALSE(season.GetPlayerById("nobody"));
    EXPECT_EQ(season.getPlayerTeamById("club0"), season.ListTeams.front());
    EXPECT_FALSE(season.getPlayerTeamById("pool0"));

    // A rating of 95 alone is not enough for the hall. Two MVP titles are, and after they are
    // cleared, so is the all-star level together with 76 initial games.
    auto player = test::RatedAt(P::POSITION_QUATERBACK, 95, "star");
    EXPECT_FALSE(season.IsPlayerWorthyOfTheHall(*player));
    player->ListTitles = {P::TITLE_PLAYER_MVP, P::TITLE_PLAYER_MVP};
    EXPECT_TRUE(season.IsPlayerWorthyOfTheHall(*player));
    player->ListTitles.clear();
    player->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    player->InitialGames = 76;
    EXPECT_TRUE(season.IsPlayerWorthyOfTheHall(*player));
}

// A training bonus of 5 marks a player who cannot be trained further. On busy the better player
// has it, so the one rated 80 is trained instead; on done nobody is left and nothing changes.
TEST(FootballSeasonTest, TrainingAlsoTrainsEachOtherTeamsBestTrainablePlayer) {
    FootballSeason season;
    season.AddNewTeam(Team("user", {70}));
    season.AddNewTeam(Team("busy", {80, 90}));
    season.AddNewTeam(Team("done", {85}));
    season.ListTeams[1]->ListPlayers[1]->TrainingBonus = 5;
    season.ListTeams[2]->ListPlayers[0]->TrainingBonus = 5;
    season.ListTeams[0]->SetTrainingPoints(1000);
    // The second club has no points and its player is trained all the same, so only the user's
    // club pays.
    season.ListTeams[1]->SetTrainingPoints(0);

    season.TrainPlayer(*season.ListTeams[0]->ListPlayers[0], *season.ListTeams[0]);
    EXPECT_EQ(season.ListTeams[0]->ListPlayers[0]->TrainingBonus, 1);
    EXPECT_LT(season.ListTeams[0]->TrainingPoints(), 1000);
    EXPECT_EQ(season.ListTeams[1]->ListPlayers[0]->TrainingBonus, 1);
    EXPECT_EQ(season.ListTeams[1]->TrainingPoints(), 0);
    EXPECT_EQ(season.ListTeams[2]->ListPlayers[0]->TrainingBonus, 5);
}

// Club t0 has 0 wins and t5 has 5, always out of 5 games, so the number in an id is also its wins.
TEST(FootballSeasonTest, TheCareerModesAreOfferedTeamsByTheirRecords) {
    FootballSeason season;
    for (int i = 0; i < 6; ++i) {
        season.AddNewTeam(Team("t" + std::to_string(i), {}));
        season.ListTeamsStats.back()->Wins = i;
        season.ListTeamsStats.back()->Loses = 5 - i;
    }
    // The season's methods accept these local types, so the members declared here are all they
    // need from a profile and a player.
    struct Profile {
        int CoachReputation;
        std::string TeamId;
    };
    struct FranchisePlayer {
        int GetAverageRating() const { return rating; }
        int rating;
    };
    const auto ids = [](const std::vector<std::shared_ptr<FootballTeam>>& teams) {
        std::vector<std::string> result;
        for (const auto& team : teams)
            result.push_back(team->Id);
        return result;
    };
    // The coach's own club t2 is left out, and a reputation of 1 brings its neighbours t1 and t3.
    // A reputation of 10 brings the three best records.
    EXPECT_EQ(ids(season.GetListAvailableTeamsForCoachCareer(Profile{1, "t2"})),
              (std::vector<std::string>{"t1", "t3"}));
    EXPECT_EQ(ids(season.GetListAvailableTeamsForCoachCareer(Profile{10, "none"})),
              (std::vector<std::string>{"t3", "t4", "t5"}));
    // The order matters here: t2 with two wins comes before t1 with one. The player's own club t0
    // is not offered.
    EXPECT_EQ(ids(season.GetListAvailableTeamsForFranchisePlayer(Profile{0, "t0"}, FranchisePlayer{9})),
              (std::vector<std::string>{"t2", "t1"}));
}

} // namespace
} // namespace xb
