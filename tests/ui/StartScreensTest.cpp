// The start of the app: the scene start-ups, the main menu with its terms and
// sound switch, the loading screen's backup and the saved-careers list.
#include "careers/MyPlayerEngine.h"
#include "careers/ProdigyEngine.h"
#include "careers/UniversityEngine.h"
#include "model/GameSaveMetadata.h"
#include "model/PlayerProfile.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/HighSchoolEngine.h"
#include "state/AnalyticsConstants.h"
#include "state/AppConsts.h"
#include "state/DataContainer.h"
#include "state/GameSettings.h"
#include "state/SettingsService.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/ListedSave.h"
#include "text/ChroniclerEngine.h"
#include "text/IPostmanEngine.h"
#include "ui/AppRoadFixture.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/AppHost.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/start/MainMenuScreen.h"
#include "ui/start/SceneStart.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace xb {
namespace {

using test::Scene;
using test::TestClock;

// Fills the data folder before the app starts, as earlier runs would have.
class EarlierRuns {
public:
    // The base saver is swapped into the shared hub, so test helpers that work through the hub
    // write into this folder. The single worker runs its writes one at a time, and the saver that
    // was there before is kept for the destructor.
    explicit EarlierRuns(const std::filesystem::path& folder)
        : saver(std::make_shared<DataSaver>(folder, std::make_shared<WorkerPool>(1))),
          previous(hub.DataSaver) {
        saver->Init();
        hub.DataSaver = saver;
    }
    // Tests hold an EarlierRuns in an inner block so that this runs before the app launches. The
    // wait comes first, so queued writes are finished; the hub is then restarted while it still
    // has this saver, and only after that gets its previous one back.
    ~EarlierRuns() {
        saver->WaitForPendingSaves();
        hub.RestartGame();
        hub.DataSaver = previous;
    }
    // Adds a career and returns its slot id. The new entry is taken to be the last in the list:
    // the list is copied, that entry is filled in, and the whole list is stored again. Besides
    // listing the slot, AddListedSave leaves it as the last slot, which the Continue tests rely
    // on. A lastPlayed of 0 stands for a career never played.
    std::string Career(const std::string& teamName, double lastPlayed) {
        const std::string id = test::AddListedSave(hub);
        auto saves = *hub.GetListGameSaves();
        saves.back().TeamName = teamName;
        saves.back().TeamColor = "#A8432F";
        saves.back().LastModificationDate = lastPlayed;
        // Records that belong to no single career, such as this list, the settings and the last
        // slot's id, are saved with false. The player and the watch list leave the argument out
        // and are saved after a slot has been made current.
        saver->Save(DataContainer::PREFS_GAME_SAVES, std::make_shared<std::vector<GameSaveMetadata>>(saves),
                    false);
        return id;
    }

