// The prodigy's dialogs from his own screen: the year's end with its
// universities, summer choices and the career's end, a story event answered,
// and the names he and his entourage go by.

#include "careers/ProdigyEngine.h"
#include "careers/ProdigyMetadata.h"
#include "model/TimeUtils.h"
#include "state/DataContainer.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/prodigy/EquipmentCase.h"
#include "ui/prodigy/ProdigyEndSeasonDialog.h"
#include "ui/prodigy/ProdigyItemDetailsDialog.h"
#include "ui/prodigy/ProdigyMainScreen.h"

#include <QQuickItem>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::MONDAY_NOON;
using test::Tr;
using test::TrString;

// Builds a choice whose outcome text follows from its name: "camp" gives "You did camp.". Tests
// can so expect the text without storing it. An empty list of conditions makes a choice without
// conditions.
ProdigyRandomEventChoice SummerChoice(const std::string& text,
                                      std::vector<ProdigyRandomEventCondition> conditions) {
    ProdigyRandomEventChoice choice;
    choice.Text = text;
    choice.Consequence = "You did " + text + ".";
    choice.IsSummerChoice = true;
    choice.ListSummerConditions = std::move(conditions);
    return choice;
}

// Drives the dialogs of the prodigy's main screen. Create comes before OpenMain, and EndTheYear
// needs the main screen on top. The In helpers then look only inside one named dialog.
class ProdigyDialogsTest : public ::testing::Test {
protected:
    ProdigyDialogsTest() : scene(career) {
        // The clock stands still on a Monday at noon, so nothing that depends on the day or the
        // hour changes with the moment the tests run.
        TimeUtils::SetClock([] { return static_cast<double>(MONDAY_NOON); });
        DataContainer::Instance().GetPlayer()->SeasonsCount = 2;
        scene.Settle();
    }
    // The engine and the clock are shared by the whole process. Both are put back here, or later
    // tests would inherit this prodigy and the fixed time.
    ~ProdigyDialogsTest() override {
        ProdigyEngine::GetInstance().RestartGame();
        TimeUtils::SetClock(nullptr);
    }

    // The engine's catalogue with its summer choices and story events replaced.
    void Tune(const std::function<void(ProdigyMetadata&)>& change) {
        auto& engine = ProdigyEngine::GetInstance();
        // The change is made on a copy, which then replaces the catalogue in the engine. The
        // procedural texts are handed back as they are, because InitMetadata takes both.
        auto tuned = std::make_shared<ProdigyMetadata>(engine.Metadata());
        change(*tuned);
        engine.InitMetadata(tuned, engine.ProceduralTextEngine.GetProceduralTextMetadata());
    }
    ProdigyCharacter& Create(const std::string& position = "SS") {
        // The reference leads to the engine's own character, so a test can change him directly and
        // see what the dialogs change. It must not be used after the engine has restarted or ended
        // him.
        auto& prodigy = *ProdigyEngine::GetInstance().CreateCharacter(position, "Ana", "Ruiz");
        // A known name, so that texts with FRIEND in them have a predictable result.
        prodigy.EntourageBestFriend = "Milo";
        return prodigy;
    }
    ProdigyMainScreen* OpenMain() {
        scene.stack.screens->LoadScreen("Prodigy/ProdigyMain", nullptr, true);
        scene.Advance(400);
        return qobject_cast<ProdigyMainScreen*>(scene.Top());
    }
    // The year's last game played: the screen opens the year's end by itself.
    void EndTheYear(ProdigyCharacter& prodigy) {
        // A season is over when the games played reach DaysInSeason. UpdateUi then makes the
        // screen notice it.
        prodigy.GamesPlayedThisSeason = ProdigyEngine::GetInstance().Metadata().DaysInSeason;
        // Zero keeps a story event from competing with the year's end. The story test sets 1
        // instead to get its event.
        prodigy.GamesSinceLastPotentialEvent = 0;
        qobject_cast<ProdigyMainScreen*>(scene.Top())->UpdateUi();
        scene.Advance(400);
    }
    // A widget of a dialog of the top screen (the screens below have their own).
    QObject* In(const char* dialog, const std::string& name) const {
        // The search first finds the dialog and then the widget within it, because names such as
        // ActionButton0 and FadeGroup occur in several dialogs.
        QObject* top = ObjectTreeUtils::FindDeepChild(scene.Top()->Root(), QString::fromLatin1(dialog));
        return ObjectTreeUtils::FindDeepChild(top, QString::fromStdString(name));
    }
    QString TextIn(const char* dialog, const std::string& name) const {
        const QObject* item = In(dialog, name);
        // A missing widget reads as an empty text. A check that some text is absent would pass on
        // it, so such a check needs another one showing that the text is there.
        return item ? item->property("text").toString() : QString();
    }
    bool ShownIn(const char* dialog, const std::string& name) const {
        const auto* item = qobject_cast<const QQuickItem*>(In(dialog, name));
        // A widget that does not exist counts as not shown, the same as a hidden one.
        return item && item->isVisible();
    }
    // Pass 0 for settleMs to read a toast right after the tap, before scene time moves on.
    void TapIn(const char* dialog, const std::string& name, int settleMs = 400) {
        test::Scene::Click(In(dialog, name));
        scene.Advance(settleMs);
    }
    // The prodigy as the slot holds him.
    ProdigyCharacter Saved() {
        auto& engine = ProdigyEngine::GetInstance();
        // Restarting drops the character in memory, so the next GetCharacter has to bring back the
        // saved one. References from Create are stale after this: call Saved last, or fetch the
        // character again.
        engine.RestartGame();
        const auto saved = engine.GetCharacter();
        // Returns a copy, or an empty character when the slot holds none, so a missing save fails
        // the comparison and not the access.
        return saved ? *saved : ProdigyCharacter();
    }
    bool IsOpen(const char* dialog) const { return ShownIn(dialog, "FadeGroup"); }
    // The texts of the shown buttons of a dialog, in order.
    std::vector<std::string> Buttons(const char* dialog) const {
        std::vector<std::string> labels;
        // Looks at the three action buttons and skips hidden ones. A position in the result
        // matches the button's number only as long as no earlier button is hidden.
        for (int i = 0; i < 3; ++i)
            if (ShownIn(dialog, "ActionButton" + std::to_string(i)))
                labels.push_back(TextIn(dialog, "ActionButtonText" + std::to_string(i)).toStdString());
        return labels;
    }

