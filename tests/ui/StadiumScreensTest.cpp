// The ballpark's screens in a new career, driven as a player would: the hub
// opened from the season hub, a shop and a decoration built, a named concert
// booked, the prices set, the report and two ranking tabs read, another
// club's ballpark renamed, an extension after a home game and a number
// retired; then the hub's limits and refusals.

#include "model/RandomExtension.h"
#include "model/RetiredPlayer.h"
#include "model/Strings.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/SeasonHubRules.h"
#include "stadium/StadiumContainer.h"
#include "stadium/StadiumEngine.h"
#include "state/DataContainer.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/IPersonaEngine.h"
#include "text/PersonaMessage.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/stadium/StadiumEventsScreen.h"
#include "ui/stadium/StadiumJerseySalesScreen.h"
#include "ui/stadium/StadiumMainScreen.h"
#include "ui/stadium/StadiumPictures.h"
#include "ui/stadium/StadiumRankingsScreen.h"
#include "ui/stadium/StadiumReportScreen.h"
#include "ui/stadium/StadiumShopsScreen.h"

#include <QQuickItem>
#include <algorithm>
#include <set>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

using test::Tr;

// Drives the ballpark screens by object name, as taps and typed text, on a career whose clubs have
// just been given stadiums. A test first sets money, shops or names on the live Stadium, then
// builds a HubScene, opens the ballpark from the season hub and walks on from there. Results are
// read in up to three places: the label on screen, the live Stadium, and the list the saver wrote.
// The screens and the tests share the engine's stadium container and the stored current game, so
// changes made by one are seen by the other. Advance calls between taps let transitions and toasts
// run before the next check.
class StadiumScreensTest : public ::testing::Test {
protected:
    // The career's league gets its ballparks, as a new league does.
    StadiumScreensTest() {
        // Both lists hold a single entry, so a pick from either cannot vary from run to run.
        StadiumEngine::GetInstance().GenerateStadiumsForTeams(career.season->GetListTeams(), {"Ada Reyes"},
                                                              {"{0} Field"});
        // The hub offers the ballpark on a home game's day.
        const auto game = SeasonHubRules::TodaysGame(*career.season, career.UserTeam().Id);
        // Swapping the two ids turns an away game into a home game for the user's club.
        // OpenFromTheSeasonHub relies on this, since it expects StadiumButton to be shown. With no
        // game today, or one already at home, nothing is touched.
        if (game && game->homeTeamId != career.UserTeam().Id) std::swap(game->homeTeamId, game->visitorTeamId);
    }
    // The stored game lives in a singleton that outlasts the fixture. A test that ends with
    // StartTheUsersGame still in force would otherwise leave its game behind, and the next test's
    // purchases would be refused.
    ~StadiumScreensTest() override { BaseballDataContainer::Instance()->SaveCurrentGame(nullptr); }

    // Returns the container's own object. Tests hold the reference while screens open and close,
    // and read the effects of purchases and bookings through it, so a copy would make those checks
    // meaningless.
    Stadium& UserStadium() {
        auto stadium =
            StadiumEngine::GetInstance().StadiumContainer->GetStadiumByTeamId(career.UserTeam().Id);
        EXPECT_TRUE(stadium);
        return *stadium;
    }
    // The user's stadium as the slot stores it.
    std::shared_ptr<Stadium> SavedUserStadium() {
        // Saves finish in the background. Loading before they are done could return the list as it
        // was before the last tap.
        career.saver->WaitForPendingSaves();
        const auto list =
            career.saver->Load<IStadiumContainer::StadiumList>(StadiumContainer::PREFS_STADIUMS);
        if (list)
            for (const auto& stadium : *list)
                if (stadium && stadium->TeamId == career.UserTeam().Id) return stadium;
        // Reached when no list was stored or when the user's club is not in it. Callers that read
        // a member count on a non-null result.
        return nullptr;
    }
    // One home game settled by the engine, as the day's end does it.
    void PlayAHomeGame() {
        // The tests lean on three effects of this call: building work ends, so the next purchase
        // is accepted; an attendance figure is added for the report; and the park's money changes.
        // Read Money after it, not before, when measuring a price.
        StadiumEngine::GetInstance().OnGameEnded(UserStadium(), 1, 60, 40, 1, false, "day", "game", false, 0,
                                                 nullptr, nullptr);
    }
    // The user's game stored as under way.
    void StartTheUsersGame() {
        // The game is built from the first two clubs of the season's list. It stays stored until
        // SaveCurrentGame(nullptr) is called, by the test itself or by the fixture's destructor.
        const auto teams = career.season->GetListTeams();
        BaseballDataContainer::Instance()->SaveCurrentGame(
            std::make_shared<BaseballGame>(career.season->GetBaseballTeamById(teams[0]->Id),
                                           career.season->GetBaseballTeamById(teams[1]->Id)));
    }
    // Rows are named by prefix and position, so "StadiumShopCell_" with index 1 taps
    // "StadiumShopCell_1". The row is scrolled into view first, and Advance(0) lets that scroll
    // take effect before the click. The longer advance afterwards covers the screen change that a
    // tap may start.
    void TapRow(HubScene& scene, const char* list, const std::string& rowName, int index) {
        test::BringRowIntoView(scene.Find(list), index);
        scene.Advance(0);
        scene.Click((rowName + std::to_string(index)).c_str());
        scene.Advance(400);
    }
    // Searches below the given root, which matters for names repeated in several rows, such as
    // FoodIcon. The result is null when nothing matches or the match is not a QQuickItem.
    static QQuickItem* Child(QObject* root, const char* name) {
        return qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(root, QString::fromLatin1(name)));
    }
    // Rows are taken by their order among the content's children, so index 1 needs at least two of
    // them. A failed ASSERT here leaves this helper but not the calling test, which goes on to its
    // next line.
    static void TapPickerRow(GenericStringPickerPopup* picker, int index) {
        ASSERT_TRUE(picker && picker->Content);
        const auto rows = picker->Content->childItems();
        ASSERT_GT(rows.size(), index);
        test::Scene::Click(rows[index]);
    }
    // The cast gives null when the tap led to some other screen, so callers assert the result
    // before using it.
    StadiumMainScreen* OpenFromTheSeasonHub(HubScene& scene) {
        scene.Settle();
        EXPECT_TRUE(scene.IsShown("StadiumButton"));
        scene.Click("StadiumButton");
        scene.Advance(400);
        return qobject_cast<StadiumMainScreen*>(scene.Top());
    }

    // GoogleTest builds a new fixture for each test, so each starts with its own career. The
    // member is ready before the constructor body runs, which is where the stadiums are generated
    // from it.
    HubCareer career;
};

