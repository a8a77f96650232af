// A hockey league of 32 clubs and the user's farm team, generated, paid and
// taken through the games and the season change, keeping the roster minima;
// a save slot holding them reloads them as they were.

#include "model/MinorTeam.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "sports/hockey/HockeyGameConsts.h"
#include "sports/hockey/HockeyGameStats.h"
#include "sports/hockey/HockeyMinorTeam.h"
#include "sports/hockey/HockeyTeam.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "store/RecordCodec.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace xb {
namespace {

using Teams = std::vector<std::shared_ptr<HockeyTeam>>;

// An even number, so the alternation by index % 2 below gives two conferences of 16 clubs.
constexpr int TEAMS = 32;
// Sets the length of the game loop, and is also the least a club player's InitialGames may show
// after the season change.
constexpr int GAMES = 82;
// The same pool names the generated clubs, the farm's players and those who later fill the empty
// spots, so names repeat across the league and players must be told apart by Id.
const std::vector<std::string> LAST_NAMES = {"Aldous", "Brevik", "Castellane", "Dunmore", "Eskeland", "Falkner",
                                             "Garroway", "Holmquist", "Ivarsen", "Jessup", "Kirkby", "Lunde"};

// The checks are non-fatal, so one call reports every position that falls short, and the city
// printed with each tells which of the 32 clubs failed.
void ExpectMinima(const HockeyTeam& team) {
    EXPECT_GE(team.GetOffensePlayers().size(), static_cast<std::size_t>(HockeyGameConsts::MIN_OFFENSE_PLAYERS_COUNT))
        << team.City;
    EXPECT_GE(team.GetDefensePlayers().size(), static_cast<std::size_t>(HockeyGameConsts::MIN_DEFENSE_PLAYERS_COUNT))
        << team.City;
    EXPECT_GE(team.GetGoaliePlayers().size(), static_cast<std::size_t>(HockeyGameConsts::MIN_GOALIES_PLAYERS_COUNT))
        << team.City;
}

// Adds up the contracts straight from the roster, as an independent figure to hold against
// currentPayroll(). A player without a contract counts as zero, and players sent down to the farm
// are no longer on this list.
double OwnPayroll(const HockeyTeam& team) {
    double payroll = 0;
    for (const auto& player : team.ListPlayers)
        if (player->CurrentContract) payroll += player->CurrentContract->money;
    return payroll;
}

// One game of every player of the team, as the match would record it.
void PlayGame(HockeyTeam& team, bool hasWon) {
    for (const auto& player : team.ListPlayers) {
        HockeyGameStats record;
        if (player->IsGoalie()) {
            const int shots = RandomExtension::NextInt(20, 40);
            const int goals = RandomExtension::NextInt(0, 5);
            // At most 5 goals against at least 20 shots, so the goals always fit. With 30 shots
            // and 2 goals, the first 2 shots go in and the other 28 become saves.
            for (int shot = 0; shot < shots; ++shot)
                shot < goals ? record.IncreaseGoalsAgainst() : record.IncreaseSaves();
        } else {
            // The number of shots is drawn once, in the initializer, and then counted down; a draw
            // of 0 records none.
            for (int shot = RandomExtension::NextInt(0, 4); shot > 0; --shot)
                record.IncreaseShotsMade();
            if (RandomExtension::RollD100() <= 15) record.IncreaseGoalsMade();
            if (RandomExtension::RollD100() <= 20) record.IncreaseAssistsMade();
            if (RandomExtension::RollD100() <= 30) record.increaseBlocks();
            if (RandomExtension::RollD100() <= 40) record.increaseHits();
        }
        // The record is a local of this loop pass, so its address is good only until the pass
        // ends.
        player->FinishGame(hasWon, true, &record);
    }
}

class HockeyLeagueTest : public ::testing::Test {
protected:
    // Members are initialized in the order they are declared, not as listed here: the folder must
    // exist before the saver takes its path, and previous reads the hub's saver before the body
    // replaces it.
    HockeyLeagueTest()
        : saver(std::make_shared<DataSaver>(folder.Path(), std::make_shared<WorkerPool>(1))), previous(hub.DataSaver) {
        saver->Init();
        saver->SetCurrentGameId(RandomExtension::GenerateId());
        hub.DataSaver = saver;
    }
    // The order matters. Queued writes finish while the temporary folder still exists, the hub
    // restarts with the test's saver still installed, and only then does the earlier saver return.
    ~HockeyLeagueTest() override {
        saver->WaitForPendingSaves();
        hub.RestartGame();
        hub.DataSaver = previous;
    }