    // The scene is built from the career, so career has to be declared first. It is then also
    // destroyed last.
    HubCareer career;
    HubScene scene;
};

TEST_F(ProdigyDialogsTest, HighSchoolEndsWithThreeDifferentUniversitiesAndOnePick) {
    auto& prodigy = Create();
    ASSERT_TRUE(OpenMain());
    EndTheYear(prodigy);
    ASSERT_TRUE(IsOpen("ProdigyEndSeasonDialog"));
    const auto offered = Buttons("ProdigyEndSeasonDialog");
    ASSERT_EQ(offered.size(), 3u);
    // A set drops duplicates, so it keeps three entries only if all three names differ.
    EXPECT_EQ(std::set<std::string>(offered.begin(), offered.end()).size(), 3u)
        << "three different universities";
    EXPECT_FALSE(TextIn("ProdigyEndSeasonDialog", "MainText").isEmpty());
    // A text may hold alternatives such as {missed|nearly missed}. A brace that is still there
    // means none was picked.
    EXPECT_FALSE(TextIn("ProdigyEndSeasonDialog", "MainText").contains(QLatin1Char('{')))
        << "alternatives resolved";
    scene.ScreenshotsInPlace("prodigy_end_high_school");
    // A tap beside the sheet neither closes it nor draws other universities.
    test::Scene::Click(In("ProdigyEndSeasonDialog", "ScrimGroup"));
    scene.Advance(400);
    EXPECT_TRUE(IsOpen("ProdigyEndSeasonDialog"));
    // The same names in the same order show that the tap did not draw again. Otherwise a player
    // could tap until a university he likes came up.
    EXPECT_EQ(Buttons("ProdigyEndSeasonDialog"), offered);

    // No time passes after this tap, so the toast is read while it is still shown.
    TapIn("ProdigyEndSeasonDialog", "ActionButton1", 0);
    EXPECT_EQ(scene.stack.ShownToast(), Tr("prodigy_end_university_picked", {offered[1], "Ana"}));
    scene.Advance(400);
    EXPECT_EQ(prodigy.Level, 1);
    EXPECT_EQ(prodigy.University, offered[1]);
    // The count of games starts again with the new level, otherwise the year's end would open once
    // more at once.
    EXPECT_EQ(prodigy.GamesPlayedThisSeason, 0);
    EXPECT_FALSE(IsOpen("ProdigyEndSeasonDialog"));
    EXPECT_EQ(scene.Text("ProdigyUniversity"), QString::fromStdString(offered[1]));
    EXPECT_EQ(Saved().University, offered[1]);
}

