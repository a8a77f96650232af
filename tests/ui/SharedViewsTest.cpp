/*
 * Builds small views from short QML snippets, drives them through their setters, and reads the
 * results back from the items as colour, source, text and visibility. The snippets give their
 * items the object names under which the tests and views look them up. Changes that take time run
 * on the test clock, so a test advances it before reading the result. Portraits, custom colours,
 * the account and the dark look are kept in shared services, so tests set them before the view
 * that reads them. The bottom bar needs navigation, so its tests write a layout file and open it
 * as a screen on a real stack.
 */
#include "careers/MyPlayerFriend.h"
#include "model/CustomColor.h"
#include "model/MinorCoach.h"
#include "online/PellumService.h"
#include "sports/baseball/BaseballBatter.h"
#include "state/DataContainer.h"
#include "ui/GameFixtures.h"
#include "ui/framework/AbstractPlayerScreen.h"
#include "ui/framework/AvatarView.h"
#include "ui/framework/BottomView.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ColoredDropdownLabel.h"
#include "ui/framework/ColoredScrollView.h"
#include "ui/framework/JerseyView.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/StatsChip.h"
#include "ui/framework/TeamHeaderOrion.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/framework/VideoView.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace xb {
namespace {

using test::Scene;
using test::StackScene;
using test::TestClock;

// A missing item gives an invalid colour, which equals no valid one, so a comparison fails where a
// null item would have crashed.
QColor ColorOf(QQuickItem* item) {
    return item ? item->property("color").value<QColor>() : QColor();
}

// A missing image reads the same as one without a source.
QString SourceOf(QQuickItem* image) {
    return image ? image->property("source").toString() : QString();
}

// The bottom bar tests derive from this fixture. Base members are built first, so their world
// exists before the screen stack does.
class SharedViewsTest : public ::testing::Test {
protected:
    test::GameWorld world;
};

TEST_F(SharedViewsTest, AStatsChipLightsTheBarsUpToItsTier) {
    // The toast layer is part of the scene because a tap on the chip answers with a toast, whose
    // text is read from Label further down.
    Scene scene("Item { StatsChip { objectName: \"Chip\" } ToastLayer {} }");
    auto* chip = new StatsChip(scene.Item("Chip"), scene.Item("Chip"));
    // Asserted, because the loop below indexes bars 0 to 3 directly.
    ASSERT_EQ(chip->ChipImages.size(), 4u);
    // The tiers run from 0 to 3. On the normal scale 59 is tier 2 and 100 stays at 3; with over100
    // the top tier is reached at 75. A negative rating such as -5 counts as tier 0.
    const struct {
        int rating;
        bool over100;
        int tier;
    } cases[] = {{59, false, 2}, {59, true, 2},  {100, false, 3},
                 {19, false, 0}, {-5, false, 0}, {75, true, 3}};
    for (const auto& c : cases) {
        chip->SetDetails("B+", c.rating, c.over100);
        // Bars light from the first up to and including the tier, so 59 shows bars 0, 1 and 2 and
        // hides 3. Tier 0 still shows one bar.
        for (int bar = 0; bar < 4; ++bar)
            EXPECT_EQ(chip->ChipImages[bar]->isVisible(), bar <= c.tier) << c.rating << " bar " << bar;
        EXPECT_EQ(chip->ChipArrow->property("name").toString(), QString("chip_arrow_%1").arg(c.tier))
            << c.rating;
        EXPECT_FALSE(chip->ChipDisabled->isVisible());
    }
    EXPECT_EQ(chip->ChipText->property("text").toString(), "B+");

    // The last case left the chip at tier 3. A rating of 45 brings it to tier 2, so the
    // explanation must be entry 2 and not the one for an earlier rating.
    chip->SetDetails("C", 45, false);
    Scene::Click(scene.Item("Chip"));
    TestClock::Instance().Advance(400);
    EXPECT_EQ(scene.Object("Label")->property("text").toString().toStdString(),
              chip->GetStringArray("stats_chips_level")[2])
        << "a tap explains the latest tier";
}

TEST_F(SharedViewsTest, AStatsChipTakesItsTierColourAndGreysOutWhenDisabled) {
    Scene scene("StatsChip {}");
    auto* chip = new StatsChip(scene.Root(), scene.Root());
    const ColorUtils& palette = ColorUtils::Instance();
    // The ratings sit on the steps themselves: 19 is red and 20 orange, then yellow from 40 and
    // green from 60. With over100 green starts later, so 74 is still yellow and 75 is green.
    const struct {
        int rating;
        bool over100;
        QColor color;
    } cases[] = {{19, false, palette.RedChipColor},    {20, false, palette.OrangeChipColor},
                 {40, false, palette.YellowChipColor}, {60, false, palette.GreenChipColor},
                 {74, true, palette.YellowChipColor},  {75, true, palette.GreenChipColor}};
    for (const auto& c : cases) {
        chip->SetDetailsWithColor("", c.rating, c.over100);
        EXPECT_EQ(chip->ChipImages[0]->property("color").value<QColor>(), c.color) << c.rating;
    }
    // The colour is read after 300 ms on the test clock, so the check does not depend on it
    // changing within the call.
    chip->SetTextAndColor("A", QColor("#123456"), true);
    TestClock::Instance().Advance(300);
    EXPECT_EQ(chip->ChipImages[0]->property("color").value<QColor>(), QColor("#123456"));
    chip->Disable();
    EXPECT_TRUE(chip->ChipDisabled->isVisible());
    // Disabling must replace the colour set a moment ago on all the bars, not just on the first
    // one.
    for (const auto& bar : chip->ChipImages)
        EXPECT_EQ(bar->property("color").value<QColor>(), palette.DisabledGreyColor);
}

// A coach is the simplest character with a portrait of its own.
std::shared_ptr<INpc> Character(std::string avatar) {
    auto coach = std::make_shared<MinorCoach>();
    coach->Avatar = std::move(avatar);
    return coach;
}

TEST_F(SharedViewsTest, PortraitsComeFromTheirPackagedFolder) {
    // The portrait sits inside a panel so that the panel can be hidden later without touching the
    // view's own visibility.
    Scene scene("Item { Item { objectName: \"Panel\"; AvatarView { objectName: \"Avatar\" } } }");
    auto* view = new AvatarView(scene.Item("Avatar"), scene.Item("Avatar"));
    const QString npc = "image://xb/gfx/portraits/npc/";
    // The part after "default/" names the picture in the packaged folder. The names are also
    // checked against a known set: male_29 loads, while male_30 and the differently named
    // man_portrait_1 are refused and leave no source.
    const struct {
        const char* avatar;
        bool loaded;
        QString source;
    } cases[] = {
        {"default/npc_portrait_female_19", true, npc + "npc_portrait_female_19"},
        {"default/npc_portrait_male_29", true, npc + "npc_portrait_male_29"},
        {"default/npc_portrait_male_30", false, {}},
        {"default/man_portrait_1", false, {}},
    };
    for (const auto& c : cases) {
        // Cleared before a case, so that a refused name cannot appear to have kept the picture of
        // the case before it.
        view->AvatarImage->setProperty("source", QString());
        EXPECT_EQ(view->LoadDefaultAvatar(c.avatar), c.loaded) << c.avatar;
        EXPECT_EQ(SourceOf(view->AvatarImage), c.source) << c.avatar;
    }

    // The batter carries no portrait himself. It is looked up by his Id, so adding one under
    // "player-1" changes the result of the same call from false to true.
    auto batter = std::make_shared<BaseballBatter>();
    batter->Id = "player-1";
    EXPECT_FALSE(view->SetPlayer(batter)) << "no portrait";
    EXPECT_FALSE(view->Root()->isVisible());
    DataContainer::Instance().AddNewAvatar("player-1", "default/npc_portrait_male_3", false);
    EXPECT_TRUE(view->SetPlayer(batter));
    // The failed attempt had hidden the view, so success must also show it again.
    EXPECT_TRUE(view->Root()->isVisible());
    EXPECT_EQ(SourceOf(view->AvatarImage), npc + "npc_portrait_male_3");

    // In Qt Quick an item inside a hidden parent is not visible either. The web portrait is
    // accepted, but the earlier picture stays in place because nothing is loaded for a view that
    // cannot be seen.
    scene.Item("Panel")->setVisible(false);
    DataContainer::Instance().AddNewAvatar("player-1", "https://pictures.example/p1.jpg", false);
    EXPECT_TRUE(view->SetPlayer(batter)) << "inside a hidden panel";
    EXPECT_EQ(SourceOf(view->AvatarImage), npc + "npc_portrait_male_3") << "nothing loaded";
}

MyPlayerFriend Friend(const std::string& avatar) {
    MyPlayerFriend dana;
    dana.Name = "Dana";
    dana.Avatar = avatar;
    return dana;
}

TEST_F(SharedViewsTest, CharactersAndFriendsFallBackAsTheyShould) {
    Scene scene("AvatarView {}");
    auto* view = new AvatarView(scene.Root(), scene.Root());
    const QString npc = "image://xb/gfx/portraits/npc/";
    // An empty portrait gives false and still shows a picture: the generic one, or in the next
    // call the one the caller supplied. The return value says whether the character's own portrait
    // was used, not whether the view is filled.
    EXPECT_FALSE(view->SetNpc(Character("")));
    EXPECT_EQ(SourceOf(view->AvatarImage), npc + "npc_portrait_generic");
    EXPECT_FALSE(view->SetNpc(Character(""), "image://xb/gfx/icons/lock"));
    EXPECT_EQ(SourceOf(view->AvatarImage), "image://xb/gfx/icons/lock");
    // A character's portrait may come without the "default/" prefix and is then taken as a name in
    // the packaged folder.
    EXPECT_TRUE(view->SetNpc(Character("npc_portrait_pelbro")));
    EXPECT_EQ(SourceOf(view->AvatarImage), npc + "npc_portrait_pelbro");

    // Friends are handled more strictly than characters. A web address, a bare name without
    // "default/" and an empty one are all refused, and the view is hidden instead of showing a
    // generic picture.
    for (const char* avatar : {"https://pictures.example/f.jpg", "npc_portrait_male_2", ""}) {
        // Made visible again before the call, so that the hiding seen afterwards is the work of
        // this call and not left from the last avatar.
        view->Root()->setVisible(true);
        EXPECT_FALSE(view->SetMyPlayerFriend(Friend(avatar))) << avatar;
        EXPECT_FALSE(view->Root()->isVisible()) << avatar;
    }
    EXPECT_TRUE(view->SetMyPlayerFriend(Friend("default/npc_portrait_female_4")));
    EXPECT_TRUE(view->Root()->isVisible());
}

TEST_F(SharedViewsTest, AJerseyShowsItsOwnColoursOrTheTeamColourOnTheBody) {
    Scene scene("JerseyView {}");
    auto* jersey = new JerseyView(scene.Root(), scene.Root());
    auto colorOf = [](QQuickItem* layer) { return layer->property("color").value<QColor>(); };
    // The colour from the layout is kept, because a team without jersey colours of its own must
    // change the body and leave this layer alone.
    const QColor layoutColor = colorOf(jersey->JerseyColor);
    BaseballTeam team("Reno", "Ridgebacks", "#8C2F1B");
    jersey->DisplayTeamJersey(team);
    EXPECT_EQ(colorOf(jersey->JerseyBase), QColor("#8C2F1B"));
    EXPECT_EQ(colorOf(jersey->JerseyColor), layoutColor);

    // Jersey colours are stored without the leading "#", unlike the team colour given to the
    // constructor, and "0F2347" must still come out as #0F2347.
    team.JerseyMainColor = "0F2347";
    team.JerseySecondaryColor = "D4A72C";
    // Text that is not a colour turns the layer transparent. It neither keeps the colour it had
    // nor spoils the two valid ones.
    team.JerseyAccentColor = "not a colour";
    jersey->DisplayTeamJersey(team);
    EXPECT_EQ(colorOf(jersey->JerseyBase), QColor("#0F2347"));
    EXPECT_EQ(colorOf(jersey->JerseyColor), QColor("#D4A72C"));
    EXPECT_EQ(colorOf(jersey->JerseyAccent).alpha(), 0) << "transparent";
}

TEST_F(SharedViewsTest, ATeamHeaderDarkensTheTeamColour) {
    Scene scene("TeamHeaderOrion {}");
    auto* header = new TeamHeaderOrion(scene.Root(), scene.Root());
    BaseballTeam team("Reno", "Ridgebacks", "#8C2F1B");
    team.Id = "team-9";
    // The flag decides whether the name is written. The logo and its overlay show the same
    // picture, so their sources have to agree.
    header->SetTeam(team, false);
    EXPECT_EQ(header->Background->property("color").value<QColor>(),
              ColorUtils::Darker(QColor("#8C2F1B"), 0.7f, false));
    EXPECT_EQ(header->TeamName->property("text").toString(), "");
    EXPECT_EQ(SourceOf(header->TeamLogo), SourceOf(header->TeamLogoOverlay));
    header->SetTeam(team, true);
    EXPECT_EQ(header->TeamName->property("text").toString().toStdString(), team.teamCompleteName());
}

TEST_F(SharedViewsTest, AClubsNameIsWholeWhereItFitsAndItsCityWhereNot) {
    Scene scene(R"(TeamNameText { fullName: "The Reno Ridgebacks"; shortName: "Reno" })");
    struct Case {
        qreal width;
        const char* shown;
    };
    // At a width of 400 the whole name fits and at 60 it gives way to the city. The truncated
    // property reports text that was cut, so neither form may be shown shortened.
    for (const Case& c : {Case{400, "The Reno Ridgebacks"}, Case{60, "Reno"}}) {
        scene.Root()->setWidth(c.width);
        EXPECT_EQ(scene.Root()->property("text").toString(), QString::fromLatin1(c.shown)) << c.width;
        EXPECT_FALSE(scene.Root()->property("truncated").toBool()) << c.width;
    }
    // The width is still 60, too narrow for the whole name, but without a city there is nothing to
    // fall back on.
    scene.Root()->setProperty("shortName", QString());
    EXPECT_EQ(scene.Root()->property("text").toString(), "The Reno Ridgebacks") << "no city: the whole name";
}

TEST_F(SharedViewsTest, TheToolbarTakesColourWhileTheListScrolls) {
    // The list is 100 high with content of 600, so it can scroll by 500. The threshold of 0.2 is
    // the share of that way over which the toolbar changes colour.
    Scene scene(R"(Item {
        Rectangle { id: toolbar; objectName: "Toolbar"; color: "white" }
        Flickable {
            objectName: "List"
            property Item toolbarBackground: toolbar
            property color destinationColor: "#0F2347"
            property real toolbarScrollThreshold: 0.2
            height: 100
            contentHeight: 600
        }
    })");
    auto* view = new ColoredScrollView(scene.Item("List"), scene.Item("List"));
    const QColor origin(Qt::white), destination("#0F2347");
    auto toolbar = [&] { return scene.Item("Toolbar")->property("color").value<QColor>(); };
    // The position counts down from 1 at the top. At 0.9 the list has moved 0.1, half of the 0.2
    // threshold, so the colour is midway: red goes from 1 towards 0.06 and stands near 0.53. At
    // 0.7 the threshold is passed and the colour stays at its destination.
    view->OnScrollValueChanged({0, 0.9f});
    EXPECT_NEAR(toolbar().redF(), (origin.redF() + destination.redF()) / 2, 0.01) << "halfway";
    EXPECT_NEAR(toolbar().blueF(), (origin.blueF() + destination.blueF()) / 2, 0.01);
    view->OnScrollValueChanged({0, 0.7f});
    EXPECT_EQ(toolbar(), destination);
    view->OnScrollValueChanged({0, 1.0f});
    EXPECT_EQ(toolbar(), origin);
    // Here the list itself is moved, which shows that the view follows it without being called.
    // 250 of 500 is position 0.5, well past the threshold.
    scene.Item("List")->setProperty("contentY", 250);
    EXPECT_EQ(toolbar(), destination) << "half way down the list";
    scene.Item("List")->setProperty("contentY", 0);
    EXPECT_EQ(toolbar(), origin);
}

