// The prodigy career through its screens, on a clock the test moves: created
// from the clubhouse, a skill upgraded, an item bought and worn, a return
// hours later to caught-up games and a story event, a university chosen, and
// the last year's end that puts him on the club's roster.

#include "careers/ProdigyEngine.h"
#include "careers/ProdigyMetadata.h"
#include "model/TimeUtils.h"
#include "state/DataContainer.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/prodigy/ProdigyCreateScreen.h"
#include "ui/prodigy/ProdigyItemPickerScreen.h"
#include "ui/prodigy/ProdigyMainScreen.h"
#include "ui/prodigy/ProdigyShopScreen.h"

#include <QQuickItem>
#include <chrono>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

using test::MONDAY_NOON;
using test::Tr;

// Engine, profile and clock are shared singletons that outlive a test, so the constructor sets
// them up and the destructor resets the engine and the clock. The career and the hub scene belong
// to the test itself.
class ProdigyScreensTest : public ::testing::Test {
protected:
    // The scene is built from the career, so the career member has to stay declared before it. The
    // clock lambda reads this fixture's time on every call, which is why changing that one field
    // moves the engine's time.
    ProdigyScreensTest() : scene(career) {
        TimeUtils::SetClock([this] { return static_cast<double>(now); });
        DataContainer::Instance().GetPlayer()->SeasonsCount = 2;
        // Every story draw after a game succeeds.
        auto& engine = ProdigyEngine::GetInstance();
        // The tuning is done on a copy of the engine's metadata, and the text metadata already in
        // place is handed back unchanged, because InitMetadata takes both together.
        auto tuned = std::make_shared<ProdigyMetadata>(engine.Metadata());
        tuned->ProbabilityForRandomEvent = 100;
        engine.InitMetadata(tuned, engine.ProceduralTextEngine.GetProceduralTextMetadata());
        scene.Settle();
    }
    ~ProdigyScreensTest() override {
        ProdigyEngine::GetInstance().RestartGame();
        // The clock lambda holds a pointer to this fixture. Left installed, it would read a
        // destroyed object the next time something asks for the time.
        TimeUtils::SetClock(nullptr);
    }

    // The cast gives null when another type of screen is on top, so a test can assert on the
    // result to check where navigation has led.
    template <class Screen> Screen* Top() { return qobject_cast<Screen*>(scene.Top()); }
    // The default wait lets a screen change or a sheet finish moving before the next lookup.
    // Passing 0 is for reading a toast straight after the tap.
    void Tap(const char* name, int settleMs = 400) {
        scene.Click(name);
        scene.Advance(settleMs);
    }
    // The text property is set directly, with no key events. A failed ASSERT here leaves this
    // helper only; the test goes on and fails at its next check.
    void Type(const char* field, const QString& text) {
        QObject* input = scene.Find(field);
        ASSERT_TRUE(input);
        input->setProperty("text", text);
    }
    // A popup or sheet with a fade group is open while the group shows.
    bool IsOpen(const char* sheet) {
        // A sheet that is not in the scene counts as closed, so the function can be called before
        // the sheet was ever created. Without a fade group, the sheet's own visible property
        // decides.
        QObject* root = scene.Find(sheet);
        if (!root) return false;
        const auto* fade =
            qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(root, QStringLiteral("FadeGroup")));
        return fade ? fade->isVisible() : root->property("visible").toBool();
    }
    // The search starts at the dialog because names repeat: the event view and the season-end
    // dialog both have an ActionButton0, and a search of the whole scene could find the other one.
    void TapIn(const char* dialog, const char* name) {
        test::Scene::Click(ObjectTreeUtils::FindDeepChild(scene.Find(dialog), QString::fromLatin1(name)));
        scene.Advance(400);
    }
    // An answer, then the button that closes the event.
    void AnswerEvent() {
        TapIn("ProdigyRandomEventView", "ActionButton0");
        TapIn("ProdigyRandomEventView", "ActionButton0");
    }
    // The pointer is not checked, so a character must exist before the call. A reference kept from
    // here is valid only as long as the engine keeps that character.
    ProdigyCharacter& Prodigy() { return *ProdigyEngine::GetInstance().GetCharacter(); }
    // This moves the engine's time and no scene timer. A scene.Advance has to follow before an
    // open screen can notice that the hours have passed.
    void AdvanceHours(double hours) { now += static_cast<std::int64_t>(hours * ProdigyEngine::HOUR_MS); }

    HubCareer career;
    HubScene scene;
    std::int64_t now = MONDAY_NOON;
};

