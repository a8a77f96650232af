// The settings as a player uses them: switches kept or dropped by the way he
// leaves, the promo codes, names imported from an address and from a mod,
// bad documents refused, the mods list, and every restore asked first.

#include "model/ExceptionHandler.h"
#include "model/Logger.h"
#include "mods/ModsService.h"
#include "online/HttpTransport.h"
#include "online/PlayfabService.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "state/DataContainer.h"
#include "state/FirebaseHelper.h"
#include "state/GameSettings.h"
#include "state/SettingsService.h"
#include "store/RecordFile.h"
#include "support/MakerTestServer.h"
#include "support/ThrowawayCertificate.h"
#include "ui/GameFixtures.h"
#include "ui/HubCareer.h"
#include "ui/RecordedSounds.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/settings/ImportNamesDialog.h"
#include "ui/settings/SettingsScreen.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>

namespace xb {
namespace {

namespace fs = std::filesystem;
using test::HubCareer;
using test::HubScene;

// The services these tests touch are process-wide singletons, while the career and the mods folder
// belong to the fixture. SetUp therefore points the mods service at this test's folder, and
// TearDown puts the shared state back, so that a test starts the same whichever one ran before it.
class SettingsScreensTest : public ::testing::Test {
protected:
    // The catalogue is copied out of the source tree because the names mod test rewrites a file in
    // it. Working on the copy keeps the fixtures in the source folder unchanged from run to run.
    void SetUp() override {
        fs::copy(fs::path(XB_TEST_SOURCE_DIR) / "mods/Fixtures/catalogue", catalogue(),
                 fs::copy_options::recursive);
        // Installed mods go to a sibling of the catalogue inside the same temporary folder. The
        // copy above creates just the catalogue, so a test begins with no mod installed.
        ModsService::Instance() = std::make_shared<ModsService>(catalogue(), mods.Path() / "installed");
    }
    // GoogleTest runs this before the fixture's members are destroyed, so the mods folder and the
    // career still exist while the singletons let go of them.
    void TearDown() override {
        ModsService::Instance().reset();
        // The promo code and bug report tests put a game in progress into this container, and it
        // would outlive the career whose teams it was made from.
        BaseballDataContainer::Instance()->SaveCurrentGame(nullptr);
        // The next test's device has the settings of a new install.
        if (const auto settings = SettingsService::GetInstance().GetGameSettings())
            *settings = GameSettings();
        // The test of the switches leaves dark mode and sound on, and both reach beyond the
        // settings object that was reset above, so they are switched off separately.
        UiEnvironment::Instance().SetDarkModeEnabled(false);
        test::SetSoundSetting(false);
    }
    fs::path catalogue() const { return mods.Path() / "catalogue"; }

    // An empty stack gives an empty name, so a comparison fails with a readable message and no
    // null screen is dereferenced.
    std::string Top(HubScene& scene) { return scene.Top() ? scene.Top()->GetScreenNameForAnalytics() : ""; }
    // The 400 ms on the test clock give dialogs and screen changes time to finish. Where a check
    // wants the state straight after the tap, as with the promo code toasts, the tests call
    // scene.Click directly.
    void Tap(HubScene& scene, const char* name) {
        scene.Click(name);
        scene.Advance(400);
    }
    // Names such as CellButton, CancelButton and ConfirmButton are looked up below a named parent,
    // because several cells and popups use the same ones. The assertion leaves this helper and not
    // the calling test: after a failed lookup nothing is clicked, but the test goes on.
    void TapIn(HubScene& scene, const char* parent, const char* name) {
        QObject* widget =
            scene.Find(parent) ? scene.Find(parent)->findChild<QObject*>(QString::fromLatin1(name)) : nullptr;
        ASSERT_TRUE(widget) << parent << "/" << name;
        test::Scene::Click(widget);
        scene.Advance(400);
    }
    // The toggle has to exist in the scene, because the result of Find is used without a check.
    bool On(HubScene& scene, const char* toggle) { return scene.Find(toggle)->property("checked").toBool(); }
    // The back key of the device arrives as Escape. sendEvent delivers it before returning, so the
    // event can live on the stack, and the clock then moves on for the screen change.
    void PressDeviceBack(HubScene& scene) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&scene.stack.scene.Window(), &press);
        scene.Advance(400);
    }
    // The result is null when something other than the settings screen ended up on top, so callers
    // that use the pointer assert it first. Arguments are optional; the promo code test passes a
    // code through them.
    SettingsScreen* OpenSettings(HubScene& scene, std::shared_ptr<INavigationArgs> args = nullptr) {
        scene.stack.screens->LoadScreen("More/Settings", std::move(args), true);
        scene.Advance(400);
        return dynamic_cast<SettingsScreen*>(scene.Top());
    }
    // Expected messages are looked up by key in the screen's own strings, so a change of wording
    // does not break the tests while a wrong key still does.
    QString Text(const SettingsScreen& screen, const std::string& key) {
        return QString::fromStdString(screen.GetString(key));
    }
    // This reads through the career's saver and not through SettingsService, so a check can tell a
    // setting that was written from one that is merely set on the object in use.
    std::shared_ptr<GameSettings> Stored() { return FirebaseHelper::GetSettings(*career.saver); }
    // A roster without players makes at(0) throw, and a player of another type gives null.
    std::shared_ptr<BaseballPlayer> FirstPlayer() {
        return std::dynamic_pointer_cast<BaseballPlayer>(career.UserTeam().GetListAllPlayers().at(0));
    }
    // This form, first name, space, last name, is also the Id by which the names documents below
    // refer to a player.
    static std::string FullName(const SportsPlayer& player) { return player.FirstName + " " + player.Name; }

