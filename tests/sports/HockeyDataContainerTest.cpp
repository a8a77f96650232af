// The hockey keeper of a save slot: the season with its calendar, the yearly
// snapshots, the game in progress stored in order in the background, the
// packaged players, and its registration for the hockey game type.

#include "model/JsonConverter.h"
#include "model/RandomExtension.h"
#include "model/TeamData.h"
#include "sports/HockeySlot.h"
#include "sports/hockey/HockeyDataContainer.h"
#include "sports/hockey/HockeyGame.h"
#include "sports/hockey/HockeyPlayerJson.h"
#include "state/DataContainer.h"
#include "state/SportRegistry.h"
#include "store/DataSaver.h"
#include "store/RecordCodec.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace xb {
namespace {

// Saves hockey seasons, yearly snapshots and games in progress through HockeyDataContainer and
// reads them back. Stores run in the background, so the tests wait for the saver before
// RestartGame makes the keeper forget what it holds and the next read comes from the store.
// Reloaded records are new objects and are compared by their encoded bytes. The remaining tests
// check the keeper's registration for the hockey game type and the packaged teams and players.
const std::vector<std::string> LAST_NAMES = {"Aldous", "Brevik", "Castellane", "Dunmore"};

// Compares two objects by what would be written to the store. It shows a difference only in fields
// that the codec encodes.
template <class T> std::string Bytes(const std::shared_ptr<T>& record) {
    return RecordCodec::Encode(record);
}

class HockeyDataContainerTest : public test::HockeySlot {
protected:
    // The keeper gets the fixture's saver before any test uses it, so keeper and test wait on the
    // same queue of stores.
    HockeyDataContainerTest() : HockeySlot(112) { keeper.DataSaver = saver; }

    // The teams are added before the days are generated, since a day's games are made up from the
    // season's teams. Nothing is saved here; a test has to hand the season to the keeper itself.
    std::shared_ptr<HockeySeason> MakeSeason() {
        auto season = std::make_shared<HockeySeason>();
        season->StartSeason();
        for (int index = 0; index < 4; ++index) {
            auto team = std::make_shared<HockeyTeam>("City " + std::to_string(index), "Gulls", "#2A5C8F");
            team->GenerateTeam(LAST_NAMES, nullptr);
            season->AddNewTeam(team);
        }
        for (int day = 0; day < 3; ++day)
            season->GenerateGameDayForDay(day);
        return season;
    }

    HockeyDataContainer keeper;
};

TEST_F(HockeyDataContainerTest, ASlotWithItsSeasonCalendarSnapshotAndGameReloadsEqual) {
    const auto season = MakeSeason();
    auto game = std::make_shared<HockeyGame>(season->ListTeams[0], season->ListTeams[1]);
    // Plays far enough to give the game a state worth comparing, so the reload is not checked on a
    // game that has not begun.
    for (int action = 0; action < 150; ++action)
        game->PlayNextAction();
    // Fills a score of the first day from the game, so that the calendar also holds results that
    // have to survive the reload.
    season->GetGameDay(0)->listGameScores[0]->InitFromGame(game.get());
    keeper.SaveSeason(season, true);
    keeper.SaveSeasonStatsHistory(*season, 3, season->ListTeams[0]->Id);
    keeper.SaveCurrentGame(game);
    // Without this wait the restart below could read the slot before the queued stores have
    // reached it.
    saver->WaitForPendingSaves();
    const auto day = season->GetGameDay(0);

    // Drops the objects held in memory. The check that reloaded is a different object proves that
    // the season came from the store and not from the keeper.
    keeper.RestartGame();
    const auto reloaded = keeper.GetSeason();
    ASSERT_TRUE(reloaded);
    EXPECT_NE(reloaded, season);
    EXPECT_EQ(Bytes(reloaded), Bytes(season));
    EXPECT_EQ(Bytes(reloaded->GetGameDay(0)), Bytes(day));
    const auto reloadedGame = keeper.GetCurrentGame();
    ASSERT_TRUE(reloadedGame);
    EXPECT_EQ(Bytes(reloadedGame), Bytes(game));
    // The loaded game goes on where it stopped.
    for (int action = 0; action < 20000 && !reloadedGame->IsFinished; ++action)
        reloadedGame->PlayNextAction();
    // The limit of 20000 actions ends the loop even if the reloaded game never finishes; the
    // failure then shows here and not as a hanging test.
    EXPECT_TRUE(reloadedGame->IsFinished);

    // The year is part of the record's key, so the snapshots of different years lie side by side.
    EXPECT_TRUE(saver->Load<HockeySeasonStatsHistory>("PREFS_SEASON_STATS_HISTORY_3"));
    const auto snapshot = keeper.GetSeasonStatsHistory(3);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->Year, 3);
    // One entry for each player of the four teams. The product holds because GenerateTeam gives
    // all of them rosters of equal size.
    EXPECT_EQ(snapshot->MapPlayerIdAndHistory.size(), 4 * season->ListTeams[0]->ListPlayers.size());
    // A year that was never saved gives null.
    EXPECT_FALSE(keeper.GetSeasonStatsHistory(4));
}