// One long career in which each stage needs the one before it. The ASSERTs stop the test where
// later taps would have nothing to hit, while the EXPECTs let it go on.
TEST_F(ProdigyScreensTest, AProdigyGrowsFromTheClubhouseToTheClubsRoster) {
    Tap("ClubhouseTab");
    Tap("ProdigyButton");
    ASSERT_TRUE(Top<ProdigyCreateScreen>());
    scene.ScreenshotsInPlace("prodigy_create_intro");

    Tap("IntroButton");
    EXPECT_EQ(scene.Text("PickedPositionHint"), Tr("prodigy_create_position_no_pick_yet"));
    // Tapped on purpose with nothing picked: the step must not change, and the button must also
    // read as disabled.
    Tap("PositionValidateButton");
    EXPECT_FALSE(scene.IsShown("NameStep")) << "no position picked yet";
    EXPECT_FALSE(scene.Find("PositionValidateButton")->property("enabled").toBool());
    Tap("PitcherButton");
    EXPECT_EQ(scene.Text("PickedPositionHint"), Tr("prodigy_create_position_pitcher_picked"));
    EXPECT_TRUE(scene.Find("PositionValidateButton")->property("enabled").toBool());
    // A pitcher has no further choice to make, so the list of field positions stays hidden. The
    // side that was not picked is dimmed to half opacity, and picking the batter below reverses
    // this.
    EXPECT_FALSE(scene.IsShown("BatterPositions"));
    EXPECT_DOUBLE_EQ(scene.Find("BatterButton")->property("opacity").toDouble(), 0.5);
    Tap("BatterButton");
    ASSERT_TRUE(scene.IsShown("BatterPositions"));
    EXPECT_DOUBLE_EQ(scene.Find("PitcherButton")->property("opacity").toDouble(), 0.5);
    Tap("PositionButton_SS");
    // The sentence for SS is the entry at index 4, the fifth, of the translated array. A change to
    // the order of that array would break this check.
    EXPECT_EQ(scene.Text("PickedPositionHint").toStdString(),
              TranslationService::Instance()->GetStringArray("prodigy_create_position_picked")[4]);
    EXPECT_DOUBLE_EQ(scene.Find("PositionButton_C")->property("opacity").toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(scene.Find("PositionButton_SS")->property("opacity").toDouble(), 1);
    scene.ScreenshotsInPlace("prodigy_create_position");
    Tap("PositionValidateButton");
    // Five characters as typed but one after trimming, so the length has to be checked on the
    // trimmed name. Counting the spaces would let it through.
    Type("FirstNameField", QStringLiteral("  T  "));
    Type("LastNameField", QStringLiteral("Kerrigan"));
    Tap("NameValidateButton");
    EXPECT_FALSE(scene.IsShown("SkillsStep")) << "a one-letter name stays on the name step";
    Type("FirstNameField", QStringLiteral("  Tomas Alexander Benedict  "));
    Tap("NameValidateButton");
    ASSERT_TRUE(scene.IsShown("SkillsStep"));
    EXPECT_EQ(scene.Text("SkillPointsLabel"), QStringLiteral("25"));
    // The step cannot be left before a point is spent; the first improvement enables the button.
    EXPECT_FALSE(scene.Find("SkillsValidateButton")->property("enabled").toBool());
    Tap("SkillToImproveButton");
    EXPECT_TRUE(scene.Find("SkillsValidateButton")->property("enabled").toBool());
    EXPECT_EQ(scene.Text("Skill1ValueLabel"), QStringLiteral("2"));
    // The price is asked for by the current level: 1 gives the cost of reaching level 2. Reading
    // it from the engine keeps the sums below right when the prices are tuned.
    const int secondLevel = ProdigyEngine::GetInstance().GetNextSkillLevelPrice(1);
    EXPECT_EQ(scene.Text("SkillPointsLabel"), QString::number(25 - secondLevel));
    scene.ScreenshotsInPlace("prodigy_create_skills");
    Tap("SkillsValidateButton");
    Tap("ItemAwardButton");
    // The creation screen shows 0 once the gift is taken. That is its own display: the balance
    // stored on the character is compared further down with that of a newly built one.
    EXPECT_EQ(scene.Text("ProdigyPointsLabel"), QStringLiteral("0"));
    Tap("CreateButton");

    ASSERT_TRUE(Top<ProdigyMainScreen>());
    // This reference is used down to the rookie contract. Accepting the contract removes the
    // character from the engine, so nothing may read it after that tap.
    auto& prodigy = Prodigy();
    // The steps are trim, cut, trim. The trimmed name cut to sixteen characters is "Tomas
    // Alexander " with a space at its end, and the second trim leaves fifteen. Cutting before the
    // first trim would have lost the final "r".
    EXPECT_EQ(prodigy.FirstName, "Tomas Alexander") << "trimmed and cut to sixteen characters";
    EXPECT_EQ(prodigy.Name, "Kerrigan");
    EXPECT_EQ(prodigy.Skill1, 2);
    EXPECT_EQ(prodigy.SkillPoints, 25 - secondLevel);
    // The first glove is a gift: worn, and paid for with none of his points.
    EXPECT_EQ(prodigy.ProdigyPoints, ProdigyCharacter(0).ProdigyPoints);
    EXPECT_EQ(prodigy.ListEquipedItems, std::vector<std::string>{ProdigyEngine::GetInstance().Metadata().InitialItemId});
    EXPECT_EQ(scene.Text("ProdigyName"), QString::fromStdString(prodigy.FirstName + " Kerrigan"));
    // Game 1 of 82, due five minutes after creation. The countdown is exact because the engine's
    // time stands still until AdvanceHours is called; scene.Advance does not move it.
    EXPECT_EQ(scene.Text("NextGameLabel"), Tr("prodigy_next_game_formatter", {1, 82, "00:05:00"}));
    EXPECT_EQ(scene.Text("LastGameResultTitle"), Tr("prodigy_last_game_none"));

    // A skill upgrade through the sheet.
    Tap("SkillRow1");
    // Rows count from 0, so SkillRow1 is Skill2. It is still at 1 because the creation screen
    // raised Skill1.
    ASSERT_TRUE(IsOpen("ImproveSkillDialog"));
    EXPECT_EQ(scene.Text("ImproveSkillPreviousSkillValue"), QStringLiteral("1"));
    EXPECT_EQ(scene.Text("ImproveSkillNextSkillValue"), QStringLiteral("2"));
    Tap("ImproveSkillValidateButton");
    EXPECT_FALSE(IsOpen("ImproveSkillDialog"));
    EXPECT_EQ(prodigy.Skill2, 2);

    // Trainings stay locked in high school.
    Tap("TrainingButton0", 0);
    EXPECT_EQ(scene.stack.ShownToast(), Tr("prodigy_training_not_available"));

    // An item bought in the shop and worn from the picker.
    prodigy.ProdigyPoints = 5000;
    Tap("ShopButton");
    ASSERT_TRUE(Top<ProdigyShopScreen>());
    EXPECT_EQ(scene.Text("ProdigyPointsLabel"), QStringLiteral("5000"));
    // The full eight hours are left because no engine time has passed since the offer was drawn at
    // creation.
    EXPECT_EQ(scene.Text("ShopRefreshTimeLabel"), Tr("prodigy_shop_next_refresh", {"08:00:00"}));
    scene.ScreenshotsInPlace("prodigy_shop");
    std::string bought;
    // The loop overwrites its pick, so the last offered item other than the named glove is taken.
    // The assert catches an offer that holds nothing else.
    for (const auto& id : prodigy.ListShopItemsId)
        if (id != "sandlot_glove") bought = id;
    ASSERT_FALSE(bought.empty());
    const auto offers = ProdigyEngine::GetInstance().GetItemsAvailableInShop();
    // The row is looked up in the list of offers the engine returns, because the button names
    // follow its order and the order of the stored ids need not match it.
    const auto row = std::find_if(offers.begin(), offers.end(), [&](const auto* item) { return item->Id == bought; }) - offers.begin();
    Tap(("EquipmentCasePrefab" + std::to_string(row)).c_str());
    ASSERT_TRUE(IsOpen("ProdigyItemDetailsDialog"));
    // The training's toast has gone.
    scene.Advance(5000);
    Tap("BuyButton", 0);
    EXPECT_EQ(scene.stack.ShownToast(), Tr("prodigy_shop_success"));
    scene.Advance(400);
    EXPECT_EQ(prodigy.ListOwnedItemsId.back(), bought);
    EXPECT_LT(prodigy.ProdigyPoints, 5000);
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);
    ASSERT_TRUE(Top<ProdigyMainScreen>());
    Tap("EquipmentCase1");
    ASSERT_TRUE(Top<ProdigyItemPickerScreen>());
    EXPECT_FALSE(scene.IsShown("EmptyItemsCard"));
    // The picker leaves out items that are already worn, so with the first glove on, row 0 is the
    // item just bought. Its BuyButton puts the item on and returns to the main screen.
    Tap("EquipmentCasePrefab0");
    Tap("BuyButton");
    ASSERT_TRUE(Top<ProdigyMainScreen>());
    EXPECT_NE(std::find(prodigy.ListEquipedItems.begin(), prodigy.ListEquipedItems.end(), bought),
              prodigy.ListEquipedItems.end());

    // Five hours later: the games caught up and a story event waits.
    AdvanceHours(5);
    scene.Advance(100);
    // The first game was due after five minutes and a second one falls within the five hours. Both
    // are played in one catch-up, yet a single story event is recorded although every draw
    // succeeds.
    EXPECT_EQ(prodigy.GamesPlayedThisSeason, 2);
    ASSERT_TRUE(IsOpen("ProdigyRandomEventView"));
    EXPECT_EQ(prodigy.ListPreviousEventsId.size(), 1u);
    EXPECT_NE(scene.Text("LastGameResultTitle"), Tr("prodigy_last_game_none"));
    scene.ScreenshotsInPlace("prodigy_event");
    AnswerEvent();
    EXPECT_FALSE(IsOpen("ProdigyRandomEventView"));
    scene.ScreenshotsInPlace("prodigy_main");

    // The year's last game opens its end: a university is chosen.
    prodigy.GamesPlayedThisSeason = 81;
    AdvanceHours(2);
    scene.Advance(100);
    // The last game can bring a story event of its own. It has to be answered first, since the
    // season's end is looked for after it.
    if (IsOpen("ProdigyRandomEventView")) AnswerEvent();
    ASSERT_TRUE(IsOpen("ProdigyEndSeasonDialog"));
    TapIn("ProdigyEndSeasonDialog", "ActionButton1");
    // Level 0 is the high school year and 1 the first at university, so the choice must both raise
    // the level and replace the school's name.
    EXPECT_EQ(prodigy.Level, 1);
    EXPECT_NE(prodigy.University, "Cedar Hollow High");
    EXPECT_EQ(scene.Text("ProdigyUniversity"), QString::fromStdString(prodigy.University));

    // The last university year ends with the rookie contract.
    prodigy.Level = 3;
    prodigy.GamesPlayedThisSeason = 82;
    // The fields were written behind the screen's back and no game was played, so the screen has
    // to be told to redraw.
    Top<ProdigyMainScreen>()->UpdateUi();
    scene.Advance(100);
    EXPECT_TRUE(scene.IsShown("EndProdigyButton"));
    EXPECT_FALSE(scene.IsShown("NextGameLayout"));
    Tap("EndProdigyButton");
    ASSERT_TRUE(IsOpen("ProdigyEndSeasonDialog"));
    TapIn("ProdigyEndSeasonDialog", "ActionButton0");
    EXPECT_FALSE(ProdigyEngine::GetInstance().GetCharacter());
    EXPECT_TRUE(DataContainer::Instance().GetPlayer()->HasPlayedProdigy);
    // The roster holds pointers to the general player type, so each one is cast before the prodigy
    // flag and the name are read. A player of another type gives null and is passed over.
    const auto roster = career.UserTeam().GetListAllPlayers();
    const bool joined = std::any_of(roster.begin(), roster.end(), [](const auto& player) {
        const auto* baseball = dynamic_cast<const BaseballPlayer*>(player.get());
        return baseball && baseball->IsProdigy && baseball->Name == "Kerrigan";
    });
    EXPECT_TRUE(joined);
}