// Replaces the summer choices with three whose conditions are known, then compares what is offered
// for several prodigies. At the end it takes the workout and checks its rewards.
TEST_F(ProdigyDialogsTest, SummerChoicesFollowLevelLoveAndTraitsAndShowWhatTheyGave) {
    // The number is the threshold and the last field the trait's name. "coach kids" gets both this
    // condition and the mentor one, and both must hold.
    ProdigyRandomEventCondition fromLevel2{ConditionType::MIN_LEVEL, 2, {}, {}};
    ProdigyRandomEventCondition mentor{ConditionType::TRAIT, 0, {}, "Mentor"};
    ProdigyRandomEventCondition inLove{ConditionType::LOVE_MIN_LEVEL, 1, {}, {}};
    // Gauges never restrict a summer choice.
    ProdigyRandomEventCondition gauge{ConditionType::LEVEL_SKILL, 9, {}, {}};
    Tune([&](ProdigyMetadata& metadata) {
        metadata.ListSummerChoices = {SummerChoice("coach kids", {fromLevel2, mentor}),
                                      SummerChoice("travel", {inLove}), SummerChoice("camp", {gauge})};
        metadata.SummerWorkoutChoice = SummerChoice("work out", {});
        // Two kinds of reward, so that the outcome text must list one line for each, in this
        // order.
        metadata.SummerWorkoutChoice.ListRewards = {{RewardType::SkillPoints, 40, {}},
                                                    {RewardType::Trait, 0, "Grinder"}};
    });
    struct Case {
        int level;
        int love;
        bool isMentor;
        std::set<std::string> offered;
    };
    // In the first case the mentor is only at level 1, in the second the level is right but the
    // trait is missing, and the third meets both. The fourth has love 2, above the 1 that "travel"
    // asks for. "camp" is in each case because its gauge condition is ignored.
    const Case cases[] = {
        {1, 0, true, {"camp"}},
        {2, 0, false, {"camp"}},
        {2, 0, true, {"coach kids", "camp"}},
        {1, 2, false, {"travel", "camp"}},
    };
    auto& prodigy = Create();
    auto* main = OpenMain();
    ASSERT_TRUE(main);
    EndTheYear(prodigy);
    for (const auto& c : cases) {
        // The open dialog was built for the previous values. Changing the prodigy takes effect
        // only when the dialog is closed and opens again below.
        prodigy.Level = c.level;
        prodigy.LoveLevel = c.love;
        prodigy.ListPersonalityTraits =
            c.isMentor ? std::vector<std::string>{"Mentor"} : std::vector<std::string>{};
        // Closed unanswered, the year's end opens again for the prodigy as he is now.
        main->EndSeasonDialog->Hide(false);
        scene.Advance(400);
        ASSERT_TRUE(IsOpen("ProdigyEndSeasonDialog")) << c.level;
        const auto shown = Buttons("ProdigyEndSeasonDialog");
        // This must stop the test on an empty list, since shown[0] and begin() + 1 are used next.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown[0], "work out") << "the workout is always the main choice";
        // The other choices are compared as a set, so their order on the buttons does not matter.
        EXPECT_EQ(std::set<std::string>(shown.begin() + 1, shown.end()), c.offered)
            << c.level << " " << c.love;
    }
    scene.ScreenshotsInPlace("prodigy_end_university_year");

    // The last case left him at level 1, so the workout takes him to level 2. The points are noted
    // first to measure only the reward of 40.
    const int skillPoints = prodigy.SkillPoints;
    TapIn("ProdigyEndSeasonDialog", "ActionButton0");
    EXPECT_EQ(prodigy.Level, 2);
    EXPECT_EQ(prodigy.SkillPoints, skillPoints + 40);
    EXPECT_EQ(TextIn("ProdigyEndSeasonDialog", "MainText").toStdString(),
              "You did work out.\n\n" + TrString("prodigy_event_reward_skill_points", {40}) + "\n" +
                  TrString("prodigy_event_reward_trait", {"Grinder"}));
    // The same dialog now shows the outcome, and its first button has changed from picking to
    // closing.
    EXPECT_EQ(Buttons("ProdigyEndSeasonDialog"), std::vector<std::string>{TrString("close")});
    scene.ScreenshotsInPlace("prodigy_end_summer_picked");
    // A second tap only closes: the year is not skipped twice.
    TapIn("ProdigyEndSeasonDialog", "ActionButton0");
    // The level is checked again after closing, because the same button skipped the year a moment
    // ago.
    EXPECT_FALSE(IsOpen("ProdigyEndSeasonDialog"));
    EXPECT_EQ(prodigy.Level, 2);
    EXPECT_EQ(Saved().Level, 2);
}