TEST_F(SharedViewsTest, ADropdownCaptionIsTintedOnlyAtItsFirstChange) {
    CustomColor teal;
    teal.Name = "Harbour Teal";
    teal.ColorCode = "#1A7F86";
    // The label finds a colour by its name, so the custom colour must be saved before the caption
    // changes to it.
    DataContainer::Instance().SaveCustomColors({teal});
    Scene scene("AppText { text: \"Colour\"; color: \"black\" }");
    new ColoredDropdownLabel(scene.Root(), scene.Root());
    scene.Root()->setProperty("text", "Harbour Teal");
    EXPECT_EQ(scene.Root()->property("color").value<QColor>(), QColor("#1A7F86"));
    scene.Root()->setProperty("color", QColor("black"));
    // Setting a text to its present value would signal no change, so a trailing space is added and
    // removed again. The caption then really changes back to a known colour name, and it must stay
    // black because the first change has already been used.
    scene.Root()->setProperty("text", "Harbour Teal ");
    scene.Root()->setProperty("text", "Harbour Teal");
    EXPECT_EQ(scene.Root()->property("color").value<QColor>(), QColor("black"));
}

TEST_F(SharedViewsTest, AVideoPlaysIntoItsImageOnlyWithBothParts) {
    Scene scene(R"(Item {
        Item { objectName: "Full"; MediaPlayer { objectName: "VideoPlayer" } VideoOutput { objectName: "RawImage" } }
        Item { objectName: "NoImage"; MediaPlayer { objectName: "VideoPlayer" } }
    })",
                412, 915, "import QtMultimedia\n");
    auto* full = new VideoView(scene.Item("Full"), scene.Item("Full"));
    // The view joins the two parts itself, since the snippet does not connect the player to its
    // output.
    EXPECT_EQ(full->VideoPlayer->property("videoOutput").value<QObject*>(), full->RawImage.data());
    auto* partial = new VideoView(scene.Item("NoImage"), scene.Item("NoImage"));
    // With no image in the layout the pointer stays null and the player is left without an output,
    // and building the view must still succeed.
    EXPECT_FALSE(partial->RawImage);
    EXPECT_EQ(partial->VideoPlayer->property("videoOutput").value<QObject*>(), nullptr);
}

