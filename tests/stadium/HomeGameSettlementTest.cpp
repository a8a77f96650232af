// One home game settled: the crowd from the fans, the streak and the ticket
// holders with its floor and ceiling, the money of the shops, the booked
// event and the menu's food points.

#include "StadiumFixture.h"
#include "stadium/StadiumEngine.h"
#include "text/BasePersonaEngine.h"
#include "text/OutsideText.h"

#include <gtest/gtest.h>
#include <numeric>

namespace xb {
namespace {

class HomeGame : public test::StadiumCatalogueTest {
protected:
    HomeGame() {
        IdleGenerator level0;
        level0.initialCost = 100;
        level0.initialRevenue = 10;
        level0.coefficient = 2;
        IdleGenerator level1 = level0;
        level1.initialRevenue = 50;
        catalogue->ListGenerators = {level0, level1};
        catalogue->MonumentGenerator.initialRevenue = 5;
        stadium.SeasonTicketHolders = 1000;
    }

    // A game of the user's stadium on an ordinary day.
    double Settle(int homeFans, int visitorFans, int streak, bool isRivalry = false) {
        return engine.OnGameEnded(stadium, 5, homeFans, visitorFans, streak, false, "day", "game", isRivalry,
                                  0, nullptr, nullptr);
    }

    Stadium stadium{"home", "Harbor Park"};
};

TEST_F(HomeGame, CrowdFollowsFansStreakAndHoldersWithinFloorAndCeiling) {
    const struct {
        int homeFans, visitorFans, streak, holders;
        bool isRivalry;
        int attendance;
    } cases[] = {
        // 4200 + 400 + 5 x 1000 (the streak of 7 counts as 5) + 800.
        {30, 10, 7, 1000, false, 10400},
        // Nobody comes: the floor is 35 percent of the 20000 seats.
        {0, 0, -5, 0, false, 7000},
        // A derby adds a fifth of the seats.
        {30, 10, 7, 1000, true, 14400},
        // Never more than the seats.
        {140, 10, 5, 1000, true, 20000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attendance);
        stadium.ListSeasonAttendances.clear();
        stadium.SeasonTicketHolders = c.holders;
        Settle(c.homeFans, c.visitorFans, c.streak, c.isRivalry);
        ASSERT_EQ(stadium.ListSeasonAttendances.size(), 1u);
        EXPECT_EQ(stadium.ListSeasonAttendances.back(), c.attendance);
    }
}

TEST_F(HomeGame, ShopsEarnByLevelAndTheFactorAddsStreakSizeAndDerby) {
    // Two level-0 shops, one level-1 shop and one decoration.
    stadium.ListShops = {1, 2, 3, 4};
    stadium.Size = 1;
    const double made = 2 * 10 + 50 + 5;
    EXPECT_DOUBLE_EQ(engine.GetMoneyMadeForGame(stadium, engine.GetListStadiumShops(stadium)), made);
    EXPECT_EQ(engine.GetShopsAttendanceBonus(engine.GetListStadiumShops(stadium), stadium),
              100 * (1 + 1 + 3));

    const double money = Settle(30, 10, 3, true);
    EXPECT_DOUBLE_EQ(money, made * (1 + 0.03 + 0.02 + 0.1));
    EXPECT_DOUBLE_EQ(stadium.ListSeasonEarnings.back(), money);
}

TEST_F(HomeGame, AGameAlwaysEarnsSomething) {
    const double before = stadium.Money;
    EXPECT_DOUBLE_EQ(Settle(0, 0, -5), 1.0);
    EXPECT_DOUBLE_EQ(stadium.Money, before + 1.0);
    EXPECT_EQ(stadium.ListSeasonEarnings, std::vector<double>{1.0});
}

TEST_F(HomeGame, ABookedEventFillsSeatsAndEndsWithTheGame) {
    StadiumEvent concert;
    concert.Bonus = 2;
    concert.FansPoints = 7;
    stadium.UpcomingEvent = std::make_shared<StadiumEvent>(concert);
    stadium.ListShops = {1};

    const double money = Settle(30, 10, 7);

    EXPECT_EQ(stadium.ListSeasonAttendances.back(), 10400 + 100 + 2000);
    EXPECT_DOUBLE_EQ(money, 10 * (1 + 0.05 + 0.02));
    EXPECT_FALSE(stadium.UpcomingEvent);
    ASSERT_TRUE(stadium.LastEvent);
    EXPECT_EQ(stadium.FoodFansPoints, 7);
}

// The user's event posts a fan message; the typed names go in sealed, so the
// feed's expansion can never read "BAND" in a ballpark's name as its token.
TEST_F(HomeGame, TheEventsFanPostCarriesTheTypedNamesSealed) {
    class RecordingFeed : public BasePersonaEngine {
    public:
        RecordingFeed() : BasePersonaEngine(nullptr) {}
        void AddArbitraryFanMessage(const std::string& message) override { posts.push_back(message); }
        std::vector<std::string> posts;
    } feed;
    StadiumEvent concert;
    concert.personaTexts = {"EVENT rocked PARK"};
    concert.EventAttractionName = "COACH and the Sluggers";
    stadium.Name = "BAND Yard";
    stadium.UpcomingEvent = std::make_shared<StadiumEvent>(concert);

    engine.OnGameEnded(stadium, 5, 30, 10, 0, false, "day", "game", false, 0, &feed, nullptr);

    ASSERT_EQ(feed.posts.size(), 1u);
    EXPECT_EQ(feed.posts[0],
              OutsideText::Seal("COACH and the Sluggers") + " rocked " + OutsideText::Seal("BAND Yard"));
}

TEST_F(HomeGame, OnlyAMenuOfFiveAtMostEarnsFoodPoints) {
    catalogue->ListStadiumFood[0].FansValue = 10;
    stadium.ListFoodItems = {1};
    Settle(30, 10, 0);
    EXPECT_EQ(stadium.FoodFansPoints, 12); // a trendy burger: 1.25 x 10

    stadium.ListFoodItems = {1, 1, 1, 1, 1, 1};
    Settle(30, 10, 0);
    EXPECT_EQ(stadium.FoodFansPoints, 12);
}

TEST_F(HomeGame, AComputerStadiumSpendsWhatItEarnsOnShops) {
    stadium.Money = 100000;
    for (int game = 0; game < 20; ++game)
        engine.OnGameEnded(stadium, 5, 30, 10, 0, true, "day", "game", false, 0, nullptr, nullptr);
    EXPECT_FALSE(stadium.ListShops.empty());
    EXPECT_LT(stadium.Money, 100000);
}

} // namespace
} // namespace xb