    // Members are initialised in the order they are declared, and previous is read through hub, so
    // hub has to stay above it.
    DataContainer& hub = DataContainer::Instance();
    std::shared_ptr<DataSaver> saver;
    std::shared_ptr<IDataSaver> previous;
};

TEST(SceneStartTest, TheGameSceneWiresTheEnginesAndPicksTheFirstScreen) {
    test::AppRoad app;
    QObject owner;
    AppHost::CreateSoundPlayer(&owner, true);
    // The engines are singletons and may still hold catalogues from an earlier test. Emptying them
    // first means the checks below pass only if StartGameScene filled them.
    UniversityEngine::GetInstance().InitMetadata(nullptr);
    ProdigyEngine::GetInstance().InitMetadata(nullptr, nullptr);
    MyPlayerEngine::GetInstance().MyPlayerMetadata.reset();
    HighSchoolEngine::GetInstance().InitMetadatas(nullptr);
    // No career has a player yet, so the first screen is the one that creates a career.
    EXPECT_EQ(SceneStart::StartGameScene(app.data.Path()), SceneStart::CREATION_ROUTE);
    // The career catalogues reach their engines through the game's career engines.
    EXPECT_TRUE(UniversityEngine::GetInstance().UniversityMetadatas);
    EXPECT_TRUE(ProdigyEngine::GetInstance().ProdigyMetadata);
    EXPECT_TRUE(MyPlayerEngine::GetInstance().MyPlayerMetadata);
    EXPECT_TRUE(HighSchoolEngine::GetInstance().HighSchoolMetadatas);
    // Real text engines: a career can start.
    EXPECT_NO_THROW(DataContainer::Instance().GetPostmanEngine());
    EXPECT_TRUE(DataContainer::Instance().StringProvider);
    // No stored settings on a first launch: the game starts silent, though the
    // settings screen offers the default record with sound on.
    EXPECT_STREQ(SceneStart::SoundEvent(), AnalyticsConstants::EVENT_FX_OFF);
    EXPECT_FALSE(FxManager::Instance()->IsSoundEnabled());
    EXPECT_TRUE(SettingsService::GetInstance().GetGameSettings()->HasSoundEnabled);
    auto settings = SettingsService::GetInstance().GetGameSettings();
    settings->HasSoundEnabled = true;
    SettingsService::GetInstance().SaveGameSettings(settings);
    // The event follows the stored settings, so saving the record is enough to change it from off
    // to on, with no new scene start.
    EXPECT_STREQ(SceneStart::SoundEvent(), AnalyticsConstants::EVENT_FX_ON);

    // The slot has to exist before the player and the chronicle are saved, as both belong to the
    // current career. With a player on a team stored, the same scene start now leads to the hub.
    DataContainer::Instance().AddNewSave();
    DataContainer::Instance().SavePlayer(std::make_shared<PlayerProfile>("team-1"));
    ChroniclerEngine::GetInstance().AddChronicle(static_cast<Chronicle::ChronicleType>(0));
    ChroniclerEngine::GetInstance().SaveChronicles();
    EXPECT_EQ(SceneStart::StartGameScene(app.data.Path()), SceneStart::HUB_ROUTE);
    // The engines started with the slot current, so they hold its records.
    EXPECT_EQ(ChroniclerEngine::GetInstance().GetChronicles().size(), 1u);
    // A scene name that is not known is refused with an exception instead of falling back to some
    // first screen.
    EXPECT_THROW(SceneStart::Start("Nowhere", app.data.Path()), std::invalid_argument);
}

TEST(MainMenuTest, TheTermsAreAskedOnlyOfANewPlayer) {
    test::AppRoad app;
    app.Launch();
    ASSERT_TRUE(app.IsShown("PrivacyPopup"));
    // Coming back from a pushed screen does not ask again.
    static_cast<MainMenuScreen*>(app.screens->CurrentScreen())->PrivacyPopup->Hide();
    // The test moves the clock by hand, giving the hidden popup time to go before the next tap.
    TestClock::Instance().Advance(400);
    app.Click("LoadGameButton");
    app.Click("BackButton");
    // One screen left means that Back removed the list of careers and uncovered the menu itself,
    // rather than adding a second menu on top.
    EXPECT_EQ(app.screens->Screens().size(), 1u);
    EXPECT_FALSE(app.IsShown("PrivacyPopup"));
    app.Quit();

    // A player who already has careers is never asked for the terms.
    test::AppRoad veteran;
    std::string earlierId;
    {
        EarlierRuns earlier(veteran.data.Path());
        earlierId = earlier.Career("The Boston Harbormasters", 100);
        // Career has just recorded its slot as the last one. A null record in its place leaves a
        // player who has a listed career but none to continue.
        earlier.saver->Save(DataContainer::PREFS_LAST_GAME_SAVE, std::shared_ptr<std::string>(), false);
    }
    veteran.Launch();
    veteran.Click("NewGameButton");
    EXPECT_EQ(veteran.CurrentRoute(), "MainMenu/LoadingScreen");
    // The new slot is current, and listed only once its career is stored.
    const std::string newId = DataContainer::Instance().Saver().GetCurrentGameId();
    // An empty id would mean that no slot is current, so the new id must be both filled and
    // different from the earlier one. The list still has one entry, the earlier career.
    EXPECT_FALSE(newId.empty());
    EXPECT_NE(newId, earlierId);
    EXPECT_EQ(DataContainer::Instance().GetListGameSaves()->size(), 1u);
}

// A damaged or foreign record of the last slot must not keep the game from starting.
TEST(MainMenuTest, ALastSlotThatIsNoSlotIdIsIgnoredAndTheMenuOpens) {
    test::AppRoad app;
    {
        EarlierRuns earlier(app.data.Path());
        earlier.Career("The Boston Harbormasters", 100);
        // This has to follow Career, which stores a proper id under the same key. Slot ids become
        // part of file names, and this value holds path separators.
        earlier.saver->Save(DataContainer::PREFS_LAST_GAME_SAVE, std::make_shared<std::string>("../../elsewhere"),
                            false);
    }
    app.Launch();
    EXPECT_EQ(app.CurrentRoute(), SceneStart::MAIN_MENU_ROUTE);
    // The career is still listed, but Continue depends on the last slot, so the button stays
    // hidden and no slot becomes current.
    EXPECT_FALSE(app.Item("ContinueButton")->isVisible());
    EXPECT_EQ(DataContainer::Instance().Saver().GetCurrentGameId(), "");
}

TEST(MainMenuTest, TheSoundSwitchShowsWhatATapDoesAndIsSaved) {
    test::AppRoad app;
    app.Launch();
    // No stored settings: the default record has sound on.
    EXPECT_TRUE(app.Item("SoundDisabledIcon")->isVisible());
    EXPECT_FALSE(app.Item("SoundEnabledIcon")->isVisible());
    app.Click("SoundSettingButton");
    EXPECT_TRUE(app.Item("SoundEnabledIcon")->isVisible());
    // Reset makes the service forget the record it holds, so the next read has to come from
    // storage. Had the tap not been saved, the default would come back with sound on and the check
    // would fail.
    SettingsService::GetInstance().Reset();
    EXPECT_FALSE(SettingsService::GetInstance().GetGameSettings()->HasSoundEnabled);
}

TEST(MainMenuTest, ALastSlotWithoutItsRecordStillContinues) {
    test::AppRoad app;
    std::string lost;
    {
        EarlierRuns earlier(app.data.Path());
        lost = test::AddListedSave(earlier.hub);
        // The empty list replaces the one AddListedSave wrote, while the last slot's id stays.
        // Continue therefore points at a slot with no name, colour or logo of its own.
        earlier.saver->Save(DataContainer::PREFS_GAME_SAVES,
                            std::make_shared<std::vector<GameSaveMetadata>>(), false);
    }
    app.Launch();
    ASSERT_TRUE(app.Item("ContinueButton")->isVisible());
    EXPECT_TRUE(app.Item("ContinueTeamName")->property("text").toString().isEmpty());
    EXPECT_EQ(app.Item("ContinueTeamLogo")->property("logo"), app.Item("DefaultTeamLogo")->property("logo"));
    app.Click("ContinueButton");
    // The game scene loads a second after the backup, not before.
    TestClock::Instance().Advance(500);
    EXPECT_EQ(app.CurrentRoute(), "MainMenu/LoadingScreen");
    // The slot has no player, so continuing it ends at the creation screen, with the same slot
    // current.
    ASSERT_TRUE(app.WaitForScreen(SceneStart::CREATION_ROUTE));
    EXPECT_EQ(DataContainer::Instance().Saver().GetCurrentGameId(), lost);
    // A slot without a season is not backed up.
    EXPECT_FALSE(std::filesystem::exists(app.data.Path() / "XB21" / ("Save_" + lost + "_bck")));
}

TEST(MainMenuTest, ADamagedListOfCareersStartsNoNewOne) {
    test::AppRoad app;
    {
        EarlierRuns earlier(app.data.Path());
        earlier.Career("The Boston Harbormasters", 100);
        auto settings = std::make_shared<GameSettings>();
        // Accepted terms keep the privacy popup away from the New Game button, whatever the menu
        // makes of a list it cannot read.
        settings->HasAcceptedTerms = true;
        earlier.saver->Save(AppConsts::PREFS_SETTINGS, settings, false);
    }
    const auto list =
        app.data.Path() / "XB21" / "Save" / (std::string(DataContainer::PREFS_GAME_SAVES) + ".binary");
    // Written after the block above, when the earlier saver has finished and can no longer
    // overwrite it. The unnamed stream closes at the end of the statement, so the text is on disk
    // before the launch.
    std::ofstream(list, std::ios::binary | std::ios::trunc) << "not a list of careers";
    app.Launch();
    app.Click("NewGameButton");
    EXPECT_EQ(app.ShownToast(),
              QStringLiteral("Your saved careers cannot be read, so no new one was started."));
    EXPECT_EQ(app.screens->Screens().size(), 1u);
    // The file must keep its exact bytes: storing a list with only a new career in it would have
    // destroyed what might still be recovered.
    std::ifstream in(list, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a list of careers");
}

// A career whose saved days cannot be read stays closed and says what to do;
// one whose last days were damaged opens at the last whole day and says so.
TEST(MainMenuTest, ACareerWhoseSavedDaysCannotBeReadSaysWhyBeforeItOpens) {
    // One obstacle at the journal's path: make puts it there, and toast and route are what the
    // player sees after tapping Continue. The first case stays on the menu, the second goes on to
    // the loading screen.
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path& journal)> make;
        QString toast;
        const char* route;
    };
    const Case cases[] = {
        {"a folder at its journal's name",
         [](const std::filesystem::path& journal) { std::filesystem::create_directories(journal); },
         QStringLiteral("This career can't be opened: something else stands where its saved days belong. "
                        "Nothing was changed. Move it away and try again."),
         "MainMenu/MainMenuScreen"},
        {"a damaged journal",
         [](const std::filesystem::path& journal) {
             std::ofstream(journal, std::ios::binary) << "not a frame of saved days";
         },
         QStringLiteral("The last saved days of this career were damaged on the device and could not be read. "
                        "It goes on from the last whole day, and the damaged part is kept."),
         "MainMenu/LoadingScreen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own app and data folder, so nothing left by the folder case reaches
        // the damaged one.
        test::AppRoad app;
        std::string id;
        {
            EarlierRuns earlier(app.data.Path());
            id = earlier.Career("The Boston Harbormasters", 100);
            // The slot must be current before the player is saved, since the save goes to
            // whichever career is current.
            earlier.saver->SetCurrentGameId(id);
            earlier.saver->Save(DataContainer::PREFS_PLAYER, std::make_shared<PlayerProfile>());
        }
        const auto saves = app.data.Path() / "XB21";
        const auto journal = saves / ("Save_" + id + ".journal");
        c.make(journal);
        app.Launch();
        app.Click("ContinueButton");
        EXPECT_EQ(app.ShownToast(), c.toast);
        // Half a second is less than the second the loading screen waits, so a career that opens
        // is still seen on that screen.
        TestClock::Instance().Advance(500);
        EXPECT_EQ(app.CurrentRoute(), c.route);
        // Whatever stood at the journal's name is kept: as it was, or as the damaged days beside the career.
        std::size_t kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(saves))
            kept += entry.path().filename().string().starts_with(journal.filename().string());
        // Names are matched by their beginning, so a journal set aside under a longer name counts
        // too. Zero would mean the data was lost, and two that another journal stands beside it.
        EXPECT_EQ(kept, 1u);
    }
}