    // Members are destroyed in reverse order, so the career goes first and the temporary folder
    // after it.
    test::TempDir mods;
    HubCareer career;
};

// The two ways out of the screen are tried one after the other on the same career. The season
// starts with all three of its flags on, so a switch that ignored the season and showed a default
// of off would be noticed.
TEST_F(SettingsScreensTest, TheBackButtonWritesTheSwitchesAndTheDeviceBackKeyDropsThem) {
    career.season->IsUsingAutoBalanceV3 = true;
    career.season->AreInjuriesEnabled = true;
    career.season->SeasonConfig->AreHardInjuriesEnabled = true;
    // The recorder notes which music is loaded, which lets the test count starts of the menu music
    // without playing any.
    auto music = std::make_shared<test::RecordedSounds>();
    FxManager fx(music);
    fx.MainMusic = QUrl(QStringLiteral("qrc:/main"));
    HubScene scene(career);
    scene.Settle();
    Tap(scene, "MoreTab");
    ASSERT_TRUE(scene.IsShown("SettingsButton")) << "the More tab shows the settings row";
    Tap(scene, "SettingsButton");
    ASSERT_EQ(Top(scene), "SCREEN_SETTINGS");
    EXPECT_TRUE(On(scene, "AutoBalanceToggle")) << "the switch starts from the season";
    EXPECT_TRUE(On(scene, "HardInjuriesToggle"));
    EXPECT_TRUE(scene.IsShown("HardInjuriesLayout"));
    EXPECT_FALSE(On(scene, "SoundToggle"));
    scene.ScreenshotsInPlace("settings");
    QObject* scroll = scene.Find("ScrollView");
    // The largest scroll position is the content height less the visible height: content of 2000
    // in a view of 800 ends at 1200. This brings the lower rows into the second screenshot.
    scroll->setProperty("contentY",
                        scroll->property("contentHeight").toReal() - scroll->property("height").toReal());
    scene.ScreenshotsInPlace("settings_tools");
    // Back to the top, so that the taps below start from the layout the screen opened with.
    scroll->setProperty("contentY", 0);

    // The tap flips the switch on the screen, but the setting behind it must stay off until the
    // player leaves by the on-screen back button.
    Tap(scene, "SoundRow");
    EXPECT_TRUE(On(scene, "SoundToggle"));
    PressDeviceBack(scene);
    EXPECT_EQ(Top(scene), "SCREEN_MORE");
    EXPECT_FALSE(SettingsService::GetInstance().GetGameSettings()->HasSoundEnabled)
        << "the device back key drops the change";
    // A dropped change must have no side effect either: the menu music was not started while the
    // switch was on.
    EXPECT_TRUE(music->musicLoads.empty());

    Tap(scene, "SettingsButton");
    // The switch was left on a moment ago. If the screen kept its old state, or had written it,
    // this would read true.
    EXPECT_FALSE(On(scene, "SoundToggle")) << "every entry shows what is stored";
    Tap(scene, "MpNotificationsRow");
    // The notification switch does not wait for the way out. It is checked while the screen is
    // still open, which sets it apart from the sound switch above.
    EXPECT_FALSE(Stored()->HasMpNotifications) << "written at once";
    Tap(scene, "AutoBalanceRow");
    // Auto balance also changes the season while the settings are open, but not necessarily within
    // the tap, so the test waits for the flag and not for a fixed time.
    scene.RunUntil([&] { return !career.season->IsUsingAutoBalanceV3; });
    Tap(scene, "SoundRow");
    Tap(scene, "DarkModeRow");
    // Switching injuries off hides the hard injuries row but leaves its switch on. The season must
    // still end with hard injuries off, so that value has to come from combining both switches on
    // the way out, not from copying the hidden one.
    Tap(scene, "InjuriesRow");
    EXPECT_FALSE(scene.IsShown("HardInjuriesLayout"));
    EXPECT_TRUE(On(scene, "HardInjuriesToggle"));
    Tap(scene, "BackButton");
    EXPECT_EQ(Top(scene), "SCREEN_MORE");
    const auto stored = Stored();
    // The object in use and the stored copy are checked separately, because either could be
    // updated without the other.
    EXPECT_TRUE(SettingsService::GetInstance().GetGameSettings()->HasSoundEnabled);
    EXPECT_TRUE(stored->HasSoundEnabled);
    // Comparing the whole list also rejects a second load of the same track.
    EXPECT_EQ(music->musicLoads, std::vector<std::string>{"qrc:/main"}) << "the menu music starts at once";
    EXPECT_TRUE(stored->IsDarkModeEnabled);
    EXPECT_TRUE(UiEnvironment::Instance().IsDarkModeEnabled());
    EXPECT_FALSE(career.season->AreInjuriesEnabled);
    EXPECT_FALSE(career.season->SeasonConfig->AreHardInjuriesEnabled) << "no hard injuries without injuries";
}