TEST_F(StadiumScreensTest, TheHubsTileShowsALongBallparkNameWhole) {
    // Set before the scene is built, so the tile has the long name from its first layout.
    UserStadium().Name = "Harbor Hawks Stadium";
    HubScene scene(career);
    scene.Settle();
    QObject* label = scene.Find("StadiumButtonText");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("Harbor Hawks Stadium"));
    // The text property holds the full string even when the label is cut short on screen, so the
    // truncated flag is what shows that the name really fits.
    EXPECT_FALSE(label->property("truncated").toBool()) << "the name fits in the tile's two lines";
}

TEST_F(StadiumScreensTest, AMenuOfThreeFoodsIsAskedAboutWithEachFoodsPlate) {
    Stadium& stadium = UserStadium();
    // Money is counted in thousands: 2000 is displayed as 2.00M on the hub. This amount keeps the
    // price of a concert from getting in the way.
    stadium.Money = 1000000;
    const auto& foods = StadiumEngine::GetInstance().StadiumData->ListStadiumFood;
    ASSERT_GE(foods.size(), 5u);
    // Taking entries 0, 2 and 4 is why at least five foods are required. The gaps matter: a
    // question that listed the first three foods of the catalogue, not the menu, would fail on the
    // second option.
    const std::vector<const StadiumFood*> menu = {&foods[0], &foods[2], &foods[4]};
    // Three foods on the menu are what bring up the food question. With fewer, the questionnaire
    // goes from the audience straight to the ending, as the full walk through the screens shows.
    for (const StadiumFood* food : menu)
        stadium.ListFoodItems.push_back(food->Id);
    HubScene scene(career);
    ASSERT_TRUE(OpenFromTheSeasonHub(scene));
    scene.Click("AddEventButton");
    scene.Advance(400);
    auto* events = qobject_cast<StadiumEventsScreen*>(scene.Top());
    ASSERT_TRUE(events);
    // Picks the first concert that has a questionnaire. Its distance from the start of the list is
    // also its row number, because the cells are numbered in list order.
    const auto concert =
        std::find_if(events->listEvents.begin(), events->listEvents.end(), [](const StadiumEvent& e) {
            return e.type == StadiumEvent::EventType::TYPE_CONCERT && e.HasAdvancedCustomization;
        });
    ASSERT_NE(concert, events->listEvents.end());
    TapRow(scene, "Content", "StadiumEventCell_", static_cast<int>(concert - events->listEvents.begin()));
    scene.Find("CustomizeEventNameField")->setProperty("text", QStringLiteral("The Owls"));
    scene.Click("CustomizeValidateButton");
    scene.Advance(400);
    // This answers the audience question, which comes first. The food question replaces it in the
    // same labels, so the advance is needed before they are read.
    scene.Click("CustomizationOption0");
    scene.Advance(300);

    EXPECT_EQ(scene.Text("CustomizationQuestionLabel"), Tr("stadium_event_advanced_food"));
    // Option and menu positions must agree: slot 1 is expected to show the name and plate of
    // foods[2].
    for (std::size_t slot = 0; slot < menu.size(); ++slot) {
        const std::string index = std::to_string(slot);
        EXPECT_EQ(scene.Text(("CustomizationLabel" + index).c_str()).toStdString(), menu[slot]->Name);
        EXPECT_EQ(scene.Find(("CustomizationImage" + index).c_str())->property("source").toString(),
                  StadiumPictures::OfFood(menu[slot]->Category));
    }
    scene.ScreenshotsInPlace("stadium_event_food_question");
}

