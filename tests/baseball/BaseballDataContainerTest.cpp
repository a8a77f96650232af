/*
 * Checks that seasons, the current game and yearly statistics snapshots survive being written to a
 * save slot and read back. The saver's current game id picks the slot folder, while the store
 * keeps what it has loaded in memory until RestartGame drops it. A test that wants to see the disk
 * therefore restarts the store before reading. Game and snapshot writes can run on the pool, so
 * tests wait for them before looking at files.
 */
#include "baseball/GameFixtures.h"
#include "baseball/SeasonFixtures.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballVornEngine.h"
#include "store/RecordCodec.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

namespace xb::test {
namespace {

class BaseballDataContainerTest : public SeasonStoreTest {
protected:
    // Mirrors the folder layout on disk: key PREFS_SEASON in slot S is
    // XB21/Save_S/PREFS_SEASON.binary below the temporary folder. The tests look for files through
    // this path, so it has to follow any change of that layout.
    std::filesystem::path SlotFile(const std::string& key, const std::string& slot = SEASON_SLOT) const {
        return temp.Path() / "XB21" / ("Save_" + slot) / (key + ".binary");
    }

    static std::shared_ptr<BaseballGame> GameWithScore(int homeScore) {
        auto game = std::make_shared<BaseballGame>(MakeTeam({"home"}), MakeTeam({"away"}));
        game->HomeTeamScore = homeScore;
        return game;
    }

    // Keeps every pool thread busy until the returned promise is set, so that
    // background writes wait.
    std::promise<void> HoldThePool() {
        // A shared future lets several jobs wait on the one promise. The caller has to keep the
        // returned promise until it is set, because destroying it would also release the waiting
        // jobs.
        std::promise<void> gate;
        auto opened = gate.get_future().share();
        // One blocking job per thread; with one fewer, a free thread could carry out a write while
        // the test still counts on it waiting.
        for (std::size_t i = 0; i < pool->ThreadCount(); ++i)
            pool->Submit([opened] { opened.wait(); });
        return gate;
    }