    // This is the one shared instance, which outlives the fixture; what a test leaves in it would
    // reach the next test if the destructor did not restart it.
    DataContainer& hub = DataContainer::Instance();
    // Declared before the saver so that it is destroyed after it.
    test::TempDir folder;
    std::shared_ptr<DataSaver> saver;
    std::shared_ptr<IDataSaver> previous;
};

TEST_F(HockeyLeagueTest, ALeagueAndItsFarmTeamLiveThroughASeasonAndReloadFromTheirSlot) {
    // Seeded after the fixture has drawn its game id, so rosters, results and retirements follow
    // from this number and not from earlier draws.
    RandomExtension::Seed(106);
    Teams teams;
    for (int index = 0; index < TEAMS; ++index) {
        auto team = std::make_shared<HockeyTeam>("Northport " + std::to_string(index + 1), "Gulls", "#2A5C8F");
        team->Conference = index % 2;
        team->GenerateTeam(LAST_NAMES, nullptr);
        // Fatal, because the steps below rest on this size: with three forwards sent down the club
        // is left with 20 players.
        ASSERT_EQ(team->ListPlayers.size(), 23u);
        ExpectMinima(*team);
        teams.push_back(team);
    }
    // A reference into the object held by teams, which stays valid because the vector keeps its
    // owners to the end of the test.
    HockeyTeam& club = *teams.front();
    // The profile names this club as the user's by its Id. The payroll checks below depend on it,
    // since the farm is charged to this club and not to the others.
    hub.SavePlayer(std::make_shared<PlayerProfile>(club.Id));
    const std::vector<TeamName> farmNames = {{"Pikes", "logo_pikes"}, {"Larks", "logo_larks"}};
    const std::vector<City> farmCities = {City("Millbrook", "", "#445566", 0), City("Oakvale", "", "#664455", 1)};
    const auto farm = MinorTeam::CreateNewMinorTeam<HockeyMinorTeam>(farmNames, farmCities, LAST_NAMES);
    hub.SetMinorTeam(farm);

    // Three forwards go down; a fourth, a defenceman or a goalie would break the lines.
    for (int sent = 0; sent < 3; ++sent)
        EXPECT_TRUE(farm->AddPlayerToMinorTeam(club, club.GetOffensePlayers().back()));
    EXPECT_FALSE(farm->AddPlayerToMinorTeam(club, club.GetOffensePlayers().back()));
    EXPECT_FALSE(farm->AddPlayerToMinorTeam(club, club.GetDefensePlayers().back()));
    EXPECT_FALSE(farm->AddPlayerToMinorTeam(club, club.GetGoaliePlayers().back()));
    // A release is bound by the same minimum as a move to the farm: with three forwards gone, not
    // even one more may leave.
    EXPECT_FALSE(club.ReleasePlayer(*club.GetOffensePlayers().front()));
    ExpectMinima(club);
    ASSERT_EQ(farm->ListPlayers.size(), 3u);

    // The club pays its farm players; the other clubs pay only their own.
    EXPECT_GT(farm->GetCurrentPayroll(), 0);
    // The players sent down have left the club's list, so adding the farm's payroll counts them
    // once.
    EXPECT_DOUBLE_EQ(club.currentPayroll(), OwnPayroll(club) + farm->GetCurrentPayroll());
    EXPECT_DOUBLE_EQ(teams[1]->currentPayroll(), OwnPayroll(*teams[1]));

    // Each round plays all clubs first, then the farm's game, and then lets the clubs from index 1
    // on set their lines. The user's club at index 0 is left as it is.
    for (int game = 0; game < GAMES; ++game) {
        for (const auto& team : teams)
            PlayGame(*team, RandomExtension::GetRandomBool());
        const bool clubHasWon = RandomExtension::GetRandomBool();
        farm->HandleMinorTeam(club, clubHasWon, nullptr);
        for (std::size_t index = 1; index < teams.size(); ++index)
            teams[index]->OrganizePositions(true, false);
    }
    // Every call of HandleMinorTeam must record either a win or a loss, whatever the club's own
    // result, so the two add up to 82.
    EXPECT_EQ(farm->Wins + farm->Losses, GAMES);
    for (const auto& player : farm->ListPlayers)
        EXPECT_EQ(player->Energy(), 100) << "farm games rest the players";

    for (const auto& team : teams) {
        // Taken before anyone can retire, as the measure for the roster check at the end of this
        // loop.
        const std::size_t rosterSize = team->ListPlayers.size();
        // The season change comes before the retirements and the refill, so its effects are
        // checked on the same players who played the games.
        team->UpgradeTeamAfterSeason(true, true, false);
        for (const auto& player : team->ListPlayers) {
            EXPECT_EQ(player->SeasonGames, 0);
            EXPECT_EQ(player->SeasonGoals, 0);
            // The clubs were generated for this test and have lived through one season, so each
            // player holds exactly one saved WAR.
            EXPECT_EQ(player->ListSeasonWars.size(), 1u);
            // A lower bound, since the 82 games are added to whatever count the player began with.
            EXPECT_GE(player->InitialGames, GAMES);
        }
        // The flag is true for the user's club alone.
        team->RetireOldPlayers(team.get() == &club);
        team->FillEmptyPlayerSpots(LAST_NAMES);
        if (team.get() != &club) team->OrganizePositions(true, false);
        // A club that began with 23 may shrink to 20, while one that began with 20 or fewer may
        // not lose a place.
        EXPECT_GE(team->ListPlayers.size(), std::min<std::size_t>(rosterSize, 20));
        ExpectMinima(*team);
    }
    // The farm needs its own season change, because its players are on no club's list and the loop
    // above did not reach them.
    farm->UpgradeTeamAfterSeason(false, MinorTeamServices{});
    EXPECT_EQ(farm->Wins, 0);
    for (const auto& player : farm->ListPlayers)
        EXPECT_EQ(player->SeasonGames, 0);

    const std::string key = "PREFS_HOCKEY_TEAMS";
    // The vector is copied but its teams are shared with it, so the teams must stay unchanged
    // until the comparison below.
    saver->Save(key, std::make_shared<Teams>(teams));
    hub.SaveMinorTeam();
    const auto reloadedTeams = saver->Load<Teams>(key);
    // Loaded through the base type; the cast further down proves that the stored record brought
    // back the hockey type.
    const auto reloadedFarm = saver->Load<MinorTeam>(DataContainer::PREFS_MINOR_TEAM);
    ASSERT_TRUE(reloadedTeams);
    ASSERT_TRUE(reloadedFarm);
    ASSERT_EQ(reloadedTeams->size(), teams.size());
    // Comparing the encoded records covers whatever the codec writes, without a list of fields to
    // keep up to date here.
    for (std::size_t index = 0; index < teams.size(); ++index)
        EXPECT_EQ(RecordCodec::Encode((*reloadedTeams)[index]), RecordCodec::Encode(teams[index])) << index;
    ASSERT_TRUE(std::dynamic_pointer_cast<HockeyMinorTeam>(reloadedFarm));
    // The farm is converted to a base pointer so that both sides are encoded from the same static
    // type.
    EXPECT_EQ(RecordCodec::Encode(reloadedFarm), RecordCodec::Encode(std::shared_ptr<MinorTeam>(farm)));
}

} // namespace
} // namespace xb