// A main screen showing the bottom bar.
class TabScreen : public AbstractPlayerScreen {
public:
    // The bar is made from the item in the layout, so the layout file has to contain one named
    // BottomView. It is also told which screen it belongs to.
    explicit TabScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
        auto* barItem = qobject_cast<QQuickItem*>(FindObject("BottomView"));
        bar = new BottomView(barItem, barItem);
        bar->ParentScreen = this;
    }
    // The bar receives the screen manager on arrival, after the base class has handled the
    // navigation, and not in the constructor.
    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override {
        AbstractPlayerScreen::OnNavigateTo(std::move(args), fromBack);
        bar->InitScreenManager(ScreenManager);
    }
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_TAB"; }
    // A QPointer turns null if the bar is deleted, so it never refers to a bar that is gone.
    QPointer<BottomView> bar;
};

class BottomViewTest : public SharedViewsTest {
protected:
    // Three routes share one layout written here. There is deliberately none for the clubhouse,
    // which the tab test relies on. The temporary stream closes at the end of its statement, so
    // the file is complete before a screen is opened.
    BottomViewTest() {
        const auto path = layouts.Path() / "Tab.qml";
        std::ofstream(path)
            << "import QtQuick\nimport XB.Ui\nScreenLayout { BottomView { objectName: \"BottomView\" } }\n";
        for (const char* route : {"NextGameScreen", "SeasonScreen", "More/MoreScreen"})
            routes.Add(route, QUrl::fromLocalFile(QString::fromStdString(path.string())),
                       [](QQuickItem* root) -> AbstractScreen* { return new TabScreen(root); });
    }
    // The badge test saves an account through a static function, so it would otherwise remain
    // after the test.
    ~BottomViewTest() override { PellumService::SaveUserAccount(nullptr); }