TEST_F(ProdigyScreensTest, AStoredProdigyGoesStraightToHisScreen) {
    // The character is created in the engine before any prodigy screen opens, as when a save is
    // loaded. The arguments are position, first name and last name.
    ProdigyEngine::GetInstance().CreateCharacter("P", "Ana", "Ruiz");
    scene.stack.screens->LoadScreen("Prodigy/ProdigyCreateScreen", nullptr, true);
    scene.Advance(400);
    ASSERT_TRUE(Top<ProdigyMainScreen>());
    EXPECT_EQ(scene.Text("ProdigyPosition"), Tr("starter"));
    // The two are the hub and the main screen. A creation screen left in between would make three,
    // and going back would lead to it.
    EXPECT_EQ(scene.stack.screens->Screens().size(), 2u) << "the creation screen closed itself";
}

TEST_F(ProdigyScreensTest, AProfileThatRaisedAProdigyIsToldWhyNoOtherStarts) {
    auto profile = DataContainer::Instance().GetPlayer();
    profile->HasPlayedProdigy = true;
    Tap("ClubhouseTab");
    // An online save that runs no scenario offers no further prodigy.
    Tap("ProdigyButton", 0);
    EXPECT_EQ(scene.stack.ShownToast(), Tr("prodigy_already_played"));
    scene.Advance(5000);
    // The profile stays marked; only this flag of the save changes. That is enough for the same
    // button to open the creation screen, now with a popup showing.
    career.season->SeasonConfig->CanPlayMpMode = false;
    Tap("ProdigyButton");
    ASSERT_TRUE(Top<ProdigyCreateScreen>());
    EXPECT_TRUE(scene.Find("FabulousPopup")->property("visible").toBool());
}