// At level 3 the career ends by a button and not by itself. The test puts it off once, ends it,
// and then ends a second prodigy to compare what is counted.
TEST_F(ProdigyDialogsTest, TheLastYearOffersOnlyTheContractThatEndsTheCareer) {
    auto& prodigy = Create();
    prodigy.Level = 3;
    ASSERT_TRUE(OpenMain());
    EndTheYear(prodigy);
    EXPECT_FALSE(IsOpen("ProdigyEndSeasonDialog")) << "the last year waits for the end button";
    scene.Click("EndProdigyButton");
    scene.Advance(400);
    ASSERT_TRUE(IsOpen("ProdigyEndSeasonDialog"));
    // One button only: neither summer choices nor universities are offered in the last year.
    EXPECT_EQ(Buttons("ProdigyEndSeasonDialog"),
              std::vector<std::string>{TrString("prodigy_end_prodigy_button")});
    // COACHTEAM is a placeholder in the text and must have been replaced by a name before it is
    // shown.
    EXPECT_FALSE(TextIn("ProdigyEndSeasonDialog", "MainText").contains(QStringLiteral("COACHTEAM")));
    scene.ScreenshotsInPlace("prodigy_end_career");
    // The career's end may be put off with a tap beside the sheet.
    test::Scene::Click(In("ProdigyEndSeasonDialog", "ScrimGroup"));
    scene.Advance(400);
    // Unlike the high school end, where a tap beside the sheet does nothing, this one closes and
    // can be opened again with the same button.
    EXPECT_FALSE(IsOpen("ProdigyEndSeasonDialog"));
    scene.Click("EndProdigyButton");
    scene.Advance(400);
    TapIn("ProdigyEndSeasonDialog", "ActionButton0");
    // The engine has no character any more, so the prodigy reference from above must not be used
    // from here on.
    EXPECT_FALSE(ProdigyEngine::GetInstance().GetCharacter());
    EXPECT_TRUE(DataContainer::Instance().GetPlayer()->HasPlayedProdigy);
    // A reference and not a copy, so the counts further down include the events of the second
    // prodigy.
    const auto& events = career.analytics->events;
    EXPECT_EQ(std::count(events.begin(), events.end(), "EVENT_PRODIGY_END_PRODIGY"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "EVENT_PRODIGY_END_FABULOUS"), 0)
        << "the first prodigy is no further one";

    // A further prodigy's end is told apart.
    Create().Level = 3;
    ASSERT_TRUE(OpenMain());
    // Create's result was not kept, so the new character is fetched from the engine.
    EndTheYear(*ProdigyEngine::GetInstance().GetCharacter());
    scene.Click("EndProdigyButton");
    scene.Advance(400);
    TapIn("ProdigyEndSeasonDialog", "ActionButton0");
    EXPECT_EQ(std::count(events.begin(), events.end(), "EVENT_PRODIGY_END_PRODIGY"), 2);
    // The counts run over the whole test: two ends in all, of which only the second is a further
    // one.
    EXPECT_EQ(std::count(events.begin(), events.end(), "EVENT_PRODIGY_END_FABULOUS"), 1);
}