// One stadium is carried through the whole walk, and later steps depend on what earlier ones left
// behind. The shop causes the builders' refusal, the home game supplies the report's attendance
// and the user's first place, and the decoration is what remains after the extension. Moving a
// section means rechecking those that follow.
TEST_F(StadiumScreensTest, AManagerRunsTheBallparkThroughItsScreens) {
    Stadium& stadium = UserStadium();
    // In thousands, so the hub reads 2.00M. It has to cover a shop, a decoration, a concert and
    // the extension, helped by the income of the home games played in between.
    stadium.Money = 2000;
    // A typed name that reads like a template token.
    stadium.Name = "BAND Yard";
    HubScene scene(career);
    StadiumMainScreen* hub = OpenFromTheSeasonHub(scene);
    ASSERT_TRUE(hub);
    EXPECT_EQ(scene.Text("StadiumName").toStdString(), stadium.Name);
    EXPECT_EQ(scene.Text("MoneyCellLabel"), QStringLiteral("2.00M"));
    EXPECT_TRUE(scene.IsShown("LevelStar0"));
    EXPECT_FALSE(scene.IsShown("LevelStar1")) << "a size-0 park shows one star";
    EXPECT_TRUE(scene.IsShown("UpgradeButton"));
    EXPECT_EQ(scene.Text("AttendanceLabel"), Tr("stadium_attendance_no_game"));
    EXPECT_FALSE(scene.IsShown("LastGameMoneyLabel"));
    EXPECT_EQ(scene.Text("ShopSubtitle"), Tr("stadium_shops_subtitle_no_shop"));
    scene.ScreenshotsInPlace("stadium_hub");

    // A shop: the list of what fits a size-0 park, the dearest level first.
    scene.Click("AddShopButton");
    scene.Advance(400);
    auto* shops = qobject_cast<StadiumShopsScreen*>(scene.Top());
    ASSERT_TRUE(shops);
    EXPECT_EQ(scene.Text("ToolbarTitle"), Tr("stadium_new_shop"));
    ASSERT_FALSE(shops->listShops.empty());
    for (const auto& shop : shops->listShops)
        EXPECT_LE(shop.SizeRequired, 0) << shop.Name;
    EXPECT_GE(shops->listShops.front().Level, shops->listShops.back().Level);
    scene.ScreenshotsInPlace("stadium_shops");
    // Each row's badge is the plate of a food the shop brings.
    const auto& stadiumData = *StadiumEngine::GetInstance().StadiumData;
    int badgesSeen = 0;
    // Collects the plates of the foods a shop unlocks and checks that the row's icon is one of
    // them. Rows without an icon or without a known food are skipped, and the counter makes sure
    // the loop did not skip them all.
    for (std::size_t row = 0; row < shops->listShops.size(); ++row) {
        QStringList plates;
        for (const int id : shops->listShops[row].ListUnlockedFoods)
            if (const StadiumFood* food = stadiumData.GetFoodById(id))
                plates << StadiumPictures::OfFood(food->Category);
        QQuickItem* icon = Child(scene.Find(("StadiumShopCell_" + std::to_string(row)).c_str()), "FoodIcon");
        if (!icon || plates.isEmpty()) continue;
        ++badgesSeen;
        EXPECT_TRUE(plates.contains(icon->property("source").toString())) << shops->listShops[row].Name;
    }
    EXPECT_GT(badgesSeen, 0);
    // The purchase must be a shop whose fan post mentions the ballpark, otherwise the check that
    // the typed name reaches the post would have nothing to find.
    const auto withPark =
        std::find_if(shops->listShops.begin(), shops->listShops.end(), [](const StadiumShop& shop) {
            return shop.PersonaText.find(Stadium::PARK_NAME_TOKEN) != std::string::npos;
        });
    ASSERT_NE(withPark, shops->listShops.end());
    // A copy, because the iterator points into the list of the shops screen, and buying closes
    // that screen. The id is still needed for the checks after the tap.
    const StadiumShop bought = *withPark;
    TapRow(scene, "Content", "StadiumShopCell_", static_cast<int>(withPark - shops->listShops.begin()));
    ASSERT_EQ(scene.Top(), hub) << "a purchase goes back to the hub";
    const auto posts = DataContainer::Instance().GetPersonaEngine()->GetListMessages();
    ASSERT_FALSE(posts.empty());
    EXPECT_NE(posts.back().Content.find("BAND Yard"), std::string::npos)
        << "the ballpark's name enters the fan post untouched: " << posts.back().Content;
    EXPECT_EQ(stadium.ListShops, std::vector<std::int32_t>{bought.Id});
    EXPECT_TRUE(stadium.IsBuilding);
    EXPECT_FALSE(scene.Find("AddShopButton")->property("enabled").toBool());
    // Asserted on its own because the next line reads through the pointer.
    ASSERT_TRUE(SavedUserStadium());
    EXPECT_EQ(SavedUserStadium()->ListShops, std::vector<std::int32_t>{bought.Id});
    // One shop built out of ten spots.
    EXPECT_EQ(scene.Text("ShopSubtitle"), Tr("stadium_shops_subtitle", {1, 10}));

    // A decoration waits for the builders, until a home game.
    scene.Advance(3600);
    // Unlike AddShopButton, which is disabled during building work, this button still reacts and
    // explains the refusal in a toast.
    scene.Click("AddDecorationButton");
    EXPECT_EQ(scene.stack.ShownToast(), Tr("stadium_shop_already_building"));
    PlayAHomeGame();
    // Read after the game, since the game changes the money too. The later comparison then
    // measures the decoration's cost alone.
    const double afterGame = stadium.Money;
    scene.Click("AddDecorationButton");
    scene.Advance(400);
    auto* decorations = qobject_cast<StadiumShopsScreen*>(scene.Top());
    ASSERT_TRUE(decorations && decorations->isDecorationMode);
    // The second row is used so that a screen which bought its first entry regardless of the tap
    // would be caught. It is copied because the list goes away with the screen.
    const StadiumShop decoration = decorations->listShops.at(1);
    EXPECT_TRUE(Child(scene.Find("StadiumShopCell_0"), "FoodIcon")
                    ->property("source")
                    .toString()
                    .contains(QStringLiteral("monument_statue")))
        << "a decoration's badge is the tinted monument";
    scene.ScreenshotsInPlace("stadium_decorations");
    TapRow(scene, "Content", "StadiumShopCell_", 1);
    ASSERT_EQ(scene.Top(), hub);
    EXPECT_EQ(stadium.ListShops.back(), decoration.Id) << "the tapped row is the one bought";
    EXPECT_LT(stadium.Money, afterGame);
    EXPECT_EQ(scene.Text("ShopSubtitle"), Tr("stadium_shops_subtitle", {1, 10}))
        << "decorations are not shops";

    // A concert under the name typed, after its questionnaire.
    scene.Click("AddEventButton");
    scene.Advance(400);
    auto* events = qobject_cast<StadiumEventsScreen*>(scene.Top());
    ASSERT_TRUE(events);
    scene.ScreenshotsInPlace("stadium_events");
    // The catalogue counts in thousands, as the park's money does.
    EXPECT_EQ(scene.Text("EventPrice").toStdString(),
              Strings::formatLargeNumber(events->listEvents.front().Price * 1000.0));
    const auto concert =
        std::find_if(events->listEvents.begin(), events->listEvents.end(), [](const StadiumEvent& e) {
            return e.type == StadiumEvent::EventType::TYPE_CONCERT && e.HasAdvancedCustomization;
        });
    ASSERT_NE(concert, events->listEvents.end());
    // Copied before booking, so it can be compared with the catalogue entry once the typed name
    // has been applied to the booked event.
    const std::string catalogueName = concert->EventAttractionName;
    TapRow(scene, "Content", "StadiumEventCell_", static_cast<int>(concert - events->listEvents.begin()));
    // The typed text has outer spaces, double quotes and bold tags. Trimming, dropping the quotes
    // and removing the tags must leave exactly: The Neon Owls.
    scene.Find("CustomizeEventNameField")->setProperty("text", QStringLiteral("  The \"Neon\" <b>Owls</b> "));
    scene.Click("CustomizeValidateButton");
    scene.Advance(400);
    EXPECT_TRUE(scene.IsShown("CustomizationQuestionLabel"));
    EXPECT_EQ(scene.Text("CustomizationLabel0"),
              QString::fromStdString(
                  TranslationService::Instance()->GetStringArray("stadium_event_advanced_population")[0]));
    scene.ScreenshotsInPlace("stadium_event_questions");
    EXPECT_TRUE(scene.Text("CustomizationQuestionLabel").size() > 0);
    // Fewer than three foods on the menu: the audience and ending questions only.
    scene.Click("CustomizationOption0");
    scene.Advance(300);
    ASSERT_EQ(scene.Top(), events) << "the ending question is still to come";
    // The labels are reused from one question to the next, so reading the first ending here proves
    // that the question has moved on. The concert iterator is still valid because the events
    // screen is still open.
    EXPECT_EQ(scene.Text("CustomizationLabel0").toStdString(),
              concert->AdvancedCustomizationConclusionTexts[0]);
    EXPECT_FALSE(scene.IsShown("CustomizationOption2")) << "two endings, two options";
    scene.Click("CustomizationOption1");
    scene.Advance(400);
    ASSERT_EQ(scene.Top(), hub);
    ASSERT_TRUE(stadium.UpcomingEvent);
    EXPECT_EQ(stadium.UpcomingEvent->EventAttractionName, "The Neon Owls");
    const auto& catalogue = StadiumEngine::GetInstance().StadiumData->ListEvents;
    // Looks the booked event up in the catalogue by id. Customising changes the attraction name
    // but keeps the id, which is why the search finds the original entry.
    EXPECT_EQ(std::find_if(catalogue.begin(), catalogue.end(),
                           [&](const StadiumEvent& e) { return e.Id == stadium.UpcomingEvent->Id; })
                  ->EventAttractionName,
              catalogueName)
        << "the booking is a copy: the catalogue keeps its name";
    EXPECT_EQ(scene.Text("EventsHint"), Tr("stadium_events_hint_coming_up", {std::string("The Neon Owls")}));
    EXPECT_FALSE(scene.Find("AddEventButton")->property("enabled").toBool());
    EXPECT_DOUBLE_EQ(qobject_cast<QQuickItem*>(scene.Find("AddEventButton"))->opacity(),
                     StadiumMainScreen::ALPHA_DISABLED);
    ASSERT_TRUE(SavedUserStadium()->UpcomingEvent);
    EXPECT_EQ(SavedUserStadium()->UpcomingEvent->EventAttractionName, "The Neon Owls");

    // The report and its prices.
    scene.Click("ReportButton");
    scene.Advance(400);
    auto* report = qobject_cast<StadiumReportScreen*>(scene.Top());
    ASSERT_TRUE(report);
    // The list of attendances is not empty here because PlayAHomeGame has run. Without that game,
    // back() would have no element to read.
    EXPECT_EQ(scene.Text("AttendanceLastGame"),
              Tr("stadium_attendance_last_game_formatter", {stadium.ListSeasonAttendances.back()}));
    EXPECT_EQ(scene.Text("AttendanceAverage"),
              Tr("stadium_attendance_average_formatter", {stadium.GetAverageAttendance()}));
    // Compares the beginning of the label only, so whatever follows the rank can change without
    // affecting this check.
    EXPECT_TRUE(scene.Text("RankingsAttendanceLabel")
                    .startsWith(Tr("stadium_rankings_attendance", {std::string("1st")})))
        << "the only park that has played leads";
    scene.ScreenshotsInPlace("stadium_report");
    scene.Click("EditPricesButton");
    scene.Advance(300);
    scene.ScreenshotsInPlace("stadium_prices");
    // Each price cell has its own buttons under the same names, so the search starts from the
    // cell. PriceLevel2 must set HIGH and PriceLevel0 must set LOW.
    auto* ticketHigh =
        ObjectTreeUtils::FindDeepChild(scene.Find("TicketPriceCell"), QStringLiteral("PriceLevel2"));
    auto* foodLow =
        ObjectTreeUtils::FindDeepChild(scene.Find("FoodPriceCell"), QStringLiteral("PriceLevel0"));
    ASSERT_TRUE(ticketHigh && foodLow);
    test::Scene::Click(ticketHigh);
    test::Scene::Click(foodLow);
    scene.Click("ValidatePricesButton");
    scene.Advance(300);
    EXPECT_EQ(stadium.TicketsPrice, Stadium::StadiumPrice::HIGH);
    EXPECT_EQ(stadium.FoodPrice, Stadium::StadiumPrice::LOW);
    // Shopping was not tapped, so it must keep its middle price. This shows that validating does
    // not spread one cell's choice to another.
    EXPECT_EQ(stadium.ShoppingPrice, Stadium::StadiumPrice::MEDIUM);
    EXPECT_EQ(SavedUserStadium()->TicketsPrice, Stadium::StadiumPrice::HIGH);

    // Two ranking tabs; the user's row is highlighted under the ballpark's name.
    scene.Click("RankingsButton");
    scene.Advance(400);
    auto* rankings = qobject_cast<StadiumRankingsScreen*>(scene.Top());
    ASSERT_TRUE(rankings);
    EXPECT_EQ(rankings->SelectedTabIndex, 0);
    EXPECT_EQ(rankings->listRows.size(), 30u);
    EXPECT_EQ(rankings->listRows.front()->TeamId, stadium.TeamId);
    auto* first = scene.Find("StadiumRankingRow_0");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->property("label").toString().toStdString(), "1. " + stadium.Name);
    EXPECT_TRUE(first->property("isPlayerTeam").toBool());
    scene.Click("TabButton1");
    scene.Advance(500);
    EXPECT_EQ(rankings->SelectedTabIndex, 1);
    EXPECT_TRUE(scene.IsShown("ToolbarItemSelector1"));
    EXPECT_FALSE(scene.IsShown("ToolbarItemSelector0"));
    scene.ScreenshotsInPlace("stadium_rankings");

    // Renaming another club's ballpark from its row.
    const std::shared_ptr<Stadium> other = rankings->listRows.at(3);
    ASSERT_NE(other->TeamId, stadium.TeamId);
    TapRow(scene, "Content", "StadiumRankingRow_", 3);
    // The second entry of the popup leads to the rename sheet, which opens with the current name
    // as its title.
    TapPickerRow(rankings->ClickSelectionPopup, 1);
    scene.Advance(300);
    EXPECT_EQ(scene.Text("DialogTitle").toStdString(), other->Name);
    // Outer spaces are trimmed and the slash is dropped without a space in its place, which gives
    // RiversideYards.
    scene.Find("NameInput")->setProperty("text", QStringLiteral("  Riverside/Yards "));
    scene.Click("ValidateButton");
    scene.Advance(300);
    EXPECT_EQ(other->Name, "RiversideYards");
    // Rows count from zero and ranks from one, so row 3 is labelled 4. The label must follow the
    // rename without the screen being reopened.
    EXPECT_EQ(scene.Find("StadiumRankingRow_3")->property("label").toString(),
              QStringLiteral("4. RiversideYards"));
    career.saver->WaitForPendingSaves();
    // Loaded directly because SavedUserStadium returns the user's park and this is another club's.
    const auto saved = career.saver->Load<IStadiumContainer::StadiumList>(StadiumContainer::PREFS_STADIUMS);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(std::any_of(saved->begin(), saved->end(), [&](const auto& s) {
        return s->TeamId == other->TeamId && s->Name == "RiversideYards";
    }));

    // Back to the hub; the extension waits for the end of the user's game.
    scene.Click("BackButton");
    scene.Advance(400);
    scene.Click("BackButton");
    scene.Advance(400);
    ASSERT_EQ(scene.Top(), hub);
    scene.Advance(3600);
    StartTheUsersGame();
    scene.Click("UpgradeButton");
    EXPECT_EQ(scene.stack.ShownToast(), Tr("stadium_error_game_progress", {stadium.Name}));
    scene.Advance(3600);
    // Removing the stored game lifts the refusal just seen. The home game that follows is settled
    // before the money is noted, so its income does not blur the 700 taken by the extension.
    BaseballDataContainer::Instance()->SaveCurrentGame(nullptr);
    PlayAHomeGame();
    const double beforeExtension = stadium.Money;
    scene.Click("UpgradeButton");
    scene.Advance(300);
    EXPECT_EQ(scene.Text("UpgradeValidateButton"),
              Tr("stadium_upgrade_price", {Strings::FormatKNumber(700)}));
    scene.Click("UpgradeValidateButton");
    scene.Advance(400);
    EXPECT_EQ(stadium.Size, 1);
    EXPECT_DOUBLE_EQ(stadium.Money, beforeExtension - 700);
    // The list held the shop and then the decoration. The extension removes the shop's id and
    // leaves the decoration's.
    EXPECT_TRUE(stadium.ListShops == std::vector<std::int32_t>{decoration.Id}) << "only decorations survive";
    EXPECT_TRUE(scene.IsShown("LevelStar1"));
    EXPECT_EQ(SavedUserStadium()->Size, 1);
    EXPECT_EQ(scene.stack.ShownToast(), Tr("stadium_upgrade_success", {stadium.Name}));
    scene.Advance(3600);

    // A number retired with exactly the price leaves nothing.
    auto legend = std::make_shared<RetiredPlayer>("legend-1", "Okafor");
    legend->Nickname = "Iron";
    legend->Position = "SP";
    legend->JerseyNumber = 21;
    DataContainer::Instance().SaveListRetiredPlayers({legend});
    // Size and money are set directly on the live stadium to reach a larger park without paying
    // for another extension. With 5000 in hand and a price of 5000, the balance ends at 0: here
    // money equal to the price is enough, whereas the extension and the extra shop spot are
    // refused at equality.
    stadium.Size = 2;
    stadium.Money = 5000;
    scene.Click("RetirePlayerButton");
    scene.Advance(300);
    TapPickerRow(hub->RetirePlayerPicker, 0);
    scene.Advance(300);
    EXPECT_DOUBLE_EQ(stadium.Money, 0);
    const auto retired = DataContainer::Instance().GetListRetiredPlayers();
    ASSERT_EQ(retired.size(), 1u);
    EXPECT_TRUE(retired[0]->IsNumberRetired);
    EXPECT_EQ(scene.Text("RetiredNumbersSubtitle"), Tr("stadium_retired_subtitle", {1}));
    EXPECT_EQ(scene.stack.ShownToast(), Tr("stadium_retired_pick_success", {std::string("Okafor"), 21}));
    scene.Advance(3600);
    // The one retired player already has his number retired, so no candidate is left and a toast
    // appears in place of the picker.
    scene.Click("RetirePlayerButton");
    EXPECT_EQ(scene.stack.ShownToast(), Tr("stadium_retired_no_retired_yet"));
    scene.Click("SeeRetiredPlayersButton");
    scene.Advance(400);
    // The nickname is added after the name in double quotes, and the position SP is shown as the
    // translated word for a starter.
    EXPECT_EQ(scene.Find("RetiredPlayerName")->property("text").toString(),
              QStringLiteral("Okafor \"Iron\""));
    EXPECT_EQ(scene.Find("RetiredPlayerSubtitle")->property("text").toString(), Tr("starter"));
}