    // Polls the lock for at most 500 × 2 ms, about a second, and then goes on without failing. A
    // test that depends on the lock being released has to assert that itself.
    void WaitForGameSave() {
        for (int i = 0; i < 500 && store->IsCurrentGameSaveLocked(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        saver->WaitForPendingSaves();
    }
};

TEST_F(BaseballDataContainerTest, TheSeasonOfTheCurrentSlotIsLoadedOnceAndKept) {
    EXPECT_FALSE(store->GetSeason());
    auto season = MakeLeague(2);
    store->SaveSeason(season, false);
    EXPECT_EQ(store->GetSeason(), season);

    // Changing the slot id alone leaves the season in memory untouched; it takes RestartGame for
    // the next read to look into the other slot, which is empty.
    saver->SetCurrentGameId(OTHER_SLOT);
    EXPECT_EQ(store->GetSeason(), season);
    store->RestartGame();
    EXPECT_FALSE(store->GetSeason());
    saver->SetCurrentGameId(SEASON_SLOT);
    store->RestartGame();
    const auto loaded = store->GetSeason();
    ASSERT_TRUE(loaded);
    // A different object with the same encoded bytes shows that the season was read from storage
    // and that no field was lost on the way.
    EXPECT_NE(loaded, season);
    EXPECT_EQ(loaded->Id, season->Id);
    EXPECT_EQ(RecordCodec::Encode(loaded), RecordCodec::Encode(season));
}

TEST_F(BaseballDataContainerTest, SavingNoSeasonKeepsTheStoredOne) {
    store->SaveSeason(MakeLeague(1), false);
    // The season is on disk but no longer held, so the following save has nothing to write and
    // must leave the file alone.
    store->LoadGameSave(nullptr);
    store->SaveSeason(true);
    saver->WaitForPendingSaves();
    EXPECT_TRUE(std::filesystem::exists(SlotFile("PREFS_SEASON")));
    store->SaveSeason(nullptr, false);
    store->RestartGame();
    EXPECT_TRUE(store->GetSeason());
}

TEST_F(BaseballDataContainerTest, AnAsynchronousSaveStoresTheSeasonAsItWasAsked) {
    auto season = MakeLeague(2, 1, 0);
    season->GenerateGameDayForDay(1);
    store->LoadGameSave(season);
    season->GetGameDay(0)->listGameScores[0]->homeTeamScore = 3;
    season->CurrentDay = 4;

    auto saved = store->SaveSeasonAsync(true);
    // These changes come after the save was asked for but before its task is awaited. Day 4 and
    // score 3 must be stored, not 9 and 8, so the content has to be fixed during the call itself.
    season->CurrentDay = 9;
    season->GetGameDay(0)->listGameScores[0]->homeTeamScore = 8;
    // Waits for the write to end and would rethrow its failure; without it the restart could read
    // the slot too early.
    saved.get();

    store->RestartGame();
    const auto loaded = store->GetSeason();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->CurrentDay, 4);
    EXPECT_EQ(loaded->GetGameDay(0)->listGameScores[0]->homeTeamScore, 3);
}

TEST_F(BaseballDataContainerTest, AFailedAsynchronousSaveFailsItsTask) {
    store->LoadGameSave(MakeLeague(1));
    // A file where the slot folder should be makes every write fail.
    std::filesystem::create_directories(temp.Path() / "XB21");
    std::ofstream(temp.Path() / "XB21" / ("Save_" + OTHER_SLOT)) << "not a folder";
    saver->SetCurrentGameId(OTHER_SLOT);
    // The call stands outside the throw check on purpose: it has to return normally, and the error
    // may only surface through get().
    auto saved = store->SaveSeasonAsync(false);
    EXPECT_ANY_THROW(saved.get());
}

TEST_F(BaseballDataContainerTest, GameStoresWhileOneRunsAreQueuedAndTheDeletionComesLast) {
    auto gate = HoldThePool();
    auto game = GameWithScore(1);
    // With the pool held this store cannot finish, so the next one surely finds it still under
    // way.
    store->SaveCurrentGame(game);
    game->HomeTeamScore = 7;
    store->SaveCurrentGame(GameWithScore(2));
    EXPECT_TRUE(store->IsCurrentGameSaveLocked());
    // The game in memory is the newest one at once, though neither write has happened yet.
    EXPECT_EQ(store->GetCurrentGame()->HomeTeamScore, 2);
    gate.set_value();
    WaitForGameSave();
    EXPECT_FALSE(store->IsCurrentGameSaveLocked());
    store->RestartGame();
    ASSERT_TRUE(store->GetCurrentGame());
    EXPECT_EQ(store->GetCurrentGame()->HomeTeamScore, 2);

    gate = HoldThePool();
    store->SaveCurrentGame(GameWithScore(3));
    store->SaveCurrentGame(GameWithScore(4));
    // Runs on its own thread so that the gate can be opened even if the deletion waits for earlier
    // stores. Called directly, such a wait would never end, since this thread is the one that
    // opens the gate.
    std::thread deletion([this] { store->SaveCurrentGame(nullptr); });
    gate.set_value();
    deletion.join();
    EXPECT_FALSE(store->GetCurrentGame());
    WaitForGameSave();
    // Had the store of score 3 or 4 run after the deletion, the file would be back.
    EXPECT_FALSE(std::filesystem::exists(SlotFile("PREFS_CURRENT_GAME")));
    store->RestartGame();
    EXPECT_FALSE(store->GetCurrentGame());
}

TEST_F(BaseballDataContainerTest, AFailedGameStoreReleasesTheLock) {
    std::filesystem::create_directories(temp.Path() / "XB21");
    std::ofstream(temp.Path() / "XB21" / ("Save_" + OTHER_SLOT)) << "not a folder";
    saver->SetCurrentGameId(OTHER_SLOT);
    store->SaveCurrentGame(GameWithScore(1));
    WaitForGameSave();
    EXPECT_FALSE(store->IsCurrentGameSaveLocked());

    // A later store into a usable slot must work, which shows that the failure left nothing stuck
    // in the queue.
    saver->SetCurrentGameId(SEASON_SLOT);
    store->SaveCurrentGame(GameWithScore(5));
    WaitForGameSave();
    store->RestartGame();
    ASSERT_TRUE(store->GetCurrentGame());
    EXPECT_EQ(store->GetCurrentGame()->HomeTeamScore, 5);
}

TEST_F(BaseballDataContainerTest, AYearWithoutSnapshotIsRememberedAsNone) {
    EXPECT_FALSE(store->GetSeasonStatsHistory(3));
    auto season = MakeLeague(2);
    store->SaveSeasonStatsHistory(*season, 3, season->ListTeams[0]->Id);
    saver->WaitForPendingSaves();
    EXPECT_TRUE(std::filesystem::exists(SlotFile("PREFS_SEASON_STATS_HISTORY_3")));
    // The first lookup found nothing and that answer is cached, so the snapshot written since
    // stays unseen until the restart, although its file exists.
    EXPECT_FALSE(store->GetSeasonStatsHistory(3));

    store->RestartGame();
    const auto snapshot = store->GetSeasonStatsHistory(3);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->Year, 3);
    EXPECT_EQ(snapshot->MapPlayerIdAndHistory.size(), 10u);
}

TEST_F(BaseballDataContainerTest, TheSnapshotCacheKeepsTenYearsAndEmptiesOnRestart) {
    auto season = MakeLeague(1, 1, 0);
    store->SaveSeasonStatsHistory(*season, 1, "");
    const auto first = store->GetSeasonStatsHistory(1);
    // Ten further years are looked up. None of them is stored, yet each empty answer takes a place
    // in the cache, and that pushes year 1 out.
    for (int year = 2; year <= 11; ++year)
        store->GetSeasonStatsHistory(year);
    // Year 1 left the cache, so it is read again into a new object.
    const auto again = store->GetSeasonStatsHistory(1);
    ASSERT_TRUE(again);
    EXPECT_NE(again, first);
    EXPECT_EQ(store->GetSeasonStatsHistory(1), again);

    // The other slot has no year 1, so a snapshot returned here could only be left over from the
    // first slot.
    saver->SetCurrentGameId(OTHER_SLOT);
    store->RestartGame();
    EXPECT_FALSE(store->GetSeasonStatsHistory(1));
}

TEST_F(BaseballDataContainerTest, ACareerMoveBringsTheFarmPlayersBackBeforeTheFarmChangesClubs) {
    auto season = MakeLeague(2, 3, 2);
    auto& oldClub = *season->ListTeams[0];
    const auto& newClub = *season->ListTeams[1];
    BaseballMinorTeam farm;
    // Copies of the pointers are taken before the move, because the club's lists close up once a
    // player leaves: three batters become two.
    const auto batter = oldClub.listBatters[1];
    const auto pitcher = oldClub.listPitchers[1];
    farm.AddPlayerToMinorTeam(oldClub, batter);
    farm.AddPlayerToMinorTeam(oldClub, pitcher);
    ASSERT_EQ(oldClub.listBatters.size(), 2u);

    // The two players are no longer in the club's own lists, so the snapshot can file them under
    // the club only through the farm passed here.
    store->SaveSeasonStatsHistory(*season, 2, oldClub.Id, &farm);
    store->RestartGame();
    const auto snapshot = store->GetSeasonStatsHistory(2);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->MapPlayerIdAndHistory.at(batter->Id).TeamId, oldClub.Id);
    EXPECT_EQ(snapshot->MapPlayerIdAndHistory.at(pitcher->Id).TeamId, oldClub.Id);