TEST_F(ProdigyDialogsTest, AStoryEventShowsItsAnswersThenWhatTheAnswerGave) {
    ProdigyRandomEvent story;
    story.Id = "dialogs_test";
    story.Title = "Late Bus";
    // FRIEND stands for the best friend's name, and one of the two alternatives is picked at
    // random, so the test accepts either sentence.
    story.Text = "FRIEND {missed|nearly missed} the bus.";
    story.Portrait = "Pictures/Prodigy/portrait_friend.png";
    ProdigyRandomEventChoice wait;
    wait.Text = "Wait with FRIEND";
    wait.Consequence = "FRIEND owes you one.";
    wait.ListRewards = {{RewardType::ProdigyPoints, 25, {}}, {RewardType::LoveLevel, 1, {}}};
    ProdigyRandomEventChoice leave;
    leave.Text = "Leave";
    leave.Consequence = "Alone on the bus.";
    story.ListChoices = {wait, leave};
    Tune([&](ProdigyMetadata& metadata) {
        // A probability of 100 together with a single list holding a single story makes it certain
        // which event comes.
        metadata.ProbabilityForRandomEvent = 100;
        metadata.ListEventsMetadata.assign(1, {});
        metadata.ListEventsMetadata[0].ListEvents = {story};
    });
    auto& prodigy = Create();
    // This has to be set before the screen opens, because the event is expected as soon as it
    // does.
    prodigy.GamesSinceLastPotentialEvent = 1;
    const int points = prodigy.ProdigyPoints;
    ASSERT_TRUE(OpenMain());
    ASSERT_TRUE(IsOpen("ProdigyRandomEventView"));
    EXPECT_EQ(TextIn("ProdigyRandomEventView", "EventTitle"), QStringLiteral("Late Bus"));
    const QString text = TextIn("ProdigyRandomEventView", "EventText");
    EXPECT_TRUE(text == QStringLiteral("Milo missed the bus.") ||
                text == QStringLiteral("Milo nearly missed the bus."))
        << text.toStdString();
    // Names are filled in on the buttons too, not only in the event's text.
    EXPECT_EQ(Buttons("ProdigyRandomEventView"), (std::vector<std::string>{"Wait with Milo", "Leave"}));
    EXPECT_TRUE(ShownIn("ProdigyRandomEventView", "TeamLogo")) << "the event's portrait";
    scene.ScreenshotsInPlace("prodigy_random_event");

    TapIn("ProdigyRandomEventView", "ActionButton0");
    EXPECT_EQ(TextIn("ProdigyRandomEventView", "EventText").toStdString(),
              "Milo owes you one.\n\n" + TrString("prodigy_event_reward_prodigy_points", {25}) + "\n" +
                  TrString("prodigy_event_reward_love", {1}));
    EXPECT_EQ(Buttons("ProdigyRandomEventView"), std::vector<std::string>{TrString("close")});
    // The rewards are given with the answer, while the dialog is still open. Closing it must then
    // add nothing.
    EXPECT_EQ(prodigy.ProdigyPoints, points + 25);
    EXPECT_EQ(prodigy.LoveLevel, 1);
    scene.ScreenshotsInPlace("prodigy_random_event_answered");
    TapIn("ProdigyRandomEventView", "ActionButton0");
    EXPECT_FALSE(IsOpen("ProdigyRandomEventView"));
    EXPECT_EQ(prodigy.ProdigyPoints, points + 25) << "a second tap only closes";
    EXPECT_EQ(Saved().ProdigyPoints, points + 25);
}