TEST_F(HockeyDataContainerTest, GameSavesAreQueuedInOrderAndADeletionComesLast) {
    const auto season = MakeSeason();
    auto first = std::make_shared<HockeyGame>(season->ListTeams[0], season->ListTeams[1]);
    auto second = std::make_shared<HockeyGame>(season->ListTeams[2], season->ListTeams[3]);
    // A save asked while another is written is kept, not dropped.
    keeper.SaveCurrentGame(first);
    // Asked for without waiting for the first save. The stores must keep their order, so that the
    // second game is the one left in the slot.
    keeper.SaveCurrentGame(second);
    saver->WaitForPendingSaves();
    // Once the queue is empty the lock has to be free again, or later saves would stay blocked.
    EXPECT_FALSE(keeper.IsCurrentGameSaveLocked());
    keeper.RestartGame();
    EXPECT_EQ(Bytes(keeper.GetCurrentGame()), Bytes(second));

    // A game finished while its stores are on their way does not come back.
    keeper.SaveCurrentGame(first);
    // Saving null deletes the game. The keeper answers null at once, while the stores are still
    // pending.
    keeper.SaveCurrentGame(nullptr);
    EXPECT_FALSE(keeper.GetCurrentGame());
    saver->WaitForPendingSaves();
    keeper.RestartGame();
    // The check is repeated after a restart because it now depends on the store: had the deletion
    // overtaken the write before it, the first game would be back.
    EXPECT_FALSE(keeper.GetCurrentGame());
    EXPECT_FALSE(keeper.GetSeason()) << "nothing stored yet";
}

TEST_F(HockeyDataContainerTest, TheGameTypeReachesTheKeeperAndItsOwnCatalogues) {
    const auto registered = SportRegistry::Instance().Find(GameType::Hockey);
    ASSERT_TRUE(registered);
    const auto& instance = HockeyDataContainer::Instance();
    // The registry must hold the very same object as Instance(), or the hub would restart one
    // keeper while the game used another.
    EXPECT_EQ(registered->dataContainer, instance);

    const auto season = MakeSeason();
    // This puts the season into the shared instance, not the fixture's own keeper, so that the
    // hub's restart has something to clear.
    instance->LoadGameSave(season);
    hub.Type = GameType::Hockey;
    // The hockey catalogue has a folder of its own, while baseball reads directly from Data.
    EXPECT_EQ(hub.PackagedDataPath("teams"), "Data/Hockey/teams");
    EXPECT_EQ(hub.GetTeamData()->listCities.size(), 40u);
    hub.RestartGame();
    EXPECT_FALSE(instance->GetSeason()) << "the hub's restart reaches the keeper";
    hub.Type = GameType::Baseball;
    EXPECT_EQ(hub.PackagedDataPath("teams"), "Data/teams");
    // The hub has just served the hockey catalogue with its 40 cities. A different count shows
    // that it does not go on using that one after the type changes.
    EXPECT_NE(hub.GetTeamData()->listCities.size(), 40u);
}

TEST_F(HockeyDataContainerTest, ThePackagedPlayersAreReadAndCheckedOnce) {
    const auto& players = keeper.GetExistingPlayers();
    const auto catalogue = JsonConverter::FromResFile<TeamData>("Data/Hockey/teams");
    for (const auto& city : catalogue.listCities) {
        const auto roster = players.find(city.name);
        ASSERT_NE(roster, players.end()) << city.name;
        // A set keeps each position once, so a size of 5 means that the roster covers five
        // different positions, however many players share one.
        std::set<int> positions;
        for (const auto& player : roster->second) {
            positions.insert(player->PreferedPosition);
            EXPECT_GE(player->Age, 20);
            // The upper limit equals twenty full seasons.
            EXPECT_LE(player->InitialGames, 20 * HockeySeason::DAYS_IN_SEASON);
        }
        EXPECT_EQ(positions.size(), 5u) << city.name;
    }
    // The free agents stand under a key of their own beside the cities, so the loop over the
    // catalogue does not reach them.
    const auto agents = players.find(SportsTeam::FREE_AGENTS_NAME);
    ASSERT_NE(agents, players.end());
    std::set<std::string> legends;
    for (const auto& player : agents->second)
        if (player->IsLegendary()) legends.insert(player->UniqueId);
    EXPECT_GE(legends.size(), 3u);
    // The same address on the second call shows that the players are kept after the first reading
    // and not parsed again.
    EXPECT_EQ(&keeper.GetExistingPlayers(), &players);

    // A player entry that fails the checks and a root that is not an object both raise
    // invalid_argument; no partly filled roster is returned.
    EXPECT_THROW(HockeyPlayerJson::RostersFromJson(R"({"Seattle": [{"Name": "Aldous", "Age": 90}]})"),
                 std::invalid_argument);
    EXPECT_THROW(HockeyPlayerJson::RostersFromJson(R"([1, 2])"), std::invalid_argument);
}

TEST_F(HockeyDataContainerTest, TheHockeyCatalogueOffersTwoFullConferences) {
    const auto catalogue = JsonConverter::FromResFile<TeamData>("Data/Hockey/teams");
    int conferences[2] = {0, 0};
    for (const auto& city : catalogue.listCities) {
        // This has to stop the test and not just record a failure, because the value is used right
        // below as an index into an array of two.
        ASSERT_TRUE(city.conference == 0 || city.conference == 1) << city.name;
        ++conferences[city.conference];
        EXPECT_FALSE(city.logo.empty()) << city.name;
        // Seven characters are a hash sign and six digits, as in "#2A5C8F".
        EXPECT_EQ(city.color.size(), 7u) << city.name;
    }
    EXPECT_GE(conferences[0], 20);
    EXPECT_GE(conferences[1], 20);
    // Every name the catalogue offers must lead back to a logo, so the two look-ups have to agree
    // on how a team name is written.
    const auto names = catalogue.getListTeamNames();
    EXPECT_GE(names.size(), 40u);
    for (const auto& name : names)
        EXPECT_FALSE(catalogue.getLogoFromTeamName(name).empty()) << name;
}

} // namespace
} // namespace xb