// A code is matched without regard to case and surrounding spaces: "  openingday " is recorded as
// OPENINGDAY. The test redeems one code, then provokes four refusals, then redeems a code that
// brings a player.
TEST_F(SettingsScreensTest, APromoCodeIsRedeemedOncePerDeviceTypedAnyHow) {
    HubScene scene(career);
    scene.Settle();
    const int points = career.UserTeam().TrainingPoints();
    // The code travels in the navigation arguments, so the sheet is already open and filled and
    // the test goes straight to the validate button.
    SettingsScreen* settings = OpenSettings(scene, std::make_shared<SettingsArgs>("  openingday "));
    ASSERT_TRUE(settings);
    EXPECT_TRUE(scene.Find("PromoCodesDialog")->findChild<QQuickItem*>("FadeGroup")->isVisible())
        << "a code in the record opens the sheet";
    scene.ScreenshotsInPlace("settings_promo_code");
    Tap(scene, "PromoValidateButton");
    // Being marked as used is the sign that the redemption went through. The points are compared
    // after that, and not right after the tap.
    scene.RunUntil([&] { return DataContainer::Instance().HasUsedPromoCode("OPENINGDAY"); });
    scene.Advance(400);
    EXPECT_EQ(career.UserTeam().TrainingPoints(), points + 25);
    // The field is emptied after success. A null QString compares equal to an empty one, so either
    // form passes.
    EXPECT_EQ(scene.Find("PromoCodeField")->property("text").toString(), QString());

    // Every refusal is a toast and leaves the code as it was.
    struct Refusal {
        const char* typed;
        const char* toast;
        // This is called with true to set up the cause of the refusal and with false to undo it,
        // so a case leaves nothing behind for the next.
        std::function<void(bool)> situation;
    };
    // The current save's id is kept so that the already-used case can return to it. That case
    // moves to another save first, which shows that a used code stays used on the whole device and
    // not just in the career that redeemed it.
    const std::string slot = career.saver->GetCurrentGameId();
    const auto& store = BaseballDataContainer::Instance();
    const std::vector<Refusal> refusals = {
        {"NO-SUCH-CODE", "settings_promo_codes_invalid", [](bool) {}},
        {" OpeningDay", "settings_promo_codes_already_used",
         [&](bool on) { career.saver->SetCurrentGameId(on ? "0a1b2c3" : slot); }},
        {"bullpen50", "challenge_reward_error",
         [&](bool on) {
             // A game in progress blocks the reward. The same code bullpen50 is used again in the
             // next case, which works because a refusal must not use it up.
             store->SaveCurrentGame(
                 on ? std::make_shared<BaseballGame>(career.season->ListTeams[0], career.season->ListTeams[1])
                    : nullptr);
         }},
        {"bullpen50", "my_player_promo_code",
         [&](bool on) { career.season->SeasonConfig->IsMyFranchisePlayerMode = on; }},
    };
    // The order matters: the situation is set first, then the last toast must fade, so that its
    // text cannot be taken for the new one. The toast is read straight after the click, with no
    // time passing, so a refusal has to be decided at once.
    for (const Refusal& refusal : refusals) {
        refusal.situation(true);
        scene.RunUntil([&] { return scene.stack.ShownToast().isEmpty(); });
        Tap(scene, "PromoCodesButton");
        scene.Find("PromoCodeField")->setProperty("text", QString::fromLatin1(refusal.typed));
        scene.Click("PromoValidateButton");
        EXPECT_EQ(scene.stack.ShownToast(), Text(*settings, refusal.toast)) << refusal.toast;
        // Undone before the next case, so that a refusal has one possible cause. A game still in
        // progress, for example, could answer in place of the franchise player message.
        refusal.situation(false);
    }
    // The total still holds just the 25 points of the first code, so none of the four attempts
    // paid out.
    EXPECT_EQ(career.UserTeam().TrainingPoints(), points + 25);
    EXPECT_FALSE(DataContainer::Instance().HasUsedPromoCode("BULLPEN50"));

    // A player's code: he joins the club.
    const std::size_t roster = career.UserTeam().GetListAllPlayers().size();
    scene.RunUntil([&] { return scene.stack.ShownToast().isEmpty(); });
    Tap(scene, "PromoCodesButton");
    scene.Find("PromoCodeField")->setProperty("text", QStringLiteral("nightowl"));
    // The message names the player at once, while the code is recorded as used a little later. The
    // roster is therefore counted after that wait.
    scene.Click("PromoValidateButton");
    EXPECT_EQ(scene.stack.ShownToast(),
              QString::fromStdString(
                  settings->GetString("settings_promo_codes_player_success", std::string("Wade Harrow"))));
    scene.RunUntil([&] { return DataContainer::Instance().HasUsedPromoCode("NIGHTOWL"); });
    EXPECT_EQ(career.UserTeam().GetListAllPlayers().size(), roster + 1);
}