TEST_F(ProdigyScreensTest, TheMainScreenShowsGaugesLimitsAndTheSeasonLine) {
    // The main screen shows the engine's character, so he is created before it loads. As a pitcher
    // he gets the pitching form of the season line checked at the end.
    auto& prodigy = *ProdigyEngine::GetInstance().CreateCharacter("P", "Ana", "Ruiz");
    scene.stack.screens->LoadScreen("Prodigy/ProdigyMain", nullptr, true);
    scene.Advance(400);
    auto* main = Top<ProdigyMainScreen>();
    ASSERT_TRUE(main);
    // Gauges 0..10 show pictures 0..4.
    for (const auto& [gauge, picture] : {std::pair{0, 0}, {1, 0}, {2, 0}, {3, 1}, {9, 4}, {10, 4}}) {
        // The pairs fit (gauge - 1) / 2 in whole numbers: 3 gives 1, while 9 and 10 both give 4.
        // At 0 the division rounds toward zero and gives 0.
        prodigy.LevelConfidence = gauge;
        main->UpdateUi();
        EXPECT_EQ(scene.Find("ConfidenceValueImage")->property("level").toInt(), picture) << gauge;
    }
    // A skill at the year's maximum opens the sheet with nothing to buy.
    prodigy.Skill3 = 25;
    main->UpdateUi();
    Tap("SkillRow2");
    ASSERT_TRUE(IsOpen("ImproveSkillDialog"));
    // At the maximum there is no next level to price, so the text shows 0 and the button is
    // disabled. The sheet itself still opens.
    EXPECT_EQ(scene.Find("ImproveSkillDialog")->property("validateText").toString(), Tr("prodigy_skill_improve_validate", {0}));
    EXPECT_FALSE(scene.Find("ImproveSkillValidateButton")->property("enabled").toBool());
    QMetaObject::invokeMethod(scene.Find("ImproveSkillDialog"), "close");
    // The countdown stops at zero rather than running below it.
    prodigy.GamesPlayedThisSeason = 82;
    AdvanceHours(1);
    scene.Advance(50);
    // The number shown is games played plus one, hence 83 of 82 after the last game. An hour has
    // passed on a five-minute countdown, and it reads zero.
    EXPECT_EQ(scene.Text("NextGameLabel"), Tr("prodigy_next_game_formatter", {83, 82, "00:00:00"}));
    EXPECT_EQ(prodigy.GamesPlayedThisSeason, 82) << "no game past the year's last";
    // The season line gives the ERA as its shortest text.
    prodigy.Runs = 1;
    // The ERA is runs times nine over innings: 1 x 9 / 3 is 3.00, and with 7 innings below 9 / 7
    // is 1.2857, shown as 1.29.
    prodigy.Innings = 3;
    scene.Advance(5000);
    main->OnStatsLineClick();
    scene.Advance(100);
    EXPECT_EQ(scene.stack.ShownToast(), QStringLiteral("3IP 0H 1R 0BB 0K 3.00 ERA"));
    prodigy.Innings = 7;
    // The earlier toast has to be gone first, or the check below could read the old line.
    scene.Advance(5000);
    main->OnStatsLineClick();
    scene.Advance(100);
    EXPECT_EQ(scene.stack.ShownToast(), QStringLiteral("7IP 0H 1R 0BB 0K 1.29 ERA"));
}