TEST_F(StadiumScreensTest, TheHubsLimitsAndRefusals) {
    Stadium& stadium = UserStadium();
    const auto& data = *StadiumEngine::GetInstance().StadiumData;
    // Fills the park to its limit of ten. Decorations are passed over because they do not count
    // towards the shop total, and the assertion below confirms that the catalogue had enough real
    // shops.
    for (const auto& shop : data.ListShops)
        if (!shop.IsDecoration() && stadium.ListShops.size() < 10) stadium.ListShops.push_back(shop.Id);
    ASSERT_EQ(stadium.ListShops.size(), 10u);
    // Exactly the extension's price, which is the boundary checked further down.
    stadium.Money = stadium.GetExtensionPrice();
    HubScene scene(career);
    StadiumMainScreen* hub = OpenFromTheSeasonHub(scene);
    ASSERT_TRUE(hub);
    EXPECT_EQ(scene.Text("ShopSubtitle"), Tr("stadium_shops_subtitle", {10, 10}));

    // The toolbar takes the club's colour as the content scrolls past the threshold.
    const auto toolbarColor = [&] {
        return scene.Find("ToolbarBackground")->property("color").value<QColor>();
    };
    const QColor teamColor = hub->toolbarScrolledBackgroundColor;
    // The vertical value is 1 at the top and falls as the content scrolls. Half a threshold below
    // 1 should give an even mix of both colours: with a threshold of 0.2, a value of 0.9 is
    // halfway. The tolerance allows for rounding in the colour channels.
    hub->OnScrollValueChanged(QPointF(0, 1 - hub->ToolbarScrollThreshold / 2));
    const QColor halfway = toolbarColor();
    EXPECT_NEAR(halfway.redF(), (hub->ToolbarBaseBackgroundColor.redF() + teamColor.redF()) / 2, 0.01);
    // At 0 the scroll is well past the threshold, and the colour must stop at the club's own.
    hub->OnScrollValueChanged(QPointF(0, 0));
    EXPECT_EQ(toolbarColor(), teamColor);
    hub->OnScrollValueChanged(QPointF(0, 1));
    EXPECT_EQ(toolbarColor(), hub->ToolbarBaseBackgroundColor);
    EXPECT_TRUE(scene.IsShown("UnlockSpotButton"));
    // The button stays live at ten shops and answers with a toast, so no shop list opens.
    scene.Click("AddShopButton");
    EXPECT_EQ(scene.stack.ShownToast(), Tr("stadium_max_shops_error"));
    scene.Advance(3600);

    // Money equal to the price: the extension is out of reach...
    scene.Click("UpgradeButton");
    scene.Advance(300);
    EXPECT_FALSE(scene.Find("UpgradeValidateButton")->property("enabled").toBool());
    // Clicking the disabled button must change nothing, hence the check on the size and not on a
    // message.
    scene.Click("UpgradeValidateButton");
    EXPECT_EQ(stadium.Size, 0) << "no build, no toast, whatever the sheet shows";
    // ...and the spot button is live but the engine refuses at equality.
    stadium.Money = StadiumEngine::GetInstance().GetShopExtraSpotPrice(stadium);
    scene.Click("UnlockSpotButton");
    scene.Advance(300);
    EXPECT_TRUE(scene.Find("UnlockSpotValidateButton")->property("enabled").toBool());
    scene.Click("UnlockSpotValidateButton");
    EXPECT_EQ(scene.stack.ShownToast(), Tr("stadium_unlock_shop_spot_error"));
    EXPECT_EQ(stadium.UnlockedShopsSpots, 0);
    scene.Advance(3600);

    // Nothing changes the park while the user's game is under way.
    StartTheUsersGame();
    // Ample money, a larger park and a retired player rule out the other grounds for refusal, so
    // the toast in the loop can be put down to the game under way.
    stadium.Money = 100000;
    stadium.Size = 2;
    DataContainer::Instance().SaveListRetiredPlayers({std::make_shared<RetiredPlayer>("legend-2", "Vance")});
    for (const char* button :
         {"UnlockSpotButton", "RetirePlayerButton", "AddEventButton", "AddDecorationButton"}) {
        scene.Click(button);
        EXPECT_EQ(scene.stack.ShownToast(), Tr("stadium_error_game_progress", {stadium.Name})) << button;
        // Clears the toast before the next button, since all four expect the same text and a
        // leftover one would satisfy the check.
        scene.Advance(3600);
    }
    EXPECT_EQ(stadium.UnlockedShopsSpots, 0);
    EXPECT_DOUBLE_EQ(stadium.Money, 100000);

    // A one-letter director is refused and the sheet stays; a clean rename is stored.
    scene.Click("RenameButton");
    scene.Advance(300);
    scene.Find("DirectorNameInput")->setProperty("text", QStringLiteral("J"));
    scene.Click("ValidateButton");
    EXPECT_EQ(scene.stack.ShownToast(), Tr("stadium_rename_invalid"));
    // The sheet is still open after the refusal, so the fields are filled again without another
    // tap on RenameButton. Quotes, backslash and outer spaces go, while the inner space stays:
    // NorthShore Park.
    scene.Find("NameInput")->setProperty("text", QStringLiteral(" \"North\\Shore\" Park "));
    scene.Find("DirectorNameInput")->setProperty("text", QStringLiteral("Jo Marsh"));
    scene.Click("ValidateButton");
    scene.Advance(300);
    EXPECT_EQ(stadium.Name, "NorthShore Park");
    EXPECT_EQ(stadium.DirectorName, "Jo Marsh");
    EXPECT_EQ(scene.Text("StadiumName"), QStringLiteral("NorthShore Park"));
    EXPECT_EQ(SavedUserStadium()->Name, "NorthShore Park");
}