    // The cast is valid because the three routes all build a TabScreen. Other names must not be
    // passed. The clock moves on so that the change of screen is over before the bar is read.
    TabScreen* Open(const std::string& route) {
        auto* screen = static_cast<TabScreen*>(stack.screens->LoadScreen(route, nullptr, true));
        TestClock::Instance().Advance(300);
        return screen;
    }

    // Members are built in the order of declaration: the stack is constructed from the routes and
    // so has to come after them.
    test::TempDir layouts;
    ScreenRoutes routes;
    StackScene stack{routes};
};

TEST_F(BottomViewTest, TheOnlineBadgeInvitesFromTheSecondSeasonWithoutAnAccount) {
    const struct {
        int seasons;
        bool account;
        bool badge;
    } cases[] = {{1, false, false}, {2, false, true}, {2, true, false}};
    // Seasons and account are set before the screen is opened, so that the bar of a new screen
    // reads them. Two seasons show the badge, and the same two with an account do not.
    for (const auto& c : cases) {
        world.profile->SeasonsCount = c.seasons;
        PellumService::SaveUserAccount(c.account ? std::make_shared<PellumUser>() : nullptr);
        EXPECT_EQ(Open("NextGameScreen")->bar->MpChip->isVisible(), c.badge) << c.seasons << c.account;
    }
}