    BaseballVornEngine::ChangeTeamInCareerMode(oldClub, newClub, farm);
    EXPECT_TRUE(oldClub.getBatterById(batter->Id));
    EXPECT_TRUE(oldClub.getPitcherById(pitcher->Id));
    EXPECT_TRUE(farm.ListBatters.empty());
    EXPECT_TRUE(farm.ListPitchers.empty());
    EXPECT_EQ(farm.City, newClub.City);
}

TEST_F(BaseballDataContainerTest, SeasonAndPlayerSaveStoresTheSeasonItIsGiven) {
    auto cached = MakeLeague(1);
    store->SaveSeason(cached, false);
    auto given = MakeLeague(2);
    given->GenerateGameDayForDay(1);
    given->GetGameDay(1)->listGameScores[0]->visitorTeamScore = 6;

    // The store still holds the one-team season, so saving that instead of the argument would show
    // in the id and in the score of 6.
    BaseballVornEngine::SaveSeasonAndPlayer(given, true);
    EXPECT_EQ(store->GetSeason(), given);
    store->RestartGame();
    const auto loaded = store->GetSeason();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Id, given->Id);
    EXPECT_EQ(loaded->GetGameDay(1)->listGameScores[0]->visitorTeamScore, 6);
}

} // namespace
} // namespace xb::test