TEST_F(StadiumScreensTest, AnEmptyConcertNameBringsABandAndAPromotionBooksInOneTap) {
    Stadium& stadium = UserStadium();
    stadium.Money = 1000;
    HubScene scene(career);
    ASSERT_TRUE(OpenFromTheSeasonHub(scene));
    scene.Click("AddEventButton");
    scene.Advance(400);
    auto* events = qobject_cast<StadiumEventsScreen*>(scene.Top());
    ASSERT_TRUE(events);
    // Events run from cheapest to dearest, the other way round from the shop list, which starts
    // with the highest level.
    EXPECT_TRUE(
        std::is_sorted(events->listEvents.begin(), events->listEvents.end(),
                       [](const StadiumEvent& a, const StadiumEvent& b) { return a.Price < b.Price; }));
    // Captures the screen pointer by reference, so once events is pointed at the newly opened
    // screen the same lambda searches the new list.
    const auto index = [&](StadiumEvent::EventType type) {
        return static_cast<int>(std::find_if(events->listEvents.begin(), events->listEvents.end(),
                                             [type](const StadiumEvent& e) { return e.type == type; }) -
                                events->listEvents.begin());
    };
    TapRow(scene, "Content", "StadiumEventCell_", index(StadiumEvent::EventType::TYPE_CONCERT));
    // The name field is left untouched, which is what makes the game pick a band from its word
    // list.
    scene.Click("CustomizeValidateButton");
    scene.Advance(300);
    // The menu has fewer than three foods, so two answers complete the booking: the audience, then
    // the ending. The handler is called directly in place of tapping the option.
    events->OnSelectCustomizationOptionClick(0);
    events->OnSelectCustomizationOptionClick(0);
    scene.Advance(400);
    ASSERT_TRUE(stadium.UpcomingEvent);
    const auto& bands =
        DataContainer::Instance().ProceduralTextEngine->GetProceduralTextMetadata()->ListBands.ListWords;
    EXPECT_NE(std::find(bands.begin(), bands.end(), stadium.UpcomingEvent->EventAttractionName), bands.end());

    // With the concert played, a promotion is booked under its own name at once.
    stadium.OnEventEnded();
    scene.Advance(3600);
    scene.Click("AddEventButton");
    scene.Advance(400);
    events = qobject_cast<StadiumEventsScreen*>(scene.Top());
    ASSERT_TRUE(events);
    const int promo = index(StadiumEvent::EventType::TYPE_PROMO);
    // Copied because the tap books at once and closes the screen that owns the list. The name and
    // price are compared afterwards.
    const StadiumEvent expected = events->listEvents[static_cast<std::size_t>(promo)];
    const double before = stadium.Money;
    TapRow(scene, "Content", "StadiumEventCell_", promo);
    ASSERT_TRUE(stadium.UpcomingEvent);
    // A promotion has no typed name, so the booked attraction takes the event's own Name. A
    // concert gets its typed name or a band.
    EXPECT_EQ(stadium.UpcomingEvent->EventAttractionName, expected.Name);
    EXPECT_DOUBLE_EQ(stadium.Money, before - expected.Price);
}