TEST_F(BottomViewTest, TabsReplaceTheScreenAtTheSameDepthAndPaintTheSelectedOne) {
    TabScreen* hub = Open("NextGameScreen");
    // The colour is read from the layout and not written out, so the test checks how it is used:
    // as background of the selected tab and as text of the idle ones.
    const QColor selected = hub->bar->Root()->property("selectedColor").value<QColor>();
    EXPECT_EQ(ColorOf(hub->bar->ButtonBackgrounds[0]), selected);
    EXPECT_EQ(ColorOf(hub->bar->ButtonTexts[0]), QColor(Qt::white));
    EXPECT_EQ(ColorOf(hub->bar->ButtonTexts[1]), selected);
    EXPECT_EQ(ColorOf(hub->bar->ButtonBackgrounds[1]).alpha(), 0) << "an idle tab shows the bar";
    // An unchanged depth shows that a tab replaces the screen. Otherwise the stack would grow with
    // the tabs tapped.
    const int depth = stack.StackSize();
    Scene::Click(ObjectTreeUtils::FindDeepChild(hub->Root(), "SeasonTab"));
    TestClock::Instance().Advance(300);
    EXPECT_EQ(stack.screens->CurrentScreenName, "SeasonScreen");
    EXPECT_EQ(stack.StackSize(), depth);
    // The search starts from the screen now shown, because hub belongs to the one that was just
    // replaced.
    Scene::Click(ObjectTreeUtils::FindDeepChild(stack.screens->CurrentScreen()->Root(), "ClubhouseTab"));
    EXPECT_EQ(stack.screens->CurrentScreenName, "SeasonScreen") << "a tab without its screen keeps this one";
    EXPECT_EQ(stack.StackSize(), depth);
}