// A clean exit, or the app sent to the background, leaves no journal for the next start to read.
TEST(SceneStartTest, SettlingTheSavesLeavesNoJournalForTheNextStart) {
    test::AppRoad app;
    {
        EarlierRuns earlier(app.data.Path());
        earlier.Career("The Boston Harbormasters", 100);
    }
    app.Launch();
    auto& saver = DataContainer::Instance().Saver();
    // The id can be dereferenced because Career left its slot recorded as the last one.
    saver.SetCurrentGameId(*DataContainer::Instance().GetLastGameSaveId());
    saver.Save(DataContainer::PREFS_PLAYER, std::make_shared<PlayerProfile>());
    // One save inside the career and one outside it, so settling has both kinds to deal with.
    saver.Save(AppConsts::PREFS_SETTINGS, std::make_shared<GameSettings>(), false);
    const auto journals = [&] {
        std::size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(app.data.Path() / "XB21"))
            count += entry.path().extension() == ".journal";
        return count;
    };
    // Without a journal to begin with, the zero after settling would prove nothing.
    ASSERT_GT(journals(), 0u);
    SceneStart::SettleSaves();
    EXPECT_EQ(journals(), 0u);
    // The journals may go only if their contents are kept, so the player must still load.
    EXPECT_NE(saver.Load<PlayerProfile>(DataContainer::PREFS_PLAYER), nullptr);
}