// Books player promotions until one features a batter from beyond the first nine of the club's
// list. Twelve attempts are allowed, and one hit is enough.
TEST_F(StadiumScreensTest, APlayerPromotionWithoutANameMayFeatureABenchBatter) {
    Stadium& stadium = UserStadium();
    stadium.Money = 100000;
    auto& batters = career.UserTeam().listBatters;
    ASSERT_GT(batters.size(), 9u);
    // Names from the tenth batter on. The size check above makes sure there is at least one.
    std::set<std::string> bench;
    for (std::size_t i = 9; i < batters.size(); ++i)
        bench.insert(batters[i]->Name);
    HubScene scene(career);
    ASSERT_TRUE(OpenFromTheSeasonHub(scene));
    bool featuredTheBench = false;
    for (int booking = 0; booking < 12 && !featuredTheBench; ++booking) {
        scene.Click("AddEventButton");
        scene.Advance(400);
        auto* events = qobject_cast<StadiumEventsScreen*>(scene.Top());
        ASSERT_TRUE(events);
        const auto promo = std::find_if(events->listEvents.begin(), events->listEvents.end(), [](const auto& e) {
            return e.type == StadiumEvent::EventType::TYPE_PLAYER_PROMO;
        });
        ASSERT_NE(promo, events->listEvents.end());
        TapRow(scene, "Content", "StadiumEventCell_", static_cast<int>(promo - events->listEvents.begin()));
        // Seeded right before the sheet is validated, so random draws made while opening the
        // screens have no influence. The seeds run from 1 to 12, which makes a failing run repeat
        // itself.
        RandomExtension::Seed(static_cast<std::uint64_t>(booking) + 1);
        scene.Click("CustomizeValidateButton");
        scene.Advance(300);
        events->OnSelectCustomizationOptionClick(0);
        events->OnSelectCustomizationOptionClick(0);
        scene.Advance(400);
        ASSERT_TRUE(stadium.UpcomingEvent);
        const std::string& name = stadium.UpcomingEvent->EventAttractionName;
        // Tests whether the attraction name starts with a batter's name. The added space keeps a
        // shorter name from matching a longer one: "Sam Poe" does not match "Sam Poet Day".
        featuredTheBench = std::any_of(bench.begin(), bench.end(),
                                       [&](const std::string& batter) { return name.rfind(batter + " ", 0) == 0; });
        // Must come after the name has been examined, because name refers into the event that this
        // call ends. It also frees the slot for the next booking.
        stadium.OnEventEnded();
        scene.Advance(3600);
    }
    EXPECT_TRUE(featuredTheBench) << "every batter of the club may be promoted, not only the nine";
}

