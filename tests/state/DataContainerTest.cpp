/*
 * Exercises the data hub against a real saver on a temporary folder: its career slots, the records
 * it caches and stores for them, and the engines and catalogues it makes. Tests usually change
 * something through the hub, call RestartGame to drop the caches, and read it again, so that the
 * answer comes from disk. Others damage a file and compare its bytes, because an unreadable record
 * has to stay until a new one is handed over on purpose. Saves run in the background and must be
 * settled before a file is inspected directly. Counting subclasses show how often engines and
 * keepers are created or restarted.
 */
#include "state/DataContainer.h"

#include "store/SaveStoreFixture.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "model/CustomColor.h"
#include "model/FakeSeason.h"
#include "model/GameSaveMetadata.h"
#include "model/GlobalPlayerProfile.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "model/RetiredPlayer.h"
#include "model/StorageIdSource.h"
#include "model/TransactionHistory.h"
#include "stadium/StadiumContainer.h"
#include "stadium/StadiumEngine.h"
#include "state/ControllerEngines.h"
#include "state/HubMinorTeamKeeper.h"
#include "store/StorageKey.h"
#include "support/ControllerFakes.h"
#include "support/ListedSave.h"
#include "text/BasePersonaEngine.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "sports/baseball/BaseballQuilloEngine.h"
#include "text/ChroniclerEngine.h"

#include <algorithm>
#include <cereal/archives/portable_binary.hpp>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <thread>

// cereal can save and load a derived type through a base pointer only if the type is registered.
// Registration binds to the archives included before it, which is why the portable binary archive
// header stands above. GameDaysAreStoredByTheirId depends on both lines.
CEREAL_REGISTER_TYPE(xb::test::FakeGameScore)
CEREAL_REGISTER_TYPE(xb::test::FakeGameDay)

namespace xb {
namespace {

using test::AddListedSave;
using test::SLOT_A;
using test::SLOT_B;

// Overrides Init with a counter, so the base class's own start-up does not run and a test can tell
// that the hub initialised the engine exactly once.
class CountingPostman : public BaseballPostmanEngine {
public:
    using BaseballPostmanEngine::BaseballPostmanEngine;
    void Init() override { ++inits; }
    int inits = 0;
};

// The persona counterpart of CountingPostman: Init only counts.
class CountingPersona : public BasePersonaEngine {
public:
    using BasePersonaEngine::BasePersonaEngine;
    void Init() override { ++inits; }
    int inits = 0;
};

// Makes baseball text engines only, and counts what it made.
class FakeTextEngines : public ITextEngineFactory {
public:
    FakeTextEngines(std::shared_ptr<IDataSaver> saver, std::shared_ptr<const BaseProceduralTextEngine> text)
        : saver(std::move(saver)), text(std::move(text)) {}

    std::shared_ptr<IPostmanEngine> CreatePostmanEngine(GameType type) override {
        return Make<CountingPostman>(type, saver, text);
    }
    std::shared_ptr<IPersonaEngine> CreatePersonaEngine(GameType type) override {
        return Make<CountingPersona>(type, saver);
    }
    std::shared_ptr<IQuilloEngine> CreateQuilloEngine(GameType type) override {
        return Make<BaseballQuilloEngine>(type, saver, text, [] { return nullptr; }, nullptr);
    }
    // Null for every type, baseball included, and not counted in created. The hub has to pass this
    // null on instead of treating it as an error.
    std::shared_ptr<INeverendingEngine> CreateNeverendingEngine(GameType) override { return nullptr; }

    int created = 0;

private:
    // The type is checked before counting, so created is the number of engines really handed out.
    // A hub that asks once for a postman, a persona and a quillo engine brings it to 3; a request
    // for Racing gets null and leaves it there.
    template <class T, class... Args> std::shared_ptr<T> Make(GameType type, Args&&... args) {
        if (type != GameType::Baseball) return nullptr;
        ++created;
        return std::make_shared<T>(std::forward<Args>(args)...);
    }

    std::shared_ptr<IDataSaver> saver;
    std::shared_ptr<const BaseProceduralTextEngine> text;
};

// Registered under two game types in the restart test, to show that a restart reaches the keeper
// of the hub's current type and leaves the other alone.
class CountingSportContainer : public ISportDataContainer {
public:
    void RestartGame() override { ++restarts; }
    int restarts = 0;
};

class CountingStadiums : public StadiumContainer {
public:
    // The saver is looked up through the game's hub when it is asked for, not here, so the restart
    // test can build this object before it gives that hub a saver.
    CountingStadiums() : StadiumContainer([]() -> IDataSaver& { return DataContainer::Instance().Saver(); }) {}
    // The real restart still runs after counting, so the container behaves as it would in the
    // game.
    void RestartGame() override {
        ++restarts;
        StadiumContainer::RestartGame();
    }
    int restarts = 0;
};

class DataContainerTest : public ::testing::Test {
protected:
    DataContainerTest()
        : pool(std::make_shared<WorkerPool>(2)), saver(std::make_shared<DataSaver>(temp.Path(), pool)) {
        // This hub belongs to the test and is not DataContainer::Instance(). It starts without a
        // saver and throws on record access until one is set.
        saver->Init();
        hub.DataSaver = saver;
        hub.TextEngineFactory = engines;
        Resources::SetRoot(test::AssetsDir());
    }

