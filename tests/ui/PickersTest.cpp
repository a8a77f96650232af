/*
 * Drives the picker dialogs and the custom colour screen through small QML scenes, on a test clock
 * that moves when a test advances it. A picker's Show either returns a QFuture that ends with the
 * choice or reports to a listener, so the tests tap rows and then look at the future, the listener
 * or the stored data. Rows, marks and fades need clock time after Show, which is why Advance calls
 * stand between showing and checking. The colour and logo tests also go through the DataContainer
 * singleton, with a GameWorld member built ahead of the scene.
 */
#include "model/CustomColor.h"
#include "model/TeamData.h"
#include "state/AnalyticsConstants.h"
#include "state/DataContainer.h"
#include "ui/GameFixtures.h"
#include "ui/framework/ColorPickerDialog.h"
#include "ui/framework/ColorsPickerScreen.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ITeamLogoPickerListener.h"
#include "ui/framework/NpcAvatarPicker.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TeamLogoPicker.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using test::Scene;
using test::StackScene;
using test::TestClock;

// An index past the last child gives a null pointer, because QList::value returns a default
// instead of failing.
QQuickItem* Row(QQuickItem* content, int index) {
    return content->childItems().value(index);
}

class StringPickerTest : public ::testing::Test {
protected:
    Scene scene{"Item { GenericStringPickerPopup { objectName: \"Picker\" } }"};
    // The initialiser looks the item up in the scene, so scene has to stay declared above picker:
    // members are built in declaration order.
    GenericStringPickerPopup* picker =
        new GenericStringPickerPopup(scene.Item("Picker"), scene.Item("Picker"));
};

TEST_F(StringPickerTest, AnswersTheTappedRowOnceEvenWhenItsTextRepeats) {
    QFuture<int> answer = picker->Show("Position", {"Catcher", "Shortstop", "Catcher"}, -1);
    TestClock::Instance().Advance(300);
    ASSERT_EQ(picker->Content->childItems().size(), 3);
    // Rows 0 and 2 both read "Catcher". An answer of 2 shows that the row's index is reported; a
    // search by text would have found 0.
    Scene::Click(Row(picker->Content, 2));
    ASSERT_TRUE(answer.isFinished());
    EXPECT_EQ(answer.result(), 2);
    Scene::Click(Row(picker->Content, 0));
    EXPECT_EQ(answer.result(), 2) << "the first answer counts";
    TestClock::Instance().Advance(300);
    EXPECT_FALSE(picker->FadeGroup->isVisible());
}

TEST_F(StringPickerTest, ClosingOrAskingAgainAnswersMinusOne) {
    QFuture<int> dismissed = picker->Show("Sort", {"Age", "Salary"}, 0);
    // A tap on the scrim beside the sheet counts as a dismissal and ends the future with -1, even
    // though row 0 was the current choice.
    Scene::Click(picker->ScrimGroup);
    ASSERT_TRUE(dismissed.isFinished());
    EXPECT_EQ(dismissed.result(), -1);

    QFuture<int> forgotten = picker->Show("Sort", {"Age", "Salary"}, 0);
    // The second Show has to finish the first future before it starts its own, or code waiting on
    // the first would hang.
    QFuture<int> latest = picker->Show("Sort", {"Age"}, 0);
    ASSERT_TRUE(forgotten.isFinished()) << "nobody waits forever";
    EXPECT_EQ(forgotten.result(), -1);
    EXPECT_FALSE(latest.isFinished());
    // Two rows were asked for first and one afterwards. A count of 1 shows the old rows are gone;
    // appending would have left 3.
    TestClock::Instance().Advance(32);
    EXPECT_EQ(picker->Content->childItems().size(), 1) << "rows are rebuilt whole";
}

TEST_F(StringPickerTest, MarksTheCurrentChoiceShortlyAfterShowing) {
    const std::vector<std::string> items{"Age", "Salary", "Rating"};
    // The three selections cover no choice (-1), a real row (1) and an index beyond the three
    // items (5). The first and the last must leave each row unmarked.
    for (const int selection : {-1, 1, 5}) {
        picker->Show("Sort", items, selection);
        // The row is looked up at each call because Show may have replaced the items since the
        // last one. The cast result is used directly, so the row must hold an item named
        // Checkmark.
        auto marked = [this](int row) {
            return qobject_cast<QQuickItem*>(
                       ObjectTreeUtils::FindDeepChild(Row(picker->Content, row), "Checkmark"))
                ->isVisible();
        };
        // With selection 1 this shows that the mark comes later than Show. With selection 5 it
        // also shows that the mark left on row 1 by the pass before is gone at once.
        EXPECT_FALSE(marked(1)) << "not yet";
        TestClock::Instance().Advance(32);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(marked(row), row == selection) << "selection " << selection << " row " << row;
    }
}