TEST_F(SettingsScreensTest, NamesComeFromALocalServerOnlyWithAGoodAddressAndVersion) {
    // The names import speaks https only, so the local server does too.
    const test::ThrowawayCertificate certificate;
    test::MakerTestServer server(certificate.CertificateFile(), certificate.KeyFile());
    // The trust file is set through a static function, so it applies to the whole process and not
    // just to this server. It is set back at the end of the test.
    HttpTransport::SetTrustFile(certificate.CertificateFile());
    const auto player = FirstPlayer();
    const std::string oldName = FullName(*player);
    const std::string city = career.UserTeam().City;
    // In these initialisers the pairs form an object and the extra pair of braces around them an
    // array with that one object. The player is found by his present full name and the team by its
    // city, so both are taken from the career and not written out.
    nlohmann::json names = {
        {"Version", 1},
        {"ListPlayers", {{{"Id", oldName}, {"Name", "<b>Corey</b> Lindqvist"}, {"Jersey", 44}}}},
        {"ListTeams", {{{"City", city}, {"Name", "Lamplighters"}}}}};
    // One document is served twice with different versions. dump() makes a string at that moment,
    // so changing the version afterwards does not alter what was already handed to the server.
    names["Version"] = 0;
    server.Serve("names_v0.json", names.dump());
    names["Version"] = 2;
    server.Serve("names.json", names.dump());

    HubScene scene(career);
    scene.Settle();
    SettingsScreen* settings = OpenSettings(scene);
    ASSERT_TRUE(settings);
    Tap(scene, "ImportNamesButton");
    QObject* field = scene.Find("UrlField");
    // Neither address ends in .json, as the accepted ones do. Waiting for the toast to vanish
    // keeps the second refusal from passing on the message of the first.
    for (const char* typed : {"https://a", "example.com/names.xml"}) {
        scene.RunUntil([&] { return scene.stack.ShownToast().isEmpty(); });
        field->setProperty("text", QString::fromLatin1(typed));
        scene.Click("ImportValidateButton");
        EXPECT_EQ(scene.stack.ShownToast(), Text(*settings, "settings_names_import_error_url")) << typed;
    }
    // A plain http address, even to this machine, is refused before the download would refuse it.
    for (const std::string typed : {"http://127.0.0.1:9/names.json", "http://example.com/names.json"}) {
        scene.RunUntil([&] { return scene.stack.ShownToast().isEmpty(); });
        field->setProperty("text", QString::fromStdString(typed));
        scene.Click("ImportValidateButton");
        EXPECT_EQ(scene.stack.ShownToast(), Text(*settings, "settings_names_import_error_https")) << typed;
    }
    EXPECT_TRUE(server.Requests().empty()) << "a bad address never reaches the network";
    EXPECT_EQ(ImportNamesDialog::CompleteAddress("  a.json "), "https://a.json") << "long enough to pass";
    EXPECT_EQ(ImportNamesDialog::CompleteAddress("http://localhost/a.json"), "http://localhost/a.json");

    scene.RunUntil([&] { return scene.stack.ShownToast().isEmpty(); });
    field->setProperty("text", QString::fromStdString(server.BaseUrl() + "/xb21/api/names_v0.json"));
    scene.Click("ImportValidateButton");
    // The answer comes over a real socket, which the test clock does not drive, so this waits in
    // real time.
    scene.WaitInRealTime(
        [&] { return scene.stack.ShownToast() == Text(*settings, "mp_ballpark_network_error"); });
    // The one request shows that the document did arrive, so the refusal comes from its version 0
    // and not from the address.
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(FullName(*player), oldName) << "a list from an address needs a version";

    field->setProperty("text", QString::fromStdString(server.BaseUrl() + "/xb21/api/names.json"));
    scene.RunUntil([&] { return scene.stack.ShownToast().isEmpty(); });
    scene.ScreenshotsInPlace("settings_import_names");
    scene.Click("ImportValidateButton");
    scene.WaitInRealTime([&] { return player->Name == "Lindqvist"; });
    // The angle brackets are removed and the rest is split at the space: "<b>Corey</b> Lindqvist"
    // becomes "bCorey/b Lindqvist", which gives the first name "bCorey/b" and the last name
    // "Lindqvist".
    EXPECT_EQ(player->FirstName, "bCorey/b") << "markup never reaches the styled texts";
    EXPECT_EQ(player->JerseyNumber, 44);
    EXPECT_EQ(career.UserTeam().Name, "Lamplighters");
    EXPECT_EQ(career.analytics->Count("EVENT_IMPORT_NAMES_SUCCESS"), 1);
    // Loaded afresh through the saver, because the season in memory would show the new name even
    // if nothing had been written.
    const auto saved = career.saver->Load<BaseballSeason>(DataContainer::PREFS_SEASON);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->getTeamById(career.UserTeam().Id)->Name, "Lamplighters") << "the season was saved";
    HttpTransport::SetTrustFile("");
}