    // Records shared by all careers lie in the plain Save folder; those of one career lie in Save_
    // followed by the slot id. These two helpers spell the layout out so that tests can look at
    // files without going through the hub.
    std::filesystem::path GlobalFile(const std::string& key) const {
        return temp.Path() / "XB21" / "Save" / (key + ".binary");
    }
    std::filesystem::path SlotFile(const std::string& key, const std::string& slot) const {
        return temp.Path() / "XB21" / ("Save_" + slot) / (key + ".binary");
    }
    static std::string ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The file as the store leaves it in place once its saves are settled.
    std::string SettledBytes(const std::filesystem::path& path) const {
        saver->WaitForPendingSaves();
        return ReadBytes(path);
    }
    // Damages the file in place, where the saves so far were settled.
    void Damage(const std::filesystem::path& path) const {
        // A save still pending could land after the damage and put a readable record back. The
        // folder is created if missing, so even a record that was never stored can be damaged.
        saver->WaitForPendingSaves();
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << "not a record";
    }
    // A league of one team in its first season, for refreshing slot summaries.
    static std::unique_ptr<test::FakeSeason> League() {
        auto season = std::make_unique<test::FakeSeason>();
        // The config has to be set, because the summary test writes its mode flags through
        // season->SeasonConfig.
        season->SetConfig(std::make_shared<SeasonConfig>());
        auto team = season->AddTeam("t1", 0);
        team->City = "Tacoma";
        team->Name = "Tides";
        team->Logo = "tides.png";
        team->Color = "#204060";
        return season;
    }