TEST(NpcAvatarPickerTest, ListsThePortraitsAndAnswersWithTheTappedOne) {
    // With the female index at 0 the list holds 29 cells, and the first ones are male portraits.
    Scene scene("Item { NpcAvatarPicker { objectName: \"Picker\"; maxFemaleAvatarIndex: 0 } }");
    auto* picker = new NpcAvatarPicker(scene.Item("Picker"), scene.Item("Picker"));
    QFuture<NpcAvatarPicker::Answer> answer = picker->Show(nullptr);
    const auto cells = picker->Content->childItems();
    ASSERT_EQ(cells.size(), 29);
    EXPECT_EQ(ObjectTreeUtils::FindDeepChild(cells[0], "AvatarImage")->property("source").toString(),
              "image://xb/gfx/portraits/npc/npc_portrait_male_1");
    // Cells count from 0 and portrait names from 1, so cell 4 answers with npc_portrait_male_5.
    Scene::Click(cells[4]);
    ASSERT_TRUE(answer.isFinished());
    EXPECT_EQ(answer.result(), "npc_portrait_male_5");

    QFuture<NpcAvatarPicker::Answer> dismissed = picker->Show(nullptr);
    picker->OnNothingSelected();
    ASSERT_TRUE(dismissed.isFinished());
    // A dismissal answers with an empty optional, which can't be confused with a portrait name.
    EXPECT_EQ(dismissed.result(), std::nullopt);
}

class ColorsPickerTest : public ::testing::Test {
protected:
    // The 300 ms let the opening finish before a test touches the screen. The cast is unchecked,
    // so the route must really lead to a ColorsPickerScreen.
    ColorsPickerScreen* Open() {
        auto* screen =
            static_cast<ColorsPickerScreen*>(stack.screens->LoadScreen("More/ColorsPicker", nullptr, true));
        TestClock::Instance().Advance(300);
        return screen;
    }
    // Sets the text properties directly instead of sending keys, so whatever the fields hold
    // reaches the validation as written here.
    void Type(ColorsPickerScreen* screen, const char* name, const char* code) {
        screen->ColorPickerDialog->ColorNameField->setProperty("text", name);
        screen->ColorPickerDialog->HexCodeField->setProperty("text", code);
    }
    // Reads the colours back from the DataContainer rather than from the screen, so the checks see
    // what was saved and not what is displayed.
    static std::vector<std::pair<std::string, std::string>> Stored() {
        std::vector<std::pair<std::string, std::string>> colors;
        for (const CustomColor& color : DataContainer::Instance().GetListCustomColors())
            colors.emplace_back(color.Name, color.ColorCode);
        return colors;
    }

    // The world is declared before the stack, so it exists when the screens are built and outlives
    // them at teardown.
    test::GameWorld world;
    StackScene stack{ScreenRoutes::App()};
};

TEST_F(ColorsPickerTest, OnlyANamedColourOfSixHexadecimalDigitsIsKept) {
    ColorsPickerScreen* screen = Open();
    // The refused rows are, in order: five digits, a name of one letter, seven digits without the
    // hash, a second hash in place of a digit, and a G among the digits. Lower-case digits are
    // accepted, and "Ox" shows that two letters are enough for a name.
    const struct {
        const char* name;
        const char* code;
        bool kept;
    } cases[] = {
        {"Navy", "#12345", false},  {"N", "#1a2b3c", false},    {"Navy", "1A2B3C4", false},
        {"Navy", "##12345", false}, {"Navy", "#12345G", false}, {"Navy", "#1a2b3c", true},
        {"Ox", "#0F2347", true},
    };
    // Grows with each accepted row and is compared after every row, so a refused colour must also
    // leave the earlier ones untouched.
    std::vector<std::pair<std::string, std::string>> expected;
    for (const auto& c : cases) {
        screen->OnAddCustomColorClick();
        Type(screen, c.name, c.code);
        Scene::Click(ObjectTreeUtils::FindDeepChild(screen->Root(), "ValidateButton"));
        // Codes are stored in upper case: "#1a2b3c" is expected back as "#1A2B3C".
        if (c.kept) expected.emplace_back(c.name, QString(c.code).toUpper().toStdString());
        EXPECT_EQ(Stored(), expected) << c.name << " " << c.code;
    }
    EXPECT_EQ(screen->Content->childItems().size(), 2);
    TestClock::Instance().Advance(300);
    EXPECT_FALSE(screen->ColorPickerDialog->FadeGroup->isVisible())
        << "the sheet closes after every validation";
}

