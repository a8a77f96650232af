// The hockey leader boards and the season's memory: who is eligible, the
// leaders with ties to league order, the teams by save percentage with the
// undefined ones last, the search, and the frozen season lines and history row.

#include "model/MinorTeam.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/hockey/HockeyMinorTeam.h"
#include "sports/hockey/HockeyPlayerHistory.h"
#include "sports/hockey/HockeySeasonHistory.h"
#include "sports/hockey/HockeySeasonStatsHistory.h"
#include "sports/hockey/HockeyStatsEngine.h"
#include "state/DataContainer.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace xb {
namespace {

// Positions 0 to 2 are the forwards, 3 is defence and 4 is the goalie. With the default of no
// games the player is eligible only before day ten.
std::shared_ptr<HockeyPlayer> PlayerAt(const std::string& name, int position, int games = 0) {
    auto player = std::make_shared<HockeyPlayer>();
    player->Name = name;
    player->PreferedPosition = position;
    player->SeasonGames = games;
    return player;
}

// Starts each test with a new season of three clubs without players; a test fills the rosters it
// needs. The order in which the clubs are added is the league order that decides ties.
class HockeyStatsTest : public ::testing::Test {
protected:
    HockeyStatsTest() {
        // The assets and the seed come before the clubs because the named club constructor draws
        // random values.
        Resources::SetRoot(test::AssetsDir());
        RandomExtension::Seed(116);
        for (const char* city : {"Northport", "Southport", "Eastport"})
            season.AddNewTeam(std::make_shared<HockeyTeam>(city, "Gulls", "#2A5C8F"));
    }
    HockeyTeam& Team(int index) { return *season.ListTeams[static_cast<std::size_t>(index)]; }

