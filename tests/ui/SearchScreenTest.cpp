// The player search through its screen in a career of the real game: the
// count with its cap, several filters and sorts combined, the results panel
// with its rows, a row opening the player's card, and the newest query
// always setting what is shown.
#include "ui/search/SearchScreen.h"

#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "ui/HubCareer.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/player/PlayerDetailsScreen.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

std::string Count(const std::string& shown) {
    return TranslationService::Instance()->GetString("search_results_count", {shown});
}

class SearchScreenTest : public ::testing::Test {
protected:
    SearchScreen* Open(HubScene& scene) {
        scene.Settle();
        scene.stack.screens->LoadScreen("Clubhouse/Search", nullptr, false);
        scene.Advance(400);
        auto* screen = qobject_cast<SearchScreen*>(scene.Top());
        if (screen) Searched(scene, screen);
        return screen;
    }
    static void Searched(HubScene& scene, SearchScreen* screen) {
        scene.RunUntil([&] { return !screen->IsSearching(); });
        scene.Advance(50);
    }
    // Taps a control and waits for the query it starts.
    static void Tap(HubScene& scene, SearchScreen* screen, const char* name) {
        scene.Click(name);
        Searched(scene, screen);
    }

    HubCareer career;
};

TEST_F(SearchScreenTest, FiltersAndSortsCombineAndTheResultsOpenACard) {
    HubScene scene(career);
    auto* screen = Open(scene);
    ASSERT_TRUE(screen);
    // The whole league's batters: far more than fifty.
    EXPECT_GT(screen->ResultsTotal(), 50u);
    EXPECT_EQ(scene.Text("ResultsCountLabel").toStdString(), Count("50+"));
    EXPECT_EQ(scene.Text("SortCurrentLabel").toStdString(), TranslationService::Instance()->GetString("search_sort_name"));
    scene.ScreenshotsInPlace("search_filters");

    // Starting pitchers who allow the fewest runs, veterans only, best first.
    Tap(scene, screen, "PitcherToggle");
    EXPECT_FALSE(scene.IsShown("BattersTags"));
    EXPECT_TRUE(scene.IsShown("PitchersTags"));
    // The ERA order picked from the sort list, which names the shown chips in their order.
    scene.Click("SortByButton");
    scene.Advance(300);
    auto* criteria = qobject_cast<QQuickItem*>(
        ObjectTreeUtils::FindDeepChild(scene.Find("SortByPopup"), QStringLiteral("Content")));
    ASSERT_TRUE(criteria);
    ASSERT_EQ(criteria->childItems().size(), 10);
    test::Scene::Click(criteria->childItems()[7]);
    Searched(scene, screen);
    EXPECT_TRUE(scene.Find("EraToggle")->property("checked").toBool());
    EXPECT_FALSE(scene.Find("SortNameToggle")->property("checked").toBool());
    EXPECT_EQ(scene.Text("SortCurrentLabel").toStdString(), TranslationService::Instance()->GetString("search_sort_era"));
    Tap(scene, screen, "PitcherTag_search_veterans");
    EXPECT_EQ(screen->ActiveTags(), std::vector<SearchTag>{SearchTag::Veterans});
    Tap(scene, screen, "ResultsButton");
    scene.Advance(400);
    ASSERT_TRUE(screen->IsShowingResults());
    const PlayerRowsModel& rows = screen->Results();
    ASSERT_GT(rows.Count(), 1);
    EXPECT_LE(rows.Count(), 50);
    for (int i = 0; i < rows.Count(); ++i) {
        const auto pitcher = std::dynamic_pointer_cast<BaseballPitcher>(rows.Player(i));
        ASSERT_TRUE(pitcher);
        EXPECT_TRUE(pitcher->IsStarter);
        EXPECT_GT(pitcher->Age, 30);
        if (i > 0) {
            const auto previous = std::dynamic_pointer_cast<BaseballPitcher>(rows.Player(i - 1));
            EXPECT_LE(previous->SeasonEra(), pitcher->SeasonEra()) << i;
        }
    }
    scene.RunUntil([&] { return scene.Find("ResultRow0") != nullptr; });
    scene.ScreenshotsInPlace("search_results", 500);

    // Closing keeps the filters; the batters' low contracts, oldest first, at one position.
    Tap(scene, screen, "ResultsButton");
    scene.Advance(400);
    EXPECT_FALSE(screen->IsShowingResults());
    Tap(scene, screen, "BatterToggle");
    EXPECT_TRUE(screen->ActiveTags().empty()) << "the pitchers' tags stay with the pitchers";
    Tap(scene, screen, "BatterTag_search_low_contract");
    Tap(scene, screen, "SortAgeToggle");
    Tap(scene, screen, "SortReverseToggle");
    EXPECT_FALSE(scene.Find("SortNameToggle")->property("checked").toBool()) << "one sort at a time";
    // One position at a time from the picker; its first entry lifts the filter.
    const auto pickPosition = [&](int row) {
        scene.Click("PositionFilterButton");
        scene.Advance(300);
        auto* list = qobject_cast<QQuickItem*>(
            ObjectTreeUtils::FindDeepChild(scene.Find("PositionFilterPopup"), QStringLiteral("Content")));
        ASSERT_TRUE(list);
        test::Scene::Click(list->childItems().value(row));
        Searched(scene, screen);
        scene.Advance(300);
    };
    pickPosition(8);
    pickPosition(0);
    EXPECT_EQ(scene.Text("PositionFilterButton").toStdString(),
              TranslationService::Instance()->GetString("free_agents_filter_all"));
    EXPECT_FALSE(screen->Snapshot().position);
    pickPosition(7);
    EXPECT_EQ(screen->Snapshot().position, std::optional<std::string>("SS"));

    Tap(scene, screen, "ResultsButton");
    scene.Advance(400);
    ASSERT_GT(rows.Count(), 1);
    for (int i = 0; i < rows.Count(); ++i) {
        const auto player = rows.Player(i);
        EXPECT_EQ(std::dynamic_pointer_cast<BaseballBatter>(player)->preferedPosition, "SS");
        ASSERT_TRUE(player->CurrentContract);
        EXPECT_LE(player->CurrentContract->money, 10);
        if (i > 0) {
            EXPECT_GE(rows.Player(i - 1)->Age, player->Age) << i;
        }
    }

    // A name nobody has: the count says so and the panel empties.
    Tap(scene, screen, "ResultsButton");
    scene.Advance(400);
    scene.Find("FilterField")->setProperty("text", QStringLiteral("zzqx"));
    Searched(scene, screen);
    EXPECT_EQ(scene.Text("ResultsCountLabel").toStdString(), Count("0"));
    EXPECT_FALSE(scene.Find("ResultsCountLabel")->property("hasResults").toBool());

    // A row opens the player's card.
    scene.Find("FilterField")->setProperty("text", QString());
    Searched(scene, screen);
    Tap(scene, screen, "ResultsButton");
    scene.Advance(400);
    const auto first = rows.Player(0);
    scene.RunUntil([&] { return scene.Find("ResultRow0") != nullptr; });
    scene.Click("ResultRow0");
    scene.Advance(400);
    auto* card = qobject_cast<PlayerDetailsScreen*>(scene.Top());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->SelectedPlayer(), first);
}

TEST_F(SearchScreenTest, TheNewestQueryAloneSetsTheCount) {
    HubScene scene(career);
    auto* screen = Open(scene);
    ASSERT_TRUE(screen);
    // Three queries in a row; whatever order they end in, the last one asked wins.
    scene.Click("PitcherToggle");
    scene.Click("RelieverToggle");
    scene.Click("PitcherTag_search_closers");
    Searched(scene, screen);
    PlayerSearchQuery last = screen->Snapshot();
    EXPECT_EQ(screen->ResultsTotal(), last.Run().total);
    EXPECT_FALSE(last.isBatters);
    EXPECT_FALSE(last.isStarter);
    EXPECT_EQ(last.tags, std::vector<SearchTag>{SearchTag::Closers});
}

} // namespace
} // namespace xb