// The bar, then each tab's background, icon and label.
std::vector<QColor> TabColours(const BottomView& bar) {
    // The result has one entry for the bar and three for a tab, in a fixed order, so two bars can
    // be compared as whole vectors and index 0 is the bar itself.
    std::vector<QColor> colours{ColorOf(bar.Root())};
    for (int i = 0; i < BottomView::TAB_COUNT; ++i)
        for (const auto* parts : {&bar.ButtonBackgrounds, &bar.ButtonImages, &bar.ButtonTexts})
            colours.push_back(ColorOf((*parts)[i]));
    return colours;
}

TEST_F(BottomViewTest, TheTabsFollowALookChangedWhileTheyAreShown) {
    auto& ui = UiEnvironment::Instance();
    // These are the colours of a bar opened when the look was already set. They serve as the
    // standard for a bar that lives through the change.
    std::map<bool, std::vector<QColor>> fresh;
    for (const bool dark : {false, true}) {
        ui.SetDarkModeEnabled(dark);
        fresh[dark] = TabColours(*Open("NextGameScreen")->bar);
    }
    // If both looks gave the same colours, the comparison below would pass without a tab following
    // anything.
    ASSERT_NE(fresh[false], fresh[true]);
    EXPECT_LT(fresh[true][0].lightnessF(), 0.3) << "the dark bar is dark";
    for (const bool startDark : {false, true}) {
        ui.SetDarkModeEnabled(startDark);
        TabScreen* hub = Open("NextGameScreen");
        // The look changes while the bar is on screen, and no screen is opened afterwards. It is
        // tried in both directions, since a colour could follow one way and stick the other.
        ui.SetDarkModeEnabled(!startDark);
        EXPECT_EQ(TabColours(*hub->bar), fresh[!startDark]) << "started dark: " << startDark;
    }
    ui.SetDarkModeEnabled(false);
}

TEST_F(BottomViewTest, TheOnlineTabIsHiddenInTheFranchisePlayerCareer) {
    // The mode is set before the screen opens, so the new bar has to read it from the season when
    // it is set up.
    world.season->SeasonConfig->IsMyFranchisePlayerMode = true;
    EXPECT_FALSE(Open("NextGameScreen")->bar->MpButton->isVisible());
}

} // namespace
} // namespace xb