TEST(LoadGamesTest, ListsTheLastPlayedFirstAndDeletesAfterAsking) {
    test::AppRoad app;
    std::string never, older, recent;
    {
        EarlierRuns earlier(app.data.Path());
        // The careers are added in the order 0, 100, 300, the reverse of the expected 300, 100, 0,
        // so a list left unsorted would fail.
        never = earlier.Career("The Reno Comets", 0);
        older = earlier.Career("The Boston Harbormasters", 100);
        recent = earlier.Career("The Denver Peaks", 300);
        // Storing a record in this slot gives the career saved data of its own, not just a list
        // entry, for the deletion to remove.
        earlier.saver->SetCurrentGameId(older);
        earlier.saver->Save(DataContainer::PREFS_WATCH_LIST, std::make_shared<std::vector<std::string>>());
    }
    app.Launch();
    app.Click("LoadGameButton");
    QQuickItem* content = app.Item("Content");
    ASSERT_TRUE(content);
    std::vector<QString> order;
    for (QQuickItem* row : content->childItems())
        order.push_back(row->objectName());
    EXPECT_EQ(order, (std::vector<QString>{"SaveCell_" + QString::fromStdString(recent),
                                           "SaveCell_" + QString::fromStdString(older),
                                           "SaveCell_" + QString::fromStdString(never)}));
    EXPECT_EQ(app.Find("TeamCurrentDay")->property("text").toString(), QStringLiteral("Day 1"));

    QObject* olderRow = app.Find(("SaveCell_" + older).c_str());
    // Every row has a delete button of the same name, so the search starts from the row of the
    // career to delete.
    Scene::Click(ObjectTreeUtils::FindDeepChild(olderRow, QStringLiteral("DeleteSaveButton")));
    TestClock::Instance().Advance(400);
    EXPECT_TRUE(app.IsShown("DeleteSaveDialog"));
    app.Click("ValidateDeleteButton");
    // The list is written on the worker pool; the rows follow once it is.
    for (int i = 0; i < 200 && app.Item("Content")->childItems().size() != 2u; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        TestClock::Instance().Advance(16);
    }
    ASSERT_EQ(app.Item("Content")->childItems().size(), 2u);
    for (QQuickItem* row : app.Item("Content")->childItems())
        EXPECT_NE(row->objectName(), "SaveCell_" + QString::fromStdString(older));
    EXPECT_EQ(DataContainer::Instance().GetListGameSaves()->size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(app.data.Path() / "XB21" / ("Save_" + older)));

    // Sorting again turns the order round: of the two careers left, the one with 0 now stands
    // before the one with 300.
    app.Click("SortButton");
    EXPECT_EQ(app.Item("Content")->childItems().front()->objectName(),
              "SaveCell_" + QString::fromStdString(never));
}

} // namespace
} // namespace xb