TEST_F(ColorsPickerTest, EditsAndDeletesTheTappedColour) {
    CustomColor sand, moss;
    sand.Name = "Sand";
    sand.ColorCode = "#D9B26A";
    moss.Name = "Moss";
    moss.ColorCode = "#2E8B57";
    // The colours must be saved before the screen opens, since the rows are counted right after
    // opening.
    DataContainer::Instance().SaveCustomColors({sand, moss});
    ColorsPickerScreen* screen = Open();
    ASSERT_EQ(screen->Content->childItems().size(), 2);
    Scene::Click(ObjectTreeUtils::FindDeepChild(Row(screen->Content, 1), "CellButton"));
    ColorPickerDialog* sheet = screen->ColorPickerDialog;
    EXPECT_EQ(sheet->ColorNameField->property("text").toString(), "Moss");
    EXPECT_EQ(sheet->HexCodeField->property("text").toString(), "#2E8B57");
    EXPECT_TRUE(sheet->DeleteColorButton->isVisible());
    Type(screen, "Deep moss", "#1c5e3a");
    screen->OnValidateClick();
    // The edit replaces the entry in its place: Moss was second and Deep moss is second, with its
    // code turned to upper case.
    EXPECT_EQ(Stored(), (std::vector<std::pair<std::string, std::string>>{{"Sand", "#D9B26A"},
                                                                          {"Deep moss", "#1C5E3A"}}));

    screen->OnColorClick(DataContainer::Instance().GetListCustomColors()[0]);
    screen->OnDeleteColorClick();
    EXPECT_EQ(Stored(), (std::vector<std::pair<std::string, std::string>>{{"Deep moss", "#1C5E3A"}}));
    EXPECT_EQ(screen->Content->childItems().size(), 1);

    // The local copy still describes Sand, which the container lost in the deletion above.
    // Validating an edit of it must neither add it again nor change Deep moss.
    screen->OnColorClick(sand);
    Type(screen, "Dune", "#EEDDCC");
    screen->OnValidateClick();
    EXPECT_EQ(Stored().size(), 1u) << "a colour deleted meanwhile is not brought back";

    // The sheet was last filled with Dune, so this also shows that adding a colour clears the old
    // name and hides the delete button.
    screen->OnAddCustomColorClick();
    EXPECT_EQ(sheet->HexCodeField->property("text").toString(), "#1E63E9")
        << "a new colour starts from the primary";
    EXPECT_EQ(sheet->ColorNameField->property("text").toString(), "");
    EXPECT_FALSE(sheet->DeleteColorButton->isVisible());
}

TEST(TeamLogoListTest, ListsEachLogoOnceWithTheLockOfItsFirstName) {
    TeamData catalogue;
    // Comets and Meteors share one logo, locked with a price of 40 under the first name and
    // unlocked under the second. The city Tulsa repeats the logo of the Owls.
    catalogue.listTeamNames = {{"Comets", "logo_comets", true, false, 40},
                               {"Meteors", "logo_comets", false, false, 0},
                               {"Owls", "logo_owls", false, false, 0}};
    catalogue.listCities = {{"Tulsa", "logo_owls", "#123456", 0}, {"Boise", "logo_boise", "#654321", 1}};
    // Team logos come first and city logos after them, each at its first appearance. Tulsa's
    // logo_owls is dropped as a repeat and Boise adds the last entry.
    EXPECT_EQ(TeamLogoPicker::ListLogos(catalogue, true),
              (std::vector<std::string>{"logo_comets", "logo_owls", "logo_boise"}));
    // The false flag leaves out locked names. Comets is passed over, but Meteors still brings
    // logo_comets in at the same place.
    EXPECT_EQ(TeamLogoPicker::ListLogos(catalogue, false),
              (std::vector<std::string>{"logo_comets", "logo_owls", "logo_boise"}))
        << "the unlocked name that shares the logo lists it";
    // The lookup returns the first name with that logo, so the logo counts as locked under Comets
    // although Meteors has it unlocked.
    EXPECT_EQ(TeamLogoPicker::TeamNameOfLogo(catalogue, "logo_comets")->name, "Comets");
    EXPECT_EQ(TeamLogoPicker::TeamNameOfLogo(catalogue, "logo_boise"), nullptr)
        << "a city logo is never locked";
    // Takes off Owls and then Meteors. With the locked Comets alone, logo_comets has nobody left
    // to list it, and logo_owls now comes from Tulsa.
    catalogue.listTeamNames.pop_back();
    catalogue.listTeamNames.pop_back();
    EXPECT_EQ(TeamLogoPicker::ListLogos(catalogue, false),
              (std::vector<std::string>{"logo_owls", "logo_boise"}));
}