TEST_F(StadiumScreensTest, JerseySalesAndTheListsThatHaveNothingToShow) {
    Stadium& stadium = UserStadium();
    const auto lineup = career.UserTeam().BattingLineup();
    ASSERT_GE(lineup.size(), 2u);
    // The second batter outsells the first, so the expected ranking reverses their lineup order.
    // The generic sales join the total without a player's row: 30 + 12 + 5 = 47.
    stadium.AddPlayerJerseySales(lineup[1]->Id, 30);
    stadium.AddPlayerJerseySales(lineup[0]->Id, 12);
    stadium.AddGenericJerseySales(5);
    HubScene scene(career);
    StadiumMainScreen* hub = OpenFromTheSeasonHub(scene);
    ASSERT_TRUE(hub);

    scene.Click("JerseySalesButton");
    scene.Advance(400);
    auto* sales = qobject_cast<StadiumJerseySalesScreen*>(scene.Top());
    ASSERT_TRUE(sales);
    // On this tab, row 0 is the total and carries no rank, so the best seller is in row 1 with the
    // label "1.".
    QObject* total = scene.Find("JerseySalesRow_0");
    ASSERT_TRUE(total);
    EXPECT_EQ(total->property("label").toString(), Tr("stadium_jersey_sales_total"));
    EXPECT_EQ(total->property("record").toString(), QStringLiteral("47"));
    EXPECT_TRUE(total->property("isPlayerTeam").toBool());
    EXPECT_EQ(scene.Find("JerseySalesRow_1")->property("label").toString().toStdString(),
              "1. " + lineup[1]->Name);
    EXPECT_EQ(scene.Find("JerseySalesRow_2")->property("label").toString().toStdString(),
              "2. " + lineup[0]->Name);
    scene.Click("TabButton1");
    scene.Advance(300);
    EXPECT_FALSE(scene.IsShown("EmptyView"));
    // The second tab has no total row, so the best seller moves up to row 0.
    EXPECT_EQ(scene.Find("JerseySalesRow_0")->property("label").toString().toStdString(),
              "1. " + lineup[1]->Name);
    EXPECT_TRUE(scene.Find("JerseySalesRow_0")->property("isPlayerTeam").toBool());
    scene.Click("TeamRankingsButton");
    scene.Advance(400);
    auto* rankings = qobject_cast<StadiumRankingsScreen*>(scene.Top());
    ASSERT_TRUE(rankings);
    // The rankings open on the tab that matches where the user came from, not on the first one as
    // they do from the report.
    EXPECT_EQ(rankings->SelectedTabIndex, 5) << "the jersey-sales tab";
    EXPECT_EQ(rankings->listRows.front()->TeamId, stadium.TeamId);
    scene.Click("BackButton");
    scene.Advance(400);
    scene.Click("BackButton");
    scene.Advance(400);
    ASSERT_EQ(scene.Top(), hub);

    // The menu, tourists and monuments open their routes.
    for (const auto& [button, screen] : {std::pair{"FoodButton", "SCREEN_STADIUM_FOOD"},
                                         std::pair{"TouristsButton", "SCREEN_STADIUM_TOURISTS"},
                                         std::pair{"SouvenirsButton", "SCREEN_SOUVENIRS_LIST"}}) {
        scene.Click(button);
        scene.Advance(400);
        ASSERT_NE(scene.Top(), hub) << button;
        EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), screen);
        scene.Click("BackButton");
        scene.Advance(400);
        ASSERT_EQ(scene.Top(), hub);
    }

    // Nothing built yet: the visit shows why and closes by itself.
    scene.Click("SeeShopsButton");
    // Advance(0) lets the newly opened screen show its message, and the toast is read before the
    // further advance in which the screen closes itself.
    scene.Advance(0);
    EXPECT_EQ(scene.stack.ShownToast(), Tr("stadium_shops_no_shop"));
    scene.Advance(100);
    EXPECT_EQ(scene.Top(), hub);
    scene.Advance(3600);
    scene.Click("SeeRetiredPlayersButton");
    // Here the refusal comes from the hub itself: the toast is read right after the click, with
    // the hub still on top.
    EXPECT_EQ(scene.stack.ShownToast(), Tr("stadium_retired_none"));
    EXPECT_EQ(scene.Top(), hub);
}

} // namespace
} // namespace xb