// Tries names that are too long or too short once quotes and slashes are dropped, then a valid
// set. It goes on with the girlfriend, whose input appears only with love.
TEST_F(ProdigyDialogsTest, RenamingDropsQuotesAndSlashesThenChecksEveryLength) {
    auto& prodigy = Create();
    // She has a name although there is no love yet. This lets the test check that a rename with
    // her input hidden does not erase it.
    prodigy.EntourageGirlfriend = "Lena";
    ASSERT_TRUE(OpenMain());
    scene.Click("RenameButton");
    scene.Advance(400);
    ASSERT_TRUE(IsOpen("ProdigyRenameDialog"));
    EXPECT_EQ(TextIn("ProdigyRenameDialog", "NameInput"), QStringLiteral("Ana"));
    EXPECT_EQ(TextIn("ProdigyRenameDialog", "BestFriendNameInput"), QStringLiteral("Milo"));
    EXPECT_FALSE(ShownIn("ProdigyRenameDialog", "GirlfriendNameInput")) << "no love yet";
    const auto type = [&](const char* input, const char* text) {
        In("ProdigyRenameDialog", input)->setProperty("text", QString::fromUtf8(text));
    };
    struct Case {
        const char* input;
        const char* typed;
    };
    // Each refused whatever the other names hold.
    for (const auto& c : {Case{"NameInput", "Abcdefghijklmnopq"}, Case{"BestFriendNameInput", "M"},
                          Case{"LastNameInput", "R//"}, Case{"NameInput", "\"\\/"}}) {
        // All names are made valid again first, so that only the one typed next can be the reason
        // for the refusal.
        type("NameInput", "Ana");
        type("LastNameInput", "Ruiz");
        type("BestFriendNameInput", "Milo");
        type(c.input, c.typed);
        // Gives the toast of the previous round time to go, so that the one read below comes from
        // this press.
        scene.Advance(5000);
        TapIn("ProdigyRenameDialog", "RenameValidateButton", 0);
        EXPECT_EQ(scene.stack.ShownToast(), Tr("player_rename_invalid")) << c.typed;
        EXPECT_TRUE(IsOpen("ProdigyRenameDialog"));
    }
    // None of the refused attempts may have changed the prodigy.
    EXPECT_EQ(prodigy.FirstName, "Ana");
    type("NameInput", "Ana/Sofia");
    type("LastNameInput", "O\\Neil");
    type("BestFriendNameInput", "<i>Milo");
    scene.Advance(5000);
    scene.ScreenshotsInPlace("prodigy_rename", 400);
    TapIn("ProdigyRenameDialog", "RenameValidateButton");
    EXPECT_FALSE(IsOpen("ProdigyRenameDialog"));
    // The slash is dropped and the parts are joined: "Ana/Sofia" becomes "AnaSofia", and O\Neil
    // becomes "ONeil".
    EXPECT_EQ(prodigy.FirstName, "AnaSofia");
    EXPECT_EQ(prodigy.Name, "ONeil");
    EXPECT_EQ(prodigy.EntourageBestFriend, "<i>Milo") << "a name is plain text, never markup";
    EXPECT_EQ(prodigy.EntourageGirlfriend, "Lena") << "a hidden input keeps the name";
    EXPECT_EQ(scene.Text("ProdigyName"), QStringLiteral("AnaSofia ONeil"));
    EXPECT_EQ(Saved().Name, "ONeil");

    // In love, the girlfriend is renamed too.
    auto& again = *ProdigyEngine::GetInstance().GetCharacter();
    // Saved has just restarted the engine, so the character was fetched anew above. The screen is
    // told to navigate again below so that it shows this one.
    again.LoveLevel = 1;
    qobject_cast<ProdigyMainScreen*>(scene.Top())->OnNavigateTo(nullptr, true);
    scene.Click("RenameButton");
    scene.Advance(400);
    ASSERT_TRUE(ShownIn("ProdigyRenameDialog", "GirlfriendNameInput"));
    EXPECT_EQ(TextIn("ProdigyRenameDialog", "GirlfriendNameInput"), QStringLiteral("Lena"));
    type("GirlfriendNameInput", "L");
    TapIn("ProdigyRenameDialog", "RenameValidateButton", 0);
    EXPECT_EQ(scene.stack.ShownToast(), Tr("player_rename_invalid"));
    type("GirlfriendNameInput", "Leonie");
    TapIn("ProdigyRenameDialog", "RenameValidateButton");
    EXPECT_EQ(again.EntourageGirlfriend, "Leonie");
}