// Keeps the logos in the order they are handed over, so a test can tell both which logo came and
// how often.
class LogoListener : public ITeamLogoPickerListener {
public:
    void onLogoClick(const std::string& logo) override { logos.push_back(logo); }
    std::vector<std::string> logos;
};

class TeamLogoPickerTest : public ::testing::Test {
protected:
    // Keeps the first locked name that has a price. The pointer leads into the container's own
    // list and stays null when there is no such name, so a test must check it before use.
    TeamLogoPickerTest() {
        for (const TeamName& name : DataContainer::Instance().GetTeamData()->listTeamNames)
            if (name.isLocked && name.LogoPrice > 0 && !locked) locked = &name;
    }
    // Finds a cell by the logo's place in the full list, locked ones included. That fits a picker
    // first shown with true; an unknown logo gives the index past the end and so a null item.
    QQuickItem* CellOf(const std::string& logo) {
        const auto logos = TeamLogoPicker::ListLogos(*DataContainer::Instance().GetTeamData(), true);
        const auto at = std::find(logos.begin(), logos.end(), logo) - logos.begin();
        return Row(picker->Content, static_cast<int>(at));
    }

    test::GameWorld world;
    Scene scene{"Item { TeamLogoPicker { objectName: \"Picker\" } ToastLayer {} }"};
    TeamLogoPicker* picker = new TeamLogoPicker(scene.Item("Picker"), scene.Item("Picker"));
    LogoListener listener;
    const TeamName* locked = nullptr;
};

TEST_F(TeamLogoPickerTest, AnUnlockedLogoIsHandedOverAtOnce) {
    picker->Show(&listener, true, 0);
    TestClock::Instance().Advance(300);
    const std::string free = DataContainer::Instance().GetTeamData()->listTeamNames.front().logo;
    Scene::Click(CellOf(free));
    EXPECT_EQ(listener.logos, std::vector<std::string>{free});
    TestClock::Instance().Advance(300);
    EXPECT_FALSE(picker->Root()->isVisible());

    // The second Show leaves out locked logos, yet the count must not change, because the cells
    // are built once and kept.
    const int cells = picker->Content->childItems().size();
    picker->Show(&listener, false, 0);
    EXPECT_EQ(picker->Content->childItems().size(), cells) << "the cells of the first Show stay";
}

TEST_F(TeamLogoPickerTest, ALockedLogoIsHandedOverOnlyOnceItsUnlockWentThrough) {
    ASSERT_TRUE(locked);
    // One point below the price is the nearest case that must be refused.
    world.coachTeam->SetTrainingPoints(locked->LogoPrice - 1);
    picker->Show(&listener, true, world.coachTeam->TrainingPoints());
    TestClock::Instance().Advance(300);
    Scene::Click(CellOf(locked->logo));
    TestClock::Instance().Advance(300);
    EXPECT_TRUE(listener.logos.empty());
    EXPECT_FALSE(picker->UnlockButton->property("enabled").toBool()) << "too few points";
    EXPECT_EQ(picker->UnlockHint->property("text").toString().toStdString(),
              picker->GetString("logos_unlock_hint", {locked->LogoPrice}));
    // The button is disabled, so the handler is called directly: it has to refuse by itself and
    // not rely on the button's state.
    picker->OnUnlockClick();
    TestClock::Instance().Advance(50);
    EXPECT_TRUE(listener.logos.empty()) << "a refused unlock hands nothing over";
    EXPECT_TRUE(world.analytics->spent.empty());

    // The points rise while the dialog stays open and Show is not called again. The unlock
    // therefore goes by the team's present points and not by the number given to Show, and price +
    // 5 leaves 5.
    world.coachTeam->SetTrainingPoints(locked->LogoPrice + 5);
    picker->OnUnlockClick();
    TestClock::Instance().Advance(50);
    EXPECT_EQ(listener.logos, std::vector<std::string>{locked->logo});
    EXPECT_EQ(world.coachTeam->TrainingPoints(), 5);
    EXPECT_TRUE(world.profile->HasUnlockedLogo(*locked));
    EXPECT_EQ(world.analytics->spent,
              (std::vector<std::pair<int, std::string>>{{locked->LogoPrice, "Logos"}}));
    // The count runs over the whole test, the refused try included, so it is 2 while a single
    // payment was recorded.
    EXPECT_EQ(world.analytics->Count(AnalyticsConstants::EVENT_UNLOCK_LOGO), 2);

    // Shown with 0 points: an unlocked logo needs no further payment, and the listener receives it
    // a second time.
    picker->Show(&listener, true, 0);
    Scene::Click(CellOf(locked->logo));
    EXPECT_EQ(listener.logos.size(), 2u) << "unlocked now, so handed over at the tap";
}

} // namespace
} // namespace xb
