// The club editor on another club's roster: refused names change nothing,
// a valid edit renames and recolours the club, the rival keeps his coach, a
// bad logo address is refused after the other edits are kept, and the
// background comes from the catalogue's cities in name order.
#include "model/TeamData.h"
#include "state/DataContainer.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/player/LineupScreen.h"

#include <QQuickItem>
#include <algorithm>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::Tr;

// Opens the lineup of a club the user does not coach and edits it through the sheet. `other` is
// the season's own team object, so the tests read the edits straight from it.
class EditTeamSheetTest : public ::testing::Test {
protected:
    EditTeamSheetTest() : scene(career) {
        scene.Settle();
        // Takes the first club in the league's order that is not the user's.
        for (const auto& team : career.season->ListTeams)
            if (team->Id != career.UserTeam().Id) {
                other = team;
                break;
            }
        auto args = std::make_shared<LineupArgs>();
        args->TeamId = other->Id;
        scene.stack.screens->LoadScreen("Lineup/LineupScreen", args, false);
        scene.Advance(400);
    }

    bool SheetShown() const {
        auto* group = qobject_cast<QQuickItem*>(
            ObjectTreeUtils::FindDeepChild(scene.Find("EditTeamSheet"), QStringLiteral("FadeGroup")));
        return group && group->isVisible();
    }
    // Replaces the whole text through the property, without key events. The input must exist,
    // because the result of Find is used unchecked.
    void Type(const char* input, const QString& text) { scene.Find(input)->setProperty("text", text); }
    // Returns the toast that the click produced. The five seconds beforehand give a toast from an
    // earlier attempt time to leave, which matters in a loop that expects the same message several
    // times.
    QString Validate() {
        scene.Advance(5000);
        scene.Click("ValidateTeamButton");
        scene.Advance(300);
        return scene.stack.ShownToast();
    }

    HubCareer career;
    HubScene scene;
    std::shared_ptr<BaseballTeam> other;
};

TEST_F(EditTeamSheetTest, RefusedNamesChangeNothingAndAValidEditRenamesAndRecolours) {
    ASSERT_TRUE(qobject_cast<LineupScreen*>(scene.Top()));
    ASSERT_TRUE(scene.IsShown("EditTeamButton")) << "another club's roster can be edited";
    const std::string name = other->Name;
    scene.Click("EditTeamButton");
    scene.Advance(300);
    ASSERT_TRUE(SheetShown());
    EXPECT_EQ(scene.Text("TeamNameInput"), QString::fromStdString(name));

    // A blank name and two reserved ones. The sheet stays open after a refusal, so the next name
    // can be typed without reopening it.
    for (const QString& refused : {QString("   "), QString("Free Agents"), QString("Special")}) {
        Type("TeamNameInput", refused);
        EXPECT_EQ(Validate(), Tr("create_team_error_name")) << refused.toStdString();
        EXPECT_EQ(other->Name, name);
        EXPECT_TRUE(SheetShown());
    }

    // Set while the sheet is already open: a coach's name can still be typed, and validation has
    // to leave it out.
    career.UserTeam().RivalTeamId = other->Id;
    const std::string coach = other->CoachName;
    // The surrounding spaces are trimmed on validation: "  Harbor Kings " is stored as "Harbor
    // Kings".
    Type("TeamNameInput", "  Harbor Kings ");
    Type("CityNameInput", "Tacoma");
    Type("CoachNameInput", "Delmont Ruiz");
    test::Scene::Click(scene.Find("ColorSwatch0"));
    scene.Advance(100);
    // The swatches follow this sorted list, custom colours included, so ColorSwatch0 stands for
    // its front element.
    const auto colors = DataContainer::Instance().GetTeamData()->GetSortedListColors(
        DataContainer::Instance().GetListCustomColors());
    scene.ScreenshotsInPlace("edit_team");
    Validate();
    EXPECT_EQ(other->Name, "Harbor Kings");
    EXPECT_EQ(other->City, "Tacoma");
    EXPECT_EQ(other->CoachName, coach) << "the rival's coach keeps his name";
    EXPECT_EQ(other->Color, colors.front().code);
    EXPECT_FALSE(SheetShown());
}

TEST_F(EditTeamSheetTest, ABadLogoAddressIsRefusedAfterTheOtherEditsAreKept) {
    scene.Click("EditTeamButton");
    scene.Advance(300);
    // A valid edit next to the bad address. The city is stored before the address is refused, and
    // the sheet closes despite the error, unlike after a refused name.
    Type("CityNameInput", "Olympia");
    Type("CustomLogoInput", "http://example.com/logo.gif");
    EXPECT_EQ(Validate(), Tr("player_avatar_error"));
    EXPECT_EQ(other->City, "Olympia");
    EXPECT_TRUE(other->CustomLogoUrl.empty());
    EXPECT_FALSE(DataContainer::Instance().GetPlayerAvatar(other->Id).has_value());
    EXPECT_FALSE(SheetShown());
}

TEST_F(EditTeamSheetTest, TheBackgroundIsPickedFromTheCitiesInNameOrder) {
    scene.Click("EditTeamButton");
    scene.Advance(300);
    scene.Click("TeamBackgroundButton");
    scene.Advance(300);
    auto* rows = qobject_cast<QQuickItem*>(
        ObjectTreeUtils::FindDeepChild(scene.Find("TeamBackgroundPicker"), QStringLiteral("Content")));
    ASSERT_TRUE(rows);
    std::vector<std::string> cities;
    for (const auto& city : DataContainer::Instance().GetTeamData()->listCities) cities.push_back(city.name);
    // The expected order is worked out here from the catalogue, independently of the picker, so
    // row 2 must be cities[2].
    std::sort(cities.begin(), cities.end());
    ASSERT_EQ(rows->childItems().size(), static_cast<qsizetype>(cities.size()));
    test::Scene::Click(rows->childItems().at(2));
    scene.Advance(300);
    // The field receives the city's name. The choice reaches the club as soon as the row is
    // clicked, without ValidateTeamButton.
    EXPECT_EQ(other->CustomBackgroundUrl, cities[2]);
}

} // namespace
} // namespace xb