TEST_F(ProdigyScreensTest, TheWeekendShopKeepsItsOfferAndRedrawsWhenTheCountdownEnds) {
    // Saturday 26 December 2026, noon UTC.
    now = MONDAY_NOON - 2 * 24 * ProdigyEngine::HOUR_MS;
    // The day must be set before this call, because the shop's first offer is drawn when the
    // character is created.
    auto& prodigy = *ProdigyEngine::GetInstance().CreateCharacter("P", "Ana", "Ruiz");
    // The weekend is judged in the device's own time zone, and in zones far enough from UTC this
    // moment is no longer Saturday. The test is then skipped, not failed.
    if (!ProdigyEngine::HasWeekendDrop()) GTEST_SKIP() << "the device's zone puts noon UTC on another day";
    ASSERT_EQ(prodigy.ListShopItemsId.size(), 5u);
    prodigy.ProdigyPoints = 1000;
    scene.stack.screens->LoadScreen("Prodigy/ProdigyItemPicker", nullptr, true);
    scene.Advance(400);
    EXPECT_TRUE(scene.IsShown("EmptyItemsCard")) << "only the worn first glove is owned";
    scene.stack.screens->GoBack(true, nullptr);
    scene.stack.screens->LoadScreen("Prodigy/ProdigyShop", nullptr, true);
    scene.Advance(400);
    // The button stays enabled at the weekend. The refusal comes as a toast after the tap, and
    // neither the offer nor the points may change.
    EXPECT_TRUE(scene.Find("RefreshButton")->property("enabled").toBool());
    const auto offer = prodigy.ListShopItemsId;
    Tap("RefreshButton", 0);
    EXPECT_EQ(scene.stack.ShownToast(), Tr("prodigy_shop_xur_refresh_error"));
    EXPECT_EQ(prodigy.ListShopItemsId, offer);
    EXPECT_EQ(prodigy.ProdigyPoints, 1000);
    // Past the refresh time the open shop draws its next offer by itself.
    AdvanceHours(8.5);
    scene.Advance(50);
    // The next refresh counts from the moment of the draw, not from the time it was due. Created
    // at T and due at T + 8, the shop is redrawn at T + 8.5 and next due at T + 16.5 hours.
    EXPECT_EQ(prodigy.NextShopRefreshTime, now + 8 * ProdigyEngine::HOUR_MS);
}

} // namespace
} // namespace xb