// Follows items from the shop to a slot and back out of it. It checks the price limit, the halo,
// the texts of the one button that buys, equips or unequips, and a tile set by id.
TEST_F(ProdigyDialogsTest, TheItemSheetSellsOnlyForItsPriceAndCrownsEpicItemsWithAHalo) {
    auto& prodigy = Create();
    const auto& catalogue = ProdigyEngine::GetInstance().Metadata().ListEquipments;
    // One item of each of the rarities from rare on, in catalogue order.
    std::vector<const ProdigyEquipment*> offered;
    for (const auto rarity : {EquipmentRarity::RARE, EquipmentRarity::EPIC, EquipmentRarity::LEGENDARY}) {
        // Takes the first item of the rarity that a batter can use and that has no discount, so
        // the price and badge checks below have one known answer.
        const auto found = std::find_if(catalogue.begin(), catalogue.end(), [&](const auto& item) {
            // The rare one is worn beside the first glove.
            return item.Rarity == rarity && item.IsForBatters &&
                   !ProdigyEngine::GetInstance().IsItemDiscounted(item) &&
                   (rarity != EquipmentRarity::RARE || item.Type != EquipmentType::GLOVE);
        });
        ASSERT_NE(found, catalogue.end());
        // These point into the engine's catalogue, so they hold only while its metadata is not
        // replaced.
        offered.push_back(&*found);
    }
    // Sorting by address gives the catalogue's order, which is the order the shop's tiles are
    // compared with.
    std::sort(offered.begin(), offered.end());
    prodigy.ListShopItemsId.clear();
    for (const auto* item : offered)
        prodigy.ListShopItemsId.push_back(item->Id);
    const int price = ProdigyEngine::GetInstance().GetItemPrice(*offered[0]);
    // One point less than the first item costs. The button must be disabled on all three sheets,
    // so the other two items must not be cheaper than the first.
    prodigy.ProdigyPoints = price - 1;
    ASSERT_TRUE(OpenMain());
    scene.Click("ShopButton");
    scene.Advance(400);
    const auto rarities = TranslationService::Instance()->GetStringArray("prodigy_rarities");
    for (std::size_t row = 0; row < offered.size(); ++row) {
        const auto& item = *offered[row];
        const std::string tile = "EquipmentCasePrefab" + std::to_string(row);
        EXPECT_EQ(TextIn(tile.c_str(), "ItemName").toStdString(), item.Name);
        EXPECT_EQ(TextIn(tile.c_str(), "ItemPrice").toStdString(),
                  std::to_string(ProdigyEngine::GetInstance().GetItemPrice(item)));
        EXPECT_TRUE(ShownIn(tile.c_str(), "PriceLayout"));
        EXPECT_FALSE(ShownIn(tile.c_str(), "DiscountBadge"));
        EXPECT_FALSE(ShownIn(tile.c_str(), "AddIcon"));
        // The halo starts with the epic rarity: the rare item has none, the epic and the legendary
        // one do.
        EXPECT_EQ(ShownIn(tile.c_str(), "Halo"), item.Rarity != EquipmentRarity::RARE) << item.Id;
        scene.Click(tile.c_str());
        scene.Advance(400);
        ASSERT_TRUE(IsOpen("ProdigyItemDetailsDialog"));
        EXPECT_EQ(TextIn("ProdigyItemDetailsDialog", "ItemName").toStdString(), item.Name);
        // The translated names are indexed by the rarity's number, so their order has to match the
        // enum.
        EXPECT_EQ(TextIn("ProdigyItemDetailsDialog", "ItemRarity").toStdString(),
                  rarities[static_cast<std::size_t>(item.Rarity)]);
        EXPECT_EQ(TextIn("ProdigyItemDetailsDialog", "Skill1Value").toStdString(),
                  "+" + std::to_string(item.Skill1Bonus));
        EXPECT_EQ(ShownIn("ProdigyItemDetailsDialog", "Halo"), item.Rarity != EquipmentRarity::RARE)
            << item.Id;
        EXPECT_TRUE(ShownIn("ProdigyItemDetailsDialog", "PriceLayout"));
        EXPECT_FALSE(ShownIn("ProdigyItemDetailsDialog", "WeekendDealBanner"));
        const int itemPrice = ProdigyEngine::GetInstance().GetItemPrice(item);
        EXPECT_EQ(TextIn("ProdigyItemDetailsDialog", "BuyButtonText"), Tr("prodigy_shop_buy", {itemPrice}));
        EXPECT_FALSE(In("ProdigyItemDetailsDialog", "BuyButton")->property("enabled").toBool())
            << "one point short";
        if (row == 1) scene.ScreenshotsInPlace("prodigy_item_details");
        // The sheet is closed before the next round clicks another tile below it.
        qobject_cast<ProdigyAbstractScreen*>(scene.Top())->ItemDetailsDialog->Hide(false);
    }
    // The other side of the limit: at price - 1 the button was disabled, at exactly the price it
    // works and leaves 0.
    prodigy.ProdigyPoints = price;
    scene.Click("EquipmentCasePrefab0");
    scene.Advance(400);
    EXPECT_TRUE(In("ProdigyItemDetailsDialog", "BuyButton")->property("enabled").toBool())
        << "exactly the price";
    TapIn("ProdigyItemDetailsDialog", "BuyButton");
    EXPECT_EQ(prodigy.ProdigyPoints, 0);
    // A bought item is added at the end of the owned list. Buying does not equip it; that happens
    // below.
    EXPECT_EQ(prodigy.ListOwnedItemsId.back(), offered[0]->Id);
    EXPECT_FALSE(IsOpen("ProdigyItemDetailsDialog"));

    // Outside the shop the sheet shows no price and equips or unequips.
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);
    // The second slot is still empty, so it shows the add icon and an invitation in place of an
    // item's name.
    EXPECT_TRUE(ShownIn("EquipmentCase1", "AddIcon"));
    EXPECT_EQ(TextIn("EquipmentCase1", "ItemName"), Tr("prodigy_item_equip"));
    scene.Click("EquipmentCase1");
    scene.Advance(400);
    EXPECT_FALSE(ShownIn("EquipmentCasePrefab0", "PriceLayout")) << "the picker sells nothing";
    // The name is copied now, because the picker and its tile are gone by the time the slot is
    // compared with it.
    const std::string picked = TextIn("EquipmentCasePrefab0", "ItemName").toStdString();
    scene.Click("EquipmentCasePrefab0");
    scene.Advance(400);
    EXPECT_FALSE(ShownIn("ProdigyItemDetailsDialog", "PriceLayout"));
    EXPECT_EQ(TextIn("ProdigyItemDetailsDialog", "BuyButtonText"), Tr("prodigy_item_equip"));
    // More time than usual, as both the sheet and the picker have to close before the main screen
    // is on top again.
    TapIn("ProdigyItemDetailsDialog", "BuyButton", 1000);
    ASSERT_TRUE(qobject_cast<ProdigyMainScreen*>(scene.Top()));
    ASSERT_EQ(prodigy.ListEquipedItems.size(), 2u);
    EXPECT_EQ(TextIn("EquipmentCase1", "ItemName").toStdString(), picked);
    EXPECT_FALSE(ShownIn("EquipmentCase1", "AddIcon"));
    EXPECT_TRUE(ShownIn("EquipmentCase1", "Foreground"));
    // A tap on a filled slot opens the item's sheet directly, where an empty slot opened the
    // picker.
    scene.Click("EquipmentCase1");
    scene.Advance(400);
    EXPECT_EQ(TextIn("ProdigyItemDetailsDialog", "BuyButtonText"), Tr("prodigy_item_unequip"));
    EXPECT_TRUE(ShownIn("ProdigyItemDetailsDialog", "Halo") == false) << "a rare item";
    TapIn("ProdigyItemDetailsDialog", "BuyButton");
    // Two items were worn, so taking this one off leaves the one that was worn from the start.
    EXPECT_EQ(prodigy.ListEquipedItems.size(), 1u);
    EXPECT_TRUE(ShownIn("EquipmentCase1", "AddIcon")) << "the freed slot waits for an item";
    EXPECT_FALSE(ShownIn("EquipmentCase1", "Foreground"));
    EXPECT_EQ(TextIn("EquipmentCase1", "ItemName"), Tr("prodigy_item_equip"));

    // A tile set by id shows the catalogue's item; an unknown id leaves it as it was.
    auto* main = qobject_cast<ProdigyMainScreen*>(scene.Top());
    ASSERT_TRUE(main);
    auto* tile = main->EquipmentCases.at(1);
    tile->SetItem(offered[1]->Id);
    // This compares addresses: the tile refers to the catalogue's own item, found by its id.
    EXPECT_EQ(tile->Item(), offered[1]);
    EXPECT_EQ(TextIn("EquipmentCase1", "ItemName").toStdString(), offered[1]->Name);
    EXPECT_FALSE(ShownIn("EquipmentCase1", "AddIcon"));
    tile->SetItem("no-such-item");
    // The failed lookup must not clear the tile: both its item and the name it shows stay those
    // set just before.
    EXPECT_EQ(tile->Item(), offered[1]);
    EXPECT_EQ(TextIn("EquipmentCase1", "ItemName").toStdString(), offered[1]->Name);
}

} // namespace
} // namespace xb