    HockeySeason season;
};

TEST_F(HockeyStatsTest, EligibilityAsksHalfTheDaysFromDayTenTruncated) {
    Team(0).SetListPlayers(
        {PlayerAt("Aldous", 0, 0), PlayerAt("Brevik", 1, 4), PlayerAt("Castellane", 2, 5)});
    const struct {
        int day;
        std::size_t eligible;
    } cases[] = {{9, 3}, {10, 1}, {11, 1}, {12, 0}};
    // The players have 0, 4 and 5 games. Day 9 asks nothing, so all three pass. Day 10 asks 10 / 2
    // = 5 and day 11 asks 11 / 2 = 5 after truncation, which leaves only Castellane. Day 12 asks
    // 6, which nobody has.
    for (const auto& each : cases) {
        season.CurrentDay = each.day;
        EXPECT_EQ(HockeyStatsEngine::GetEligiblePlayersForRankings(season, true).size(), each.eligible) << each.day;
        // With false the games are not looked at, so the count stays at three whatever the day.
        EXPECT_EQ(HockeyStatsEngine::GetEligiblePlayersForRankings(season, false).size(), 3u) << each.day;
    }
    // CurrentDay still holds 12 from the last case. With nobody eligible the leader is null, so a
    // caller has to check it.
    EXPECT_FALSE(HockeyStatsEngine::GetBestGoalsPlayer(season)) << "nobody eligible on day 12";
}

TEST_F(HockeyStatsTest, LeadersTieToLeagueOrderAndTheSaveLeaderIsAGoalie) {
    auto early = PlayerAt("Aldous", 0);
    auto later = PlayerAt("Brevik", 0);
    auto sameTeam = PlayerAt("Castellane", 1);
    // Three players share 12 goals. Aldous wins the tie as the first in the first club's list,
    // ahead of both his team mate and the player of the second club.
    early->SeasonGoals = later->SeasonGoals = sameTeam->SeasonGoals = 12;
    sameTeam->SeasonAssists = 9;
    auto goalie = PlayerAt("Dunmore", 4);
    goalie->SeasonShotsAgainst = 100;
    goalie->SeasonGoalsAgainst = 8;
    Team(0).SetListPlayers({early, sameTeam});
    Team(1).SetListPlayers({later, goalie});
    EXPECT_EQ(HockeyStatsEngine::GetBestGoalsPlayer(season), early);
    EXPECT_EQ(HockeyStatsEngine::GetBestAssistsPlayer(season), sameTeam);
    EXPECT_EQ(HockeyStatsEngine::GetBestSavesPercentagePlayer(season), goalie);
}

TEST_F(HockeyStatsTest, TeamsBySavesPutUndefinedAveragesLastInLeagueOrder) {
    auto rookie = PlayerAt("Aldous", 4);
    auto weak = PlayerAt("Brevik", 4);
    weak->careerShotsAgainst = 100;
    weak->careerGoalsAgainst = 15;
    auto strong = PlayerAt("Castellane", 4);
    strong->careerShotsAgainst = 100;
    strong->careerGoalsAgainst = 5;
    // One goalie who has faced no shot makes the whole club's average undefined, although the
    // other one in this club has a value of 0.95.
    Team(0).SetListPlayers({rookie, strong});
    Team(1).SetListPlayers({weak});
    Team(2).SetListPlayers({strong});
    EXPECT_FALSE(HockeyStatsEngine::GetAverageSavesPercentageInTeam(Team(0)));
    // (100 - 15) / 100 = 0.85, compared with a tolerance because the result is a floating point
    // quotient. The average is optional, so it may be dereferenced only when it is defined.
    EXPECT_NEAR(*HockeyStatsEngine::GetAverageSavesPercentageInTeam(Team(1)), 0.85, 1e-12);
    // The clubs have 0.95 at index 2, 0.85 at index 1 and no value at index 0, which gives the
    // order 2, 1, 0.
    const auto sorted = HockeyStatsEngine::GetSortedTeamsBySaves(season);
    EXPECT_EQ(sorted, (HockeyStatsEngine::TeamList{season.ListTeams[2], season.ListTeams[1], season.ListTeams[0]}));
    // A club without goalies has no average either, and its goalie advice gets the highest
    // importance.
    HockeyTeam empty;
    EXPECT_FALSE(HockeyStatsEngine::GetAverageSavesPercentageInTeam(empty));
    EXPECT_EQ(HockeyStatsEngine::GetGoalieTeamLevel(empty), HockeyStatsEngine::ADVICE_IMPORTANCE_HIGH);
}

TEST_F(HockeyStatsTest, GroupAveragesLeaveOutRatingsOfZeroAndTheSearchFilters) {
    const auto rated = [](double value) { return [value](const HockeyPlayer&) { return value; }; };
    const HockeyStatsEngine::PlayerList two = {PlayerAt("Aldous", 0), PlayerAt("Brevik", 0)};
    EXPECT_DOUBLE_EQ(HockeyStatsEngine::GetAverageOnListPlayers({}, rated(75)), 0);
    // The rating function gives 75 to the first player and 0 to the second. Counting the zero
    // would give 37.5; leaving it out of both the sum and the divisor gives 75.
    int call = 0;
    EXPECT_DOUBLE_EQ(HockeyStatsEngine::GetAverageOnListPlayers(
                         two, [&call](const HockeyPlayer&) { return call++ == 0 ? 75.0 : 0.0; }),
                     75);
    // Negative ratings do not show through either: the average is 0 and not -3.
    EXPECT_DOUBLE_EQ(HockeyStatsEngine::GetAverageOnListPlayers(two, rated(-3)), 0);

    auto veteran = PlayerAt("Holmquist", 2);
    veteran->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ELITE;
    Team(0).SetListPlayers({PlayerAt("Aldous", 0), veteran});
    Team(2).SetListPlayers({PlayerAt("Halvorsen", 3)});
    // A level of -1, no name and no predicates each mean that this filter is off, so the players
    // of all clubs come back.
    EXPECT_EQ(HockeyStatsEngine::GetFilteredListPlayers(season, -1, std::nullopt, false, nullptr).size(), 3u);
    // Player names are lowered before the comparison, so "hol" finds Holmquist but not Halvorsen.
    // The caller has to lower the query himself, as the next check shows.
    EXPECT_EQ(HockeyStatsEngine::GetFilteredListPlayers(season, -1, std::string("hol"), false, nullptr),
              HockeyStatsEngine::PlayerList{veteran});
    EXPECT_TRUE(HockeyStatsEngine::GetFilteredListPlayers(season, -1, std::string("Hol"), false, nullptr).empty())
        << "the query is not lowered";
    // A predicate receives the whole list and returns the list to go on with, so it can cut or
    // reorder as well as filter. This one calls front() and therefore needs a list that is not
    // empty.
    const std::vector<HockeyStatsEngine::Predicate> onlyFirst = {
        [](const HockeyStatsEngine::PlayerList& list) { return HockeyStatsEngine::PlayerList{list.front()}; }};
    EXPECT_EQ(HockeyStatsEngine::GetFilteredListPlayers(season, -1, std::nullopt, false, &onlyFirst).size(), 1u);
    EXPECT_EQ(HockeyStatsEngine::GetFilteredListPlayers(season, SportsPlayer::PLAYER_LEVEL_ELITE, std::nullopt,
                                                        false, nullptr),
              HockeyStatsEngine::PlayerList{veteran});
    // The flag switches the source from the clubs to the free agents' team; it does not add the
    // free agents to the others.
    const auto agents = HockeyStatsEngine::GetFilteredListPlayers(season, -1, std::nullopt, true, nullptr);
    EXPECT_EQ(agents.size(), season.GetFreeAgentsTeam()->ListPlayers.size());
}

TEST_F(HockeyStatsTest, SeasonLinesKeepEachRolesNumbersAndTheHistoryRowTakesTheLeaders) {
    auto skater = PlayerAt("Aldous", 1, 10);
    skater->SeasonGoals = 6;
    skater->SeasonAssists = 4;
    skater->SeasonBlocks = 3;
    auto goalie = PlayerAt("Brevik", 4, 10);
    goalie->SeasonShotsAgainst = 200;
    goalie->SeasonGoalsAgainst = 20;
    goalie->SeasonSavesAgainst = 180;
    Team(1).SetListPlayers({skater, goalie});

    // The line keeps only the numbers of the player's role: goalie fields stay zero for a skater,
    // and the offensive and defensive ones stay zero for a goalie. Points are 6 goals + 4 assists
    // = 10.
    const HockeyPlayerHistory skaterLine(*skater, "team");
    EXPECT_EQ(skaterLine.SeasonPoints(), 10);
    EXPECT_EQ(skaterLine.SeasonGps, 0);
    EXPECT_EQ(skaterLine.SeasonShotsAgainst, 0);
    EXPECT_EQ(skaterLine.GetSeasonShootingPercentage(), 0) << "no shot on goal";
    EXPECT_EQ(skaterLine.ToString(), "History for " + skater->Id + " playing for team in 10 games");
    const HockeyPlayerHistory goalieLine(*goalie, "team");
    EXPECT_EQ(goalieLine.SeasonOps, 0);
    EXPECT_EQ(goalieLine.SeasonDps, 0);
    EXPECT_EQ(goalieLine.SeasonSavesAgainst, 180);
    // 180 saves out of 200 shots against gives 0.9.
    EXPECT_DOUBLE_EQ(goalieLine.GetSeasonSavingPercentage(), 0.9);

    // The row finds the MVP's name and club through this Id. The club is the one whose roster
    // holds him, at index 1, and not the club at index 0 passed to the row.
    season.MvpPlayerId = skater->Id;
    HockeySeasonHistory row(1, "", false, season.ListTeams[0]->Id, 40, 42);
    row.SetSeasonStats(season);
    EXPECT_EQ(row.MvpAndTeamId.Item2, season.ListTeams[1]->Id);
    EXPECT_EQ(row.MvpName, "Aldous");
    // No coach of the year was set on the season, so the field stays empty instead of failing.
    EXPECT_TRUE(row.CoachYearTeamId.empty());
    EXPECT_EQ(row.GoalsChampionAndTeamId.Item1, skater->Id);
    EXPECT_EQ(row.MostGoals, 6);
    EXPECT_EQ(row.MostBlocks, 3);
    EXPECT_EQ(row.SavesChampionName, "Brevik");
    EXPECT_EQ(row.MostSaves, 180);
    // A season without any clubs is refused with an exception instead of leaving a row without
    // leaders.
    EXPECT_THROW(HockeySeasonHistory().SetSeasonStats(*std::make_shared<HockeySeason>()), std::logic_error);
}

TEST_F(HockeyStatsTest, TheYearsSnapshotCountsTheUsersFarmPlayersWithTheUsersClub) {
    auto& hub = DataContainer::Instance();
    const std::vector<TeamName> farmNames = {{"Pikes", "logo_pikes"}};
    const std::vector<City> farmCities = {City("Millbrook", "", "#445566", 0)};
    const auto farm = MinorTeam::CreateNewMinorTeam<HockeyMinorTeam>(farmNames, farmCities, {"Aldous"});
    const auto prospect = PlayerAt("Ivarsen", 0, 3);
    farm->ListPlayers.push_back(prospect);
    // The farm club lives in the hub and not in the season, so the snapshot can only find its
    // players there.
    hub.SetMinorTeam(farm);
    const auto regular = PlayerAt("Jessup", 2, 8);
    Team(0).SetListPlayers({regular});
    // The same player listed twice keeps his first line.
    Team(2).SetListPlayers({PlayerAt("Kirkby", 3, 8), regular});

    // The last argument is the user's club. It has no players of its own here, so a line with its
    // Id can come only from the farm.
    const HockeySeasonStatsHistory snapshot(season, 5, season.ListTeams[1]->Id);
    // Clears the farm from the shared hub before the checks, because this fixture has no
    // destructor to do it and the at() calls below throw when an Id is missing.
    hub.RestartGame();
    EXPECT_EQ(snapshot.Year, 5);
    // Three lines for four listings: Ivarsen from the farm, Jessup once although two clubs list
    // him, and Kirkby.
    EXPECT_EQ(snapshot.MapPlayerIdAndHistory.size(), 3u);
    EXPECT_EQ(snapshot.MapPlayerIdAndHistory.at(prospect->Id).TeamId, season.ListTeams[1]->Id);
    EXPECT_EQ(snapshot.MapPlayerIdAndHistory.at(regular->Id).TeamId, season.ListTeams[0]->Id);
    EXPECT_EQ(snapshot.MapPlayerIdAndHistory.at(regular->Id).SeasonGames, 8);
}

} // namespace
} // namespace xb