    // Declaration order counts: temp comes first and so outlives the saver that writes to it, and
    // engines comes last because its initialiser reads both saver and hub.
    test::TempDir temp;
    std::shared_ptr<WorkerPool> pool;
    std::shared_ptr<DataSaver> saver;
    DataContainer hub;
    std::shared_ptr<FakeTextEngines> engines =
        std::make_shared<FakeTextEngines>(saver, hub.ProceduralTextEngine);
};

// On a new device the slot list is absent, which differs from the present but empty list left
// after the last slot is deleted. The global profile is made when first asked for and then kept as
// the same object, yet asking for it must not create its file.
TEST_F(DataContainerTest, NewDevice) {
    EXPECT_FALSE(hub.GetListGameSaves());
    EXPECT_FALSE(hub.GetLastGameSaveId());
    EXPECT_TRUE(hub.GetListCustomColors().empty());
    const auto profile = hub.GetGlobalPlayerProfile();
    ASSERT_TRUE(profile);
    EXPECT_EQ(hub.GetGlobalPlayerProfile(), profile);
    EXPECT_EQ(profile->CurrentTutorialStep, 0);
    EXPECT_FALSE(std::filesystem::exists(GlobalFile(DataContainer::PREFS_PLAYER_GLOBAL)));
}

// A damaged or foreign last-slot record must not keep the game from starting.
TEST_F(DataContainerTest, ALastSlotThatIsNoSlotIdIsIgnored) {
    for (const std::string& stored : std::vector<std::string>{"../../etc", "", "Save_bck", std::string(300, 'a')}) {
        SCOPED_TRACE(stored);
        // The id becomes part of a folder name, so a stored value without the form of a slot id
        // has to read as no last slot, and without an exception.
        saver->Save(DataContainer::PREFS_LAST_GAME_SAVE, std::make_shared<std::string>(stored), false);
        EXPECT_FALSE(hub.GetLastGameSaveId());
    }
}

TEST_F(DataContainerTest, NewCareersAreListedInCreationOrder) {
    const std::string first = AddListedSave(hub);
    // AddNewSave only picks an id and makes it current. The list keeps its single entry and the
    // last slot stays first until ListSave is called.
    const std::string second = hub.AddNewSave();
    EXPECT_NE(first, second);
    EXPECT_EQ(saver->GetCurrentGameId(), second);
    EXPECT_EQ(hub.GetListGameSaves()->size(), 1u) << "a slot is listed only once its career is stored";
    EXPECT_EQ(hub.GetLastGameSaveId(), first);
    // Listing enters the slot and makes it the last one. The repeated call must not add a
    // duplicate, so the size below is 2, not 3. The modification date stays 0 until a summary
    // refresh.
    hub.ListSave(second);
    hub.ListSave(second);
    const auto saves = hub.GetListGameSaves();
    ASSERT_TRUE(saves);
    ASSERT_EQ(saves->size(), 2u);
    EXPECT_EQ((*saves)[0].GameId, first);
    EXPECT_EQ((*saves)[1].GameId, second);
    EXPECT_EQ((*saves)[1].LastModificationDate, 0);
    EXPECT_EQ(saver->GetCurrentGameId(), second);
    EXPECT_EQ(hub.GetLastGameSaveId(), second);
}

// Each slot here starts one fixed sequence of ids again, so its first draws
// are the ids of the slots made before it (listed, or current and unlisted).
TEST_F(DataContainerTest, ANewSlotNeverTakesTheIdOfAListedOrCurrentSlot) {
    const auto addInFixedSequence = [&](bool list) {
        const StorageIdSource::FixedSequence fixed(7);
        return list ? AddListedSave(hub) : hub.AddNewSave();
    };
    const std::string listed = addInFixedSequence(true);
    const std::string current = addInFixedSequence(false);
    // At this point the slot in use appears in no list, so a check against the list alone would
    // hand out its id a second time.
    const std::string next = addInFixedSequence(false);
    EXPECT_NE(current, listed);
    EXPECT_NE(next, listed);
    EXPECT_NE(next, current);
    EXPECT_TRUE(StorageKey::IsGuid(next));
    EXPECT_EQ(saver->GetCurrentGameId(), next);
}

// Slot ids have to come from a source of their own. With seed 5 the id drawn after AddNewSave must
// equal the one drawn without it; if making a slot used the game's stream, every later draw of a
// seeded game would shift.
TEST_F(DataContainerTest, ANewSlotLeavesTheGamesRandomStreamWhereItWas) {
    RandomExtension::Seed(5);
    const std::string next = RandomExtension::GenerateId();
    RandomExtension::Seed(5);
    hub.AddNewSave();
    EXPECT_EQ(RandomExtension::GenerateId(), next);
}

TEST_F(DataContainerTest, RefreshingASlotSummary) {
    const std::string first = AddListedSave(hub);
    const std::string second = AddListedSave(hub);
    // The summary takes SeasonsCount from the hub's current profile and not from the season passed
    // in, so the profile must be in place before the refresh.
    auto profile = std::make_shared<PlayerProfile>("t1");
    profile->SeasonsCount = 3;
    hub.SavePlayer(profile);
    const auto season = League();
    season->CurrentDay = 41;
    season->SeasonConfig->IsHardMode = true;
    season->SeasonConfig->IsCoachCareerMode = true;
    season->SeasonConfig->ScenarioId = "comeback";
    season->SeasonConfig->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::College;

    // The repeated refresh has to update the same entry, and the third id, which is not listed,
    // must add none. Two entries remain, and the first still equals a summary nobody has
    // refreshed.
    hub.UpdateGameSaveMetadata(second, *season, *season->teams[0]);
    hub.UpdateGameSaveMetadata(second, *season, *season->teams[0]);
    hub.UpdateGameSaveMetadata("5b0c1d2e-3f40-4a5b-8c6d-7e8f90a1b2c3", *season, *season->teams[0]);

    const auto saves = hub.GetListGameSaves();
    ASSERT_EQ(saves->size(), 2u);
    EXPECT_EQ((*saves)[0], GameSaveMetadata(first));
    const GameSaveMetadata& refreshed = (*saves)[1];
    EXPECT_EQ(refreshed.GameId, second);
    EXPECT_EQ(refreshed.TeamName, "Tacoma Tides");
    EXPECT_EQ(refreshed.TeamLogo, "tides.png");
    EXPECT_EQ(refreshed.TeamColor, "#204060");
    EXPECT_EQ(refreshed.SeasonDay, 41);
    EXPECT_TRUE(refreshed.IsHardMode);
    EXPECT_FALSE(refreshed.IsExtremeMode);
    EXPECT_TRUE(refreshed.IsCareerMode);
    EXPECT_EQ(refreshed.ScenarioId, "comeback");
    EXPECT_EQ(refreshed.GameMode, SeasonConfig::SpecialGameMode::College);
    EXPECT_GT(refreshed.LastModificationDate, 0);
    EXPECT_EQ(refreshed.SeasonsCount, 3);
}

TEST_F(DataContainerTest, FirstSeasonEverNeedsOneSlotAndOneSeason) {
    AddListedSave(hub);
    hub.SavePlayer(std::make_shared<PlayerProfile>("t1"));
    EXPECT_TRUE(hub.IsPlayerPlayingFirstSeasonEver());
    // One listed slot is not enough: the count of seasons must not have grown either.
    hub.GetPlayer()->IncreaseSeasonsCount();
    EXPECT_FALSE(hub.IsPlayerPlayingFirstSeasonEver());
    // The first career's count is put back to 1 and the second career starts with a new profile,
    // so only the second listed slot can turn the answer false.
    hub.GetPlayer()->SeasonsCount = 1;
    AddListedSave(hub);
    hub.SavePlayer(std::make_shared<PlayerProfile>("t2"));
    EXPECT_FALSE(hub.IsPlayerPlayingFirstSeasonEver());
}

TEST_F(DataContainerTest, DeletingASlotRemovesItsFilesAndMovesTheLastSlotToAnother) {
    const std::string older = AddListedSave(hub);
    const std::string recent = AddListedSave(hub);
    const std::string newest = AddListedSave(hub);
    const auto season = League();
    // Only older and recent are refreshed, and recent later, so it carries the latest date when a
    // new last slot has to be chosen.
    hub.UpdateGameSaveMetadata(older, *season, *season->teams[0]);
    // Refresh times are whole milliseconds; the two refreshes must not share one.
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    hub.UpdateGameSaveMetadata(recent, *season, *season->teams[0]);
    // The watch list puts a file into the newest slot's folder and CopySaveFolder makes the _bck
    // copy beside it, so that the deletion has two folders to remove.
    hub.GetWatchList().push_back("p1");
    hub.SaveWatchList();
    saver->CopySaveFolder();
    const auto folder = SlotFile(DataContainer::PREFS_WATCH_LIST, newest).parent_path();

    // The deletion is asynchronous; get() waits until the files are gone and rethrows any failure.
    // The deleted slot was both current and last: it stops being current, and recent takes over as
    // last.
    hub.DeleteGameSave(GameSaveMetadata(newest)).get();
    EXPECT_EQ(hub.GetLastGameSaveId(), recent);
    EXPECT_EQ(hub.GetListGameSaves()->size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_FALSE(std::filesystem::exists(folder.string() + "_bck"));
    EXPECT_EQ(saver->GetCurrentGameId(), "");

    // Removing a slot that is not the last one must leave the last slot as it is.
    hub.DeleteGameSave(GameSaveMetadata(older)).get();
    EXPECT_EQ(hub.GetLastGameSaveId(), recent);

    // With no slot left to fall back on, the last-slot id is cleared, while the list remains as an
    // empty one.
    hub.DeleteGameSave(GameSaveMetadata(recent)).get();
    EXPECT_TRUE(hub.GetListGameSaves()->empty());
    EXPECT_FALSE(hub.GetLastGameSaveId());
}

TEST_F(DataContainerTest, AnUnreadableSlotListIsNeverWrittenOver) {
    AddListedSave(hub);
    Damage(GlobalFile(DataContainer::PREFS_GAME_SAVES));
    const std::string damaged = ReadBytes(GlobalFile(DataContainer::PREFS_GAME_SAVES));
    const auto season = League();

    // A new list written in place of the damaged one would drop every career in it. Adding,
    // listing and deleting therefore fail with an exception, while the summary refresh returns
    // quietly; the last check proves that none of the four touched the file.
    EXPECT_THROW(hub.AddNewSave(), std::runtime_error);
    EXPECT_THROW(hub.ListSave(saver->GetCurrentGameId()), std::runtime_error);
    hub.UpdateGameSaveMetadata(saver->GetCurrentGameId(), *season, *season->teams[0]);
    EXPECT_THROW(hub.DeleteGameSave(GameSaveMetadata(saver->GetCurrentGameId())).get(), std::runtime_error);
    EXPECT_EQ(SettledBytes(GlobalFile(DataContainer::PREFS_GAME_SAVES)), damaged);
}

TEST_F(DataContainerTest, SavingANeverLoadedProfileWritesNothing) {
    hub.SetGameSaveId(SLOT_A);
    auto profile = std::make_shared<PlayerProfile>("t1");
    profile->CoachReputation = 6;
    hub.SavePlayer(profile);
    hub.RestartGame();

    // Without an argument the hub saves its cached profile, and the restart has just emptied that
    // cache. Both forms must therefore do nothing; had they written a default profile, the
    // reputation of 6 would be lost.
    hub.SavePlayer();
    hub.SavePlayerAsync().get();
    const auto reloaded = hub.GetPlayer();
    ASSERT_TRUE(reloaded);
    // A different object shows that the profile was read from the file and not kept across the
    // restart.
    EXPECT_NE(reloaded, profile);
    EXPECT_EQ(reloaded->CoachReputation, 6);
}

TEST_F(DataContainerTest, AnUnreadableProfileIsKeptAndReported) {
    hub.SetGameSaveId(SLOT_A);
    Damage(SlotFile(DataContainer::PREFS_PLAYER, SLOT_A));
    const std::string damaged = ReadBytes(SlotFile(DataContainer::PREFS_PLAYER, SLOT_A));

    // An unreadable profile gives null plus a mark, which tells it apart from a slot without a
    // profile. Asking for the team id has to work without a profile too.
    EXPECT_FALSE(hub.GetPlayer());
    EXPECT_TRUE(hub.HasUnreadableRecord(DataContainer::PREFS_PLAYER));
    EXPECT_EQ(hub.getPlayerTeamId(), "");
    hub.SavePlayer();
    hub.SavePlayerAsync().get();
    EXPECT_EQ(SettledBytes(SlotFile(DataContainer::PREFS_PLAYER, SLOT_A)), damaged);

    // The mark belongs to the slot it was found in, so it must not follow the hub to SLOT_B.
    hub.SetGameSaveId(SLOT_B);
    EXPECT_FALSE(hub.HasUnreadableRecord(DataContainer::PREFS_PLAYER));
}

TEST_F(DataContainerTest, AFallbackRecordNeverReplacesAnUnreadableFile) {
    hub.SetGameSaveId(SLOT_A);
    for (const char* key :
         {DataContainer::PREFS_TRADE_HISTORY, DataContainer::PREFS_WATCH_LIST, DataContainer::PREFS_AVATARS})
        Damage(SlotFile(key, SLOT_A));
    Damage(GlobalFile(DataContainer::PREFS_PLAYER_GLOBAL));
    Damage(GlobalFile(DataContainer::PREFS_PROMO_CODES));
    // Damage writes the same bytes into every file, so this one copy serves all the comparisons
    // below.
    const std::string damaged = ReadBytes(GlobalFile(DataContainer::PREFS_PLAYER_GLOBAL));

    hub.GetGlobalPlayerProfile()->StartTutorial();
    hub.SaveGlobalPlayerProfile();
    hub.AddTradeToHistory(std::make_shared<TransactionHistory>());
    hub.GetWatchList().push_back("p1");
    hub.SaveWatchList();
    hub.AddNewAvatar("p1", "round-face");
    EXPECT_THROW(hub.UsePromoCode("OPENINGDAY").get(), std::runtime_error);

    for (const char* key :
         {DataContainer::PREFS_TRADE_HISTORY, DataContainer::PREFS_WATCH_LIST, DataContainer::PREFS_AVATARS})
        EXPECT_EQ(SettledBytes(SlotFile(key, SLOT_A)), damaged) << key;
    EXPECT_EQ(SettledBytes(GlobalFile(DataContainer::PREFS_PLAYER_GLOBAL)), damaged);
    EXPECT_EQ(SettledBytes(GlobalFile(DataContainer::PREFS_PROMO_CODES)), damaged);

    // Handing over a record on purpose replaces the file.
    hub.SaveGlobalPlayerProfile(hub.GetGlobalPlayerProfile());
    hub.RestartGame();
    EXPECT_NE(SettledBytes(GlobalFile(DataContainer::PREFS_PLAYER_GLOBAL)), damaged);
    // The false marks a record of the device; for a record of the current slot the argument is
    // left out.
    EXPECT_FALSE(hub.HasUnreadableRecord(DataContainer::PREFS_PLAYER_GLOBAL, false));
}

TEST_F(DataContainerTest, RestartDropsEveryCacheOfTheSlot) {
    auto sport = std::make_shared<CountingSportContainer>();
    auto otherSport = std::make_shared<CountingSportContainer>();
    auto stadiums = std::make_shared<CountingStadiums>();
    hub.SetSportDataContainer(GameType::Baseball, sport);
    hub.SetSportDataContainer(GameType::Hockey, otherSport);
    // StadiumEngine is shared by the whole process, so its container is remembered here and put
    // back right after the restart.
    const auto engineStore = StadiumEngine::GetInstance().StadiumContainer;
    StadiumEngine::GetInstance().StadiumContainer = stadiums;
    test::CallLog log;
    ControllerEngines::Attach({.seasonDay = std::make_shared<test::PlayingSeasonDay>(log),
                               .stadium = std::make_shared<test::RecordingStadiums>(log),
                               .careers = std::make_shared<test::RecordingCareers>(log),
                               .franchise = std::make_shared<test::RecordingFranchise>(log)});
    // The chronicle keeps to the game's hub.
    auto& game = DataContainer::Instance();
    game.DataSaver = saver;

    hub.SetGameSaveId(SLOT_A);
    // Clears chronicles that earlier tests may have left, so the single entry added next is the
    // one whose removal is checked.
    ChroniclerEngine::GetInstance().RestartGame();
    ChroniclerEngine::GetInstance().GetChronicles().emplace_back(Chronicle::ChronicleType::Training);
    hub.SavePlayer(std::make_shared<PlayerProfile>("t1"));
    // Neither this entry nor the avatar below, added with false, is stored. Both have to be gone
    // after the restart.
    hub.GetWatchList().push_back("p1");
    hub.AddNewAvatar("p1", "round-face", false);
    // This entry is stored, while the next one is pushed only into the cached list. One of the two
    // comes back after the restart, hence the expected size of 1.
    hub.AddTradeToHistory(std::make_shared<TransactionHistory>());
    hub.GetTradeHistory().push_back(std::make_shared<TransactionHistory>());
    hub.TemporaryTeam = std::make_shared<test::FakeTeam>();
    // Holding these pointers also keeps the old objects alive, so a newly made one cannot get the
    // same address and look unchanged in the comparisons below.
    const auto farm = hub.GetMinorTeam<BaseballMinorTeam>();
    const auto generators = hub.GetIdleGeneratorsData();
    const auto postman = hub.GetPostmanEngine();
    const auto persona = hub.GetPersonaEngine();
    const auto articles = hub.GetQuilloEngine();
    const auto device = hub.GetGlobalPlayerProfile();

    // Another writer changes the slot behind the hub's back.
    DataSaver other(temp.Path(), pool);
    other.Init();
    other.SetCurrentGameId(SLOT_A);
    other.Save(DataContainer::PREFS_PLAYER, std::make_shared<PlayerProfile>("t9"));

    hub.RestartGame();
    StadiumEngine::GetInstance().StadiumContainer = engineStore;
    ControllerEngines::Attach({});

    EXPECT_TRUE(ChroniclerEngine::GetInstance().GetChronicles().empty());
    // The chronicler is restarted while the game's hub still has a saver; then the saver is
    // released, since that hub outlives this test's folder.
    ChroniclerEngine::GetInstance().RestartGame();
    game.DataSaver.reset();
    EXPECT_EQ(hub.GetPlayer()->TeamId, "t9");
    EXPECT_NE(hub.GetMinorTeam<BaseballMinorTeam>(), farm);
    EXPECT_NE(hub.GetIdleGeneratorsData(), generators);
    EXPECT_TRUE(hub.GetWatchList().empty());
    EXPECT_FALSE(hub.GetPlayerAvatar("p1"));
    EXPECT_EQ(hub.GetTradeHistory().size(), 1u);
    EXPECT_FALSE(hub.TemporaryTeam);
    EXPECT_NE(hub.GetPostmanEngine(), postman);
    EXPECT_NE(hub.GetPersonaEngine(), persona);
    // The quillo engine and the device profile survive a restart as the same objects, unlike the
    // postman and persona engines, which are made anew.
    EXPECT_EQ(hub.GetQuilloEngine(), articles);
    EXPECT_EQ(hub.GetGlobalPlayerProfile(), device);
    EXPECT_EQ(sport->restarts, 1);
    EXPECT_EQ(otherSport->restarts, 0);
    EXPECT_EQ(stadiums->restarts, 1);
    // One restart of the hub has to reach each attached engine exactly once.
    for (const char* call :
         {"franchise.RestartGame", "stadium.Restart", "careers.RestartGame", "world.RestartGame"})
        EXPECT_EQ(log.Count(call), 1) << call;
}

TEST_F(DataContainerTest, EveryHubRestartsTheGamesBaseballKeeper) {
    const auto& store = BaseballDataContainer::Instance();
    store->DataSaver = saver;
    hub.SetGameSaveId(SLOT_A);
    const auto season = std::make_shared<BaseballSeason>();
    store->LoadGameSave(season);
    ASSERT_EQ(store->GetSeason(), season);

    // This hub was given no saver and no sport keeper, yet its restart has to clear the season
    // held by the shared baseball store.
    DataContainer fresh;
    fresh.RestartGame();
    EXPECT_FALSE(store->GetSeason());
    // The store is a singleton and must not keep a saver bound to this test's folder.
    store->DataSaver.reset();
}

TEST_F(DataContainerTest, AFarmTeamIsMadeOnFirstUseAndStoredOnlyWhenSaved) {
    hub.SetGameSaveId(SLOT_A);
    // The first request makes a complete farm team, with a name and its AI teams, and later
    // requests return the same object. The file appears only after an explicit save.
    const auto farm = hub.GetMinorTeam<BaseballMinorTeam>();
    ASSERT_TRUE(farm);
    EXPECT_EQ(hub.GetMinorTeam<BaseballMinorTeam>(), farm);
    EXPECT_FALSE(farm->Name.empty());
    EXPECT_EQ(farm->ListAiTeams.size(), static_cast<std::size_t>(MinorTeam::AI_TEAMS_COUNT));
    EXPECT_FALSE(std::filesystem::exists(SlotFile(DataContainer::PREFS_MINOR_TEAM, SLOT_A)));

    // The direct and the asynchronous save get values of their own, 7 and then 9, so the second
    // check cannot pass on what the first one wrote.
    farm->Wins = 7;
    hub.SaveMinorTeam();
    hub.RestartGame();
    EXPECT_EQ(hub.FindMinorTeam()->Wins, 7);
    hub.GetMinorTeam<BaseballMinorTeam>()->Wins = 9;
    hub.SaveMinorTeamAsync().get();
    hub.RestartGame();
    EXPECT_EQ(hub.GetMinorTeam<BaseballMinorTeam>()->Wins, 9);

    // The day's games reach the same farm team through the keeper.
    HubMinorTeamKeeper keeper(hub);
    EXPECT_EQ(keeper.GetMinorTeam(), hub.FindMinorTeam().get());
    EXPECT_EQ(&keeper.GetIdleGeneratorsData(), hub.GetIdleGeneratorsData().get());

    // SetMinorTeam changes only the hub's cached team. As nothing is saved afterwards, the restart
    // brings back the stored team with 9 wins, not this one with 2.
    auto other = std::make_shared<BaseballMinorTeam>();
    other->Wins = 2;
    hub.SetMinorTeam(other);
    EXPECT_EQ(hub.GetMinorTeam<BaseballMinorTeam>(), other);
    hub.RestartGame();
    EXPECT_EQ(hub.GetMinorTeam<BaseballMinorTeam>()->Wins, 9);

    // A slot without a farm team yet: nothing is found, nothing is made.
    hub.SetGameSaveId(SLOT_B);
    hub.RestartGame();
    EXPECT_FALSE(hub.FindMinorTeam());
    // Saving must not make a farm team either: with none found, no file may appear.
    hub.SaveMinorTeam();
    EXPECT_FALSE(std::filesystem::exists(SlotFile(DataContainer::PREFS_MINOR_TEAM, SLOT_B)));
}

TEST_F(DataContainerTest, AnUnreadableFarmTeamIsNeverReplacedByANewOne) {
    hub.SetGameSaveId(SLOT_A);
    Damage(SlotFile(DataContainer::PREFS_MINOR_TEAM, SLOT_A));
    const std::string damaged = ReadBytes(SlotFile(DataContainer::PREFS_MINOR_TEAM, SLOT_A));

    // A missing file leads to a new team, an unreadable one to null. Otherwise the next save would
    // put a fresh team over the stored one.
    EXPECT_FALSE(hub.GetMinorTeam<BaseballMinorTeam>());
    EXPECT_TRUE(hub.HasUnreadableRecord(DataContainer::PREFS_MINOR_TEAM));
    EXPECT_FALSE(HubMinorTeamKeeper(hub).GetMinorTeam());
    hub.SaveMinorTeam();
    hub.SaveMinorTeamAsync().get();
    EXPECT_EQ(ReadBytes(SlotFile(DataContainer::PREFS_MINOR_TEAM, SLOT_A)), damaged);

    // A farm team handed over on purpose may replace it.
    hub.SetMinorTeam(std::make_shared<BaseballMinorTeam>());
    hub.SaveMinorTeam();
    // The restart drops the team from memory, so the two checks below depend on the file and show
    // that it can be read again.
    hub.RestartGame();
    EXPECT_TRUE(hub.GetMinorTeam<BaseballMinorTeam>());
    EXPECT_FALSE(hub.HasUnreadableRecord(DataContainer::PREFS_MINOR_TEAM));
}

TEST_F(DataContainerTest, RetiredPlayersAreKeptPerSlot) {
    hub.SetGameSaveId(SLOT_A);
    EXPECT_TRUE(hub.GetListRetiredPlayers().empty());
    // auto makes a copy here, so growing it changes nothing in the hub. The whole list is handed
    // back and stored by SaveListRetiredPlayers.
    auto retired = hub.GetListRetiredPlayers();
    retired.push_back(std::make_shared<RetiredPlayer>("p1", "Halvorsen"));
    retired.back()->IsHallOfFame = true;
    hub.SaveListRetiredPlayers(retired);

    const auto loaded = hub.GetListRetiredPlayers();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->Name, "Halvorsen");
    EXPECT_TRUE(loaded[0]->IsHallOfFame);
    hub.SetGameSaveId(SLOT_B);
    EXPECT_TRUE(hub.GetListRetiredPlayers().empty());

    hub.SetGameSaveId(SLOT_A);
    // Clearing stores an empty list and does not delete the file, as the check for the file shows.
    hub.ClearListRetiredPlayers();
    EXPECT_TRUE(hub.GetListRetiredPlayers().empty());
    saver->WaitForPendingSaves();
    EXPECT_TRUE(std::filesystem::exists(SlotFile(DataContainer::PREFS_RETIRED_PLAYERS, SLOT_A)));

    // A list grown from the empty stand-in of a damaged file would lose every player in it.
    Damage(SlotFile(DataContainer::PREFS_RETIRED_PLAYERS, SLOT_A));
    const std::string damaged = ReadBytes(SlotFile(DataContainer::PREFS_RETIRED_PLAYERS, SLOT_A));
    auto grown = hub.GetListRetiredPlayers();
    EXPECT_TRUE(grown.empty());
    grown.push_back(std::make_shared<RetiredPlayer>("p2", "Quill"));
    // The save is refused because the list started from an unreadable file, and the damaged bytes
    // stay.
    hub.SaveListRetiredPlayers(grown);
    EXPECT_EQ(ReadBytes(SlotFile(DataContainer::PREFS_RETIRED_PLAYERS, SLOT_A)), damaged);
    // Clearing is a deliberate replacement and goes through: the file is readable again and the
    // mark is gone.
    hub.ClearListRetiredPlayers();
    EXPECT_TRUE(hub.GetListRetiredPlayers().empty());
    EXPECT_FALSE(hub.HasUnreadableRecord(DataContainer::PREFS_RETIRED_PLAYERS));
}

TEST_F(DataContainerTest, TradeHistoryKeepsTheNewestHundred) {
    hub.SetGameSaveId(SLOT_A);
    std::vector<std::string> ids;
    // With 101 entries the oldest falls out: ids[0] is gone, ids[1] is at the front and ids[100]
    // at the back. New entries join at the end.
    for (int i = 0; i < 101; ++i) {
        auto entry = std::make_shared<TransactionHistory>();
        ids.push_back(entry->Id);
        hub.AddTradeToHistory(entry);
    }
    ASSERT_EQ(hub.GetTradeHistory().size(), 100u);
    EXPECT_EQ(hub.GetTradeHistory().front()->Id, ids[1]);
    EXPECT_EQ(hub.GetTradeHistory().back()->Id, ids[100]);

    // The stored history has to be the trimmed one as well, and the later reset must also reach
    // the file, since each is checked after a restart.
    hub.RestartGame();
    ASSERT_EQ(hub.GetTradeHistory().size(), 100u);
    EXPECT_EQ(hub.GetTradeHistory().front()->Id, ids[1]);
    hub.ResetTradeHistory();
    hub.RestartGame();
    EXPECT_TRUE(hub.GetTradeHistory().empty());
}

TEST_F(DataContainerTest, GameDaysAreStoredByTheirId) {
    hub.SetGameSaveId(SLOT_A);
    auto day = std::make_shared<test::FakeGameDay>();
    // The fixed id makes the file name predictable: PREFS_GAMEDAY followed directly by the id.
    day->id = test::GAME_DAY_ID;
    day->listGameScores.push_back(std::make_shared<test::FakeGameScore>());
    day->listGameScores[0]->homeScore = 7;
    hub.saveGameDay(day);

    saver->WaitForPendingSaves();
    EXPECT_TRUE(std::filesystem::exists(SlotFile("PREFS_GAMEDAY" + test::GAME_DAY_ID, SLOT_A)));
    const auto loaded = hub.GetGameDay<test::FakeGameDay>(test::GAME_DAY_ID);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->listGameScores.size(), 1u);
    EXPECT_EQ(loaded->listGameScores[0]->homeScore, 7);
    // A deleted day has to read as null, not raise an error.
    hub.DeleteGameDay(test::GAME_DAY_ID);
    EXPECT_FALSE(hub.GetGameDay<test::FakeGameDay>(test::GAME_DAY_ID));
}

TEST_F(DataContainerTest, AvatarsPromoCodesAndColours) {
    hub.SetGameSaveId(SLOT_A);
    hub.AddNewAvatar("p1", "round-face");
    // A player has one avatar, so this replaces round-face. The one for p2 is added with false,
    // stays in memory and is lost at the restart.
    hub.AddNewAvatar("p1", "square-face");
    hub.AddNewAvatar("p2", "beard", false);
    hub.RestartGame();
    EXPECT_EQ(hub.GetPlayerAvatar("p1"), "square-face");
    EXPECT_FALSE(hub.GetPlayerAvatar("p2"));
    // The removal is stored too: after the next restart p1 is gone and p2 was never written, so
    // the map is empty.
    hub.RemoveAvatar("p1");
    hub.RestartGame();
    EXPECT_TRUE(hub.GetPlayerAvatars().empty());

    EXPECT_FALSE(hub.HasUsedPromoCode("OPENINGDAY"));
    hub.UsePromoCode("OPENINGDAY").get();
    // Using a code twice is recorded twice, hence the size of 2. Codes are compared with case, so
    // the lower-case spelling counts as unused.
    hub.UsePromoCode("OPENINGDAY").get();
    EXPECT_TRUE(hub.HasUsedPromoCode("OPENINGDAY"));
    EXPECT_FALSE(hub.HasUsedPromoCode("openingday"));
    EXPECT_EQ(hub.GetUsedPromoCodes().size(), 2u);

    CustomColor teal;
    teal.Name = "Harbor Teal";
    teal.ColorCode = "#1A7A80";
    // Custom colours belong to the device and not to a career, so they are still there after the
    // switch to SLOT_B.
    hub.SaveCustomColors({teal});
    hub.SetGameSaveId(SLOT_B);
    ASSERT_EQ(hub.GetListCustomColors().size(), 1u);
    EXPECT_EQ(hub.GetListCustomColors()[0].ColorCode, "#1A7A80");
}

TEST_F(DataContainerTest, TextEnginesOfTheGameType) {
    const auto postman = hub.GetPostmanEngine();
    EXPECT_EQ(hub.GetPostmanEngine(), postman);
    EXPECT_EQ(std::dynamic_pointer_cast<CountingPostman>(postman)->inits, 1);
    EXPECT_EQ(std::dynamic_pointer_cast<CountingPersona>(hub.GetPersonaEngine())->inits, 1);
    EXPECT_TRUE(hub.GetQuilloEngine());
    EXPECT_FALSE(hub.GetNeverendingEngine());
    // Three engines were made: postman, persona and quillo. The repeated postman request came from
    // the cache, and the neverending one gave null.
    EXPECT_EQ(engines->created, 3);

    // The restart drops the cached postman and persona, so the factory is asked again, now for
    // Racing, and returns null. The hub turns that into a logic_error for these two but passes a
    // null neverending engine on.
    hub.RestartGame();
    hub.Type = GameType::Racing;
    EXPECT_THROW(hub.GetPostmanEngine(), std::logic_error);
    EXPECT_THROW(hub.GetPersonaEngine(), std::logic_error);
    EXPECT_FALSE(hub.GetNeverendingEngine());
    EXPECT_EQ(engines->created, 3);
}

TEST_F(DataContainerTest, InitLoadsTheCataloguesOnce) {
    // Small catalogues with known contents replace the packaged ones, so the exact names and the
    // single generator can be checked.
    test::TempDir content;
    std::filesystem::create_directories(content.Path() / "Data");
    std::ofstream(content.Path() / "Data" / "teams.json") << R"({"listTeamNames": [{"name": "Tides"}]})";
    std::ofstream(content.Path() / "Data" / "lastnames.json") << R"(["Okafor", "Brandt"])";
    std::ofstream(content.Path() / "Data" / "generators.json")
        << R"({"listGenerators": [{"revenueType": 2, "initialCost": 8, "maxLevel": 4}]})";
    Resources::SetRoot(content.Path());

    hub.Init(nullptr, nullptr);
    EXPECT_EQ(hub.GetTeamData()->getListTeamNames(), std::vector<std::string>{"Tides"});
    EXPECT_EQ(hub.GetListLastNames(), (std::vector<std::string>{"Okafor", "Brandt"}));
    const auto generators = hub.GetIdleGeneratorsData();
    ASSERT_EQ(generators->listGenerators.size(), 1u);
    EXPECT_EQ(generators->listGenerators[0].revenueType, MinorTeam::REVENUE_TYPE_FANS);
    // Init makes the three text engines itself; nothing in this test has asked for one.
    EXPECT_EQ(engines->created, 3);

    // With the files gone, a second Init that loaded again could not find these contents. The same
    // names, the same generators object and an unchanged engine count show that it kept what it
    // had.
    std::filesystem::remove_all(content.Path() / "Data");
    hub.Init(nullptr, nullptr);
    EXPECT_EQ(hub.GetListLastNames().size(), 2u);
    EXPECT_EQ(hub.GetIdleGeneratorsData(), generators);
    EXPECT_EQ(engines->created, 3);
    // The resource root is shared by the process, and the folder it points to is removed with
    // content.
    Resources::SetRoot(test::AssetsDir());
}

// A hub without a saver throws logic_error, so missing wiring cannot be mistaken for a new device,
// where reading simply finds nothing.
TEST_F(DataContainerTest, WithoutASaveAdapterEveryRecordAccessFails) {
    DataContainer bare;
    EXPECT_THROW(bare.GetPlayer(), std::logic_error);
    EXPECT_THROW(bare.AddNewSave(), std::logic_error);
}

} // namespace
} // namespace xb