TEST_F(SettingsScreensTest, ANamesModIsInstalledPickedAndImportedAndABadOneChangesNothing) {
    const auto player = FirstPlayer();
    const std::string oldName = FullName(*player);
    // The list has to name a player of this career, which is known only at run time. The temporary
    // stream closes at the end of the statement, so the file is complete before the mods screen
    // opens. Version 0, refused from an address, is used on purpose.
    std::ofstream(catalogue() / "classic_names/names.json")
        << nlohmann::json{{"Version", 0}, {"ListPlayers", {{{"Id", oldName}, {"Name", "Mika Salo"}}}}}.dump();

    HubScene scene(career);
    scene.Settle();
    SettingsScreen* settings = OpenSettings(scene);
    ASSERT_TRUE(settings);
    Tap(scene, "ImportNamesButton");
    Tap(scene, "PickFromModsButton");
    ASSERT_EQ(Top(scene), "SCREEN_MODS");
    EXPECT_TRUE(scene.Find("ModCell_12"));
    EXPECT_TRUE(scene.Find("ModCell_55"));
    EXPECT_FALSE(scene.Find("ModCell_40")) << "a mod still under review is not listed";
    EXPECT_FALSE(scene.Find("ModCell_7")) << "only names mods for a names import";

    // The same button does two things: the first tap installs the mod, and the next one, further
    // down, opens its details.
    TapIn(scene, "ModCell_12", "CellButton");
    scene.Advance(400);
    EXPECT_EQ(ModsService::Instance()->GetInstalledMods().size(), 1u)
        << "a tap installs a mod that is not installed";
    EXPECT_TRUE(scene.Find("ModCell_12")->findChild<QQuickItem*>("InstalledContainer")->isVisible());
    scene.ScreenshotsInPlace("mods");
    TapIn(scene, "ModCell_12", "CellButton");
    EXPECT_EQ(scene.Text("ModDetailsTitle"), QStringLiteral("Harbor League Names"));
    scene.ScreenshotsInPlace("mods_details");
    // Enabling the mod from the picker closes the mods screen and runs the import, so the player
    // is renamed by the time the settings are back on top.
    Tap(scene, "EnableModButton");
    EXPECT_EQ(Top(scene), "SCREEN_SETTINGS");
    EXPECT_EQ(FullName(*player), "Mika Salo") << "a mod's list needs no version";

    // Documents that do not read leave the save as it was.
    const fs::path document = ModsService::Instance()->GetInstallFolder(12, 3) / "names.json";
    // The three documents fail differently: a number where a name belongs, a path leading out of
    // the folder as avatar, and text that is not JSON. The second carries a usable name "X", so
    // the unchanged player shows that one bad field stops the rest from being applied.
    for (const std::string& bad :
         {std::string("{\"ListPlayers\": [{\"Id\": \"Mika Salo\", \"Name\": 7}]}"),
          std::string(
              "{\"ListPlayers\": [{\"Id\": \"Mika Salo\", \"Name\": \"X\", \"Avatar\": \"../../x\"}]}"),
          std::string("not json")}) {
        std::ofstream(document, std::ios::trunc) << bad;
        scene.RunUntil([&] { return scene.stack.ShownToast().isEmpty(); });
        // The picker's answer is given to the dialog directly, since the way through the mods
        // screen was walked above.
        settings->ImportNamesDialog->OnOnlineModPicked(12);
        EXPECT_EQ(scene.stack.ShownToast(), Text(*settings, "settings_mods_import_error")) << bad;
        EXPECT_EQ(FullName(*player), "Mika Salo");
    }

    // A removal that fails is reported as a failure; one that works, as done.
    for (const bool removable : {false, true}) {
        scene.RunUntil([&] { return scene.stack.ShownToast().isEmpty(); });
        if (removable) ModsService::Instance()->DownloadAndUpdate(12);
        // No arguments are passed, so the screen opens for browsing and not as a picker for the
        // names import.
        scene.stack.screens->LoadScreen("More/Mods", nullptr, true);
        scene.Advance(400);
        EXPECT_TRUE(scene.Find("ModCell_7")) << "without a picker every kind is listed";
        TapIn(scene, "ModCell_12", "CellButton");
        EXPECT_EQ(scene.Text("ModDetailsTitle"), QStringLiteral("Harbor League Names"));
        // Gone behind the screen's back: the removal cannot succeed.
        if (!removable) fs::remove_all(ModsService::Instance()->GetInstallFolder(12, 3));
        Tap(scene, "DeleteModButton");
        EXPECT_EQ(scene.stack.ShownToast(),
                  Text(*settings, removable ? "settings_mods_deleted" : "settings_mods_delete_error"));
    }
    EXPECT_TRUE(ModsService::Instance()->GetInstalledMods().empty());
}

// The parts build on each other: restores declined, default portraits, the report in three
// situations (blocked, logged out, logged in), the exported messages, and last the soft restore,
// which asks for the game scene to be loaded again.
TEST_F(SettingsScreensTest, EveryRestoreAndTheBugReportAskFirstAndTheReportKeepsTheInterruptedGame) {
    HubScene scene(career);
    scene.Settle();
    SettingsScreen* settings = OpenSettings(scene);
    ASSERT_TRUE(settings);
    for (const auto& [button, popup] : {std::pair{"RestoreBackupButton", "ConfirmRestorePopup"},
                                        std::pair{"SoftRestoreBackupButton", "ConfirmSoftRestorePopup"}}) {
        Tap(scene, button);
        auto* fade = scene.Find(popup)->findChild<QQuickItem*>("FadeGroup");
        EXPECT_TRUE(fade->isVisible()) << popup;
        TapIn(scene, popup, "CancelButton");
        // A restore started by mistake might act after a delay, so time passes before the checks.
        // The same screen object must still be on top.
        scene.Advance(1500);
        EXPECT_EQ(scene.Top(), settings) << "a no restores nothing";
        EXPECT_EQ(career.analytics->Count("EVENT_DANGER_ZONE_RESTORE"), 0);
    }

    // Default portraits go only to players without one.
    auto& avatars = DataContainer::Instance().GetPlayerAvatars();
    const auto keeper = FirstPlayer();
    // The first player gets a portrait beforehand, so that the generation has one it must leave
    // alone.
    avatars[keeper->Id] = "default/npc_portrait_male_7";
    Tap(scene, "DefaultAvatarsButton");
    TapIn(scene, "ConfirmAvatarsPopup", "ConfirmButton");
    EXPECT_EQ(avatars[keeper->Id], "default/npc_portrait_male_7");
    for (const auto& player : career.UserTeam().GetListAllPlayers())
        EXPECT_TRUE(DataContainer::Instance().GetPlayerAvatar(player->Id)) << player->Id;
    EXPECT_EQ(career.analytics->Count("EVENT_MORE_GENERATE_AVATARS"), 1);

    const auto& store = BaseballDataContainer::Instance();
    // A game in progress is the state the report could disturb. It is checked again once the last
    // report has been sent.
    store->SaveCurrentGame(
        std::make_shared<BaseballGame>(career.season->ListTeams[0], career.season->ListTeams[1]));
    // A report that cannot be written says why and where it failed.
    const auto blockedFile = UiEnvironment::Instance().DetermineSavePath("BugReports") / SettingsScreen::BUG_REPORT_FILE;
    // A folder is created at the path where the report file belongs, so opening it for writing
    // fails.
    std::filesystem::create_directories(blockedFile);
    Tap(scene, "BugReportButton");
    TapIn(scene, "ConfirmBugReportPopup", "ConfirmButton");
    const std::string cause = "Cannot write " + blockedFile.string();
    // The message takes the cause and a trace. The trace is left empty here, which gives the
    // beginning of the text, and the toast is compared by its start.
    const QString expectedStart = QString::fromStdString(settings->GetString("settings_bug_report_error", {cause, ""}));
    scene.RunUntil([&] { return scene.stack.ShownToast().startsWith(expectedStart); });
    const QString failure = scene.stack.ShownToast();
    EXPECT_TRUE(failure.startsWith(expectedStart))
        << failure.toStdString();
    EXPECT_TRUE(failure.contains("SettingsScreen::SendBugReport")) << "the trace names the failing step";
    // The folder has to go, or the reports below would fail in the same way.
    std::filesystem::remove_all(blockedFile);

    // Logged out, nothing is sent and the message does not claim it was.
    QGuiApplication::clipboard()->clear();
    Tap(scene, "BugReportButton");
    TapIn(scene, "ConfirmBugReportPopup", "ConfirmButton");
    scene.RunUntil(
        [&] { return scene.stack.ShownToast() == Text(*settings, "settings_bug_report_not_sent"); });
    EXPECT_EQ(scene.stack.ShownToast(), Text(*settings, "settings_bug_report_not_sent"));
    // Time runs past the wait of the report, so a delayed copy to the clipboard would have
    // happened by now. The clipboard was cleared before the tap, which makes its emptiness
    // meaningful.
    scene.Advance(SettingsScreen::BUG_REPORT_WAIT_MS + 100);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());

    // The reference to the service is taken after the reset, so that the login and the replaced
    // transports belong to the new instance.
    PlayfabService::ResetInstance();
    auto& backend = PlayfabService::GetInstance();
    backend.OnLoggedIn({"5D0A11", "title_player_account"}, "BEEF042");
    backend.uploadAddressPrefix = "https://backend.test/upload/";
    std::vector<std::string> routes;
    backend.transport = [&](const PlayfabService::BackendCall& call, PlayfabService::Reply done) {
        routes.push_back(call.path);
        done(call.path == "files/start" ? R"({"uploadUrl": "https://backend.test/upload/0f0f"})" : "{}");
    };
    std::string uploaded;
    // The file itself goes through a separate transport, so it does not appear among the routes.
    // Its text is kept to be compared with the file on disk.
    backend.uploadTransport = [&](const std::string&, const std::string& text, PlayfabService::Reply done) {
        uploaded = text;
        done("{}");
    };
    Tap(scene, "BugReportButton");
    EXPECT_EQ(scene.Find("ConfirmBugReportPopup")->property("hint").toString(),
              Text(*settings, "bug_report_contents"));
    scene.ScreenshotsInPlace("settings_bug_report");
    TapIn(scene, "ConfirmBugReportPopup", "ConfirmButton");
    scene.Advance(SettingsScreen::BUG_REPORT_WAIT_MS + 100);
    // The upload is announced first and closed afterwards, with no other backend call in between.
    EXPECT_EQ(routes, (std::vector<std::string>{"files/start", "files/finish"}));
    const auto reportFile = UiEnvironment::Instance().DetermineSavePath("BugReports") / SettingsScreen::BUG_REPORT_FILE;
    std::ifstream reportIn(reportFile, std::ios::binary);
    const std::string reportText((std::istreambuf_iterator<char>(reportIn)), std::istreambuf_iterator<char>());
    // Base64 once: decoded a single time it is the snapshot's record file.
    const QByteArray decoded = QByteArray::fromBase64(QByteArray::fromStdString(reportText));
    EXPECT_TRUE(RecordFile::Unwrap(decoded.toStdString()).valid) << "the report is not one Base64 layer";
    EXPECT_EQ(uploaded, reportText);
    // The two transports hold references to local variables of this test, so they are dropped with
    // the instance before those variables go out of scope.
    PlayfabService::ResetInstance();
    EXPECT_TRUE(store->GetCurrentGame()) << "the report only reads the career";
    EXPECT_TRUE(
        QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Hi Velkorn! I've sent a bug report")))
        << QGuiApplication::clipboard()->text().toStdString();

    // Messages logged by the earlier steps, such as the blocked report, are cleared so that the
    // export holds exactly the one warning.
    ExceptionHandler::Clear();
    Logger::LogWarning("The pitch clock lost a beat");
    settings->OnHiddenExportExceptionsClick();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Hi Velkorn! Here are some exceptions: \n---The pitch clock lost a beat\n"));

    // A yes puts the season back and starts the game scene again.
    std::vector<std::string> scenes;
    // The loader is replaced by a recorder, so the restart of the game shows up as a scene name
    // and nothing is loaded. It captures a local list and is therefore removed again below.
    ScreenManager::SetSceneLoader([&](const std::string& name) { scenes.push_back(name); });
    scene.RunUntil([&] { return scene.stack.ShownToast().isEmpty(); });
    Tap(scene, "SoftRestoreBackupButton");
    TapIn(scene, "ConfirmSoftRestorePopup", "ConfirmButton");
    // The player is told at once that the save is loading, and the scene starts after the wait
    // that follows.
    EXPECT_EQ(scene.stack.ShownToast(), Text(*settings, "danger_zone_restore_save_loading"));
    scene.Advance(SettingsScreen::RESTORE_WAIT_MS);
    ScreenManager::SetSceneLoader(nullptr);
    EXPECT_EQ(scenes, std::vector<std::string>{"GameScene"});
    EXPECT_EQ(career.analytics->Count("EVENT_DANGER_ZONE_RESTORE_SOFT"), 1);
}

} // namespace
} // namespace xb
