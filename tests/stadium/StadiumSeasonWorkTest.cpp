// The stadiums' calendar: jersey sales, the season's awards by sport, the
// legends-contest prize and the season end of every stadium.

#include "StadiumFixture.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballSeason.h"
#include "stadium/IMuseum.h"
#include "stadium/StadiumChefChallenge.h"
#include "stadium/StadiumContainer.h"
#include "stadium/StadiumEngine.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// A fixed score keeps the museum award independent of any real collection.
class FamousMuseum : public IMuseum {
public:
    int GetMuseumAttractiveness() override { return 1000; }
};

// The first stadium is the user's, with a museum no other can match.
class SeasonWork : public test::StadiumSlotTest {
protected:
    // The base constructor has to run first: it points the hub at the temporary save store that
    // receives the list. Teams and stadiums are added in the same order and joined by the team's
    // id, so one index means the same club in both lists.
    SeasonWork() {
        engine.Museum = std::make_shared<FamousMuseum>();
        auto list = std::make_shared<IStadiumContainer::StadiumList>();
        for (const char* city : {"Avalon", "Brookfield", "Cedar Bay"}) {
            auto team = std::make_shared<BaseballTeam>(city, "Herons", "#112233");
            season.ListTeams.push_back(team);
            list->push_back(std::make_shared<Stadium>(team->Id, std::string(city) + " Field"));
        }
        engine.StadiumContainer->SaveListStadiums(list);
        // The tests change and read these Stadium objects directly, and the engine's work shows up
        // in them.
        stadiums = list;
    }
    // The hub and the engine outlive the test, so the sport and the museum set here would leak
    // into the next one.
    ~SeasonWork() override {
        DataContainer::Instance().Type = GameType::Baseball;
        engine.Museum.reset();
    }

    // Index 0 is the user's stadium, 1 and 2 are the computer's.
    Stadium& At(std::size_t index) { return *(*stadiums)[index]; }
    BaseballTeam& TeamAt(std::size_t index) { return *season.ListTeams[index]; }

    BaseballSeason season;
    std::shared_ptr<IStadiumContainer::StadiumList> stadiums;
};

// Stadiums 1 and 2 tie on attendance, and 1 is stored first. Nobody owns a shop, so the shopping
// award is a tie as well and falls to stadium 0.
TEST_F(SeasonWork, AwardsGoToTheBestAndATieToTheFirstStored) {
    At(1).ListSeasonAttendances = {15000};
    At(2).ListSeasonAttendances = {15000};
    At(2).FoodFansPoints = 40;
    At(0).FoodFamilyPoints = 9;
    // Taken before the awards, because only the difference belongs to them.
    const int points = TeamAt(1).TrainingPoints();

    engine.GiveAwards(season, TeamAt(0).Id, nullptr, nullptr, nullptr);

    EXPECT_EQ(At(1).GetAwardsCount(Stadium::AWARD_BEST_BALLPARK), 1);
    EXPECT_EQ(At(2).GetAwardsCount(Stadium::AWARD_BEST_FOOD), 1);
    EXPECT_EQ(At(0).GetAwardsCount(Stadium::AWARD_BEST_FAMILY_VALUE), 1);
    EXPECT_EQ(At(0).GetAwardsCount(Stadium::AWARD_BEST_SHOPPING), 1);
    EXPECT_EQ(TeamAt(1).TrainingPoints(), points + catalogue->AwardsTpReward);
    EXPECT_DOUBLE_EQ(At(1).Money, Stadium::INITIAL_MONEY + 50);
    // The 50 of prize money raises Money but is not recorded as a game earning.
    EXPECT_TRUE(At(1).ListSeasonEarnings.empty());
}

TEST_F(SeasonWork, TheSportDecidesTheTouristAndMuseumAwards) {
    const struct {
        GameType type;
        int tourist, museum;
        bool teamRewards;
    } cases[] = {
        {GameType::Baseball, 1, 1, true},
        {GameType::Football, 1, 0, true},
        {GameType::Basketball, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Only the hub's sport changes between the rounds. The season and its baseball teams stay
        // the same.
        DataContainer::Instance().Type = c.type;
        // Awards add up from call to call, so each round starts from an empty list.
        for (auto& stadium : *stadiums)
            stadium->ListAwards.clear();
        // Training points also carry over between the rounds, so the baseline is read again each
        // time.
        const int points = TeamAt(0).TrainingPoints();
        engine.GiveAwards(season, TeamAt(0).Id, nullptr, nullptr, nullptr);
        int tourist = 0, museum = 0;
        for (const auto& stadium : *stadiums) {
            tourist += stadium->GetAwardsCount(Stadium::AWARD_BEST_TOURIST_ATTRACTION);
            museum += stadium->GetAwardsCount(Stadium::AWARD_BEST_MUSEUM);
        }
        EXPECT_EQ(tourist, c.tourist);
        EXPECT_EQ(museum, c.museum);
        EXPECT_EQ(TeamAt(0).TrainingPoints() > points, c.teamRewards);
    }
}

// The generic sales must land within 50 of 1000, a twentieth of the 20000 spectators. A player of
// popularity 0 gets no entry at all, not one with zero sales.
TEST_F(SeasonWork, JerseysSellByAttendanceAndByPopularPlayers) {
    At(0).ListSeasonAttendances = {20000};
    auto star = std::make_shared<BaseballBatter>();
    star->SetPopularity(3);
    auto unknown = std::make_shared<BaseballBatter>();
    unknown->SetPopularity(0);
    TeamAt(0).listBatters = {star, unknown};

    // The iterator pair copies the team pointers into the argument's own container. The teams
    // themselves stay shared.
    engine.ManageJerseySales({season.ListTeams.begin(), season.ListTeams.end()});

    EXPECT_GE(At(0).JerseySalesGeneric, 950);
    EXPECT_LT(At(0).JerseySalesGeneric, 1050);
    ASSERT_EQ(At(0).mapPlayerIdAndJerseySales.size(), 1u);
    EXPECT_EQ(At(0).mapPlayerIdAndJerseySales.front().first, star->Id);
    EXPECT_GE(At(0).mapPlayerIdAndJerseySales.front().second, 150);
    EXPECT_LE(At(0).mapPlayerIdAndJerseySales.front().second, 300);
}

TEST_F(SeasonWork, TheLegendsPrizeIsAGameEarningOfTheTeamsStadium) {
    engine.GiveMoneyForLegendsContest(&TeamAt(2), 100);
    // A missing team is ignored, so the earnings below still hold a single entry.
    engine.GiveMoneyForLegendsContest(nullptr, 100);
    EXPECT_EQ(At(2).ListSeasonEarnings, std::vector<double>{100});
    EXPECT_DOUBLE_EQ(At(2).Money, Stadium::INITIAL_MONEY + 100);
}

TEST_F(SeasonWork, SeasonEndSharesTrendsClearsTheShowAndEndsTheContest) {
    const std::string user = TeamAt(0).Id;
    // A poorly attended computer stadium keeps its size whatever its money.
    At(1).Money = 5000;
    // 9000 of 20000 seats is too few, although 5000 would pay the 700 for an extension.
    At(1).ListSeasonAttendances = {9000};
    // A full one that can pay builds.
    At(2).Money = 5000;
    At(2).ListSeasonAttendances = {19000};
    At(0).Money = 5000;
    // The same money and attendance as stadium 2, yet the size stays 0: the engine extends
    // computer stadiums, and the user decides for himself.
    At(0).ListSeasonAttendances = {19000};
    At(0).IsCuisineShowAvailable = true;
    At(0).IsCuisineShowFinished = true;
    auto chef = std::make_shared<StadiumChef>();
    // The season end makes the chef a year older. He reaches 65, his retirement age, and leaves.
    chef->Age = 64;
    chef->RetirementAge = 65;
    At(0).Chef = chef;
    engine.StadiumContainer->SaveChefChallenge(std::make_shared<StadiumChefChallenge>());

    engine.OnSeasonEnded(*stadiums, user, nullptr);

    EXPECT_EQ(At(1).Size, 0);
    EXPECT_DOUBLE_EQ(At(1).Money, 5000);
    EXPECT_EQ(At(2).Size, 1);
    EXPECT_EQ(At(0).Size, 0);
    for (const auto& stadium : *stadiums) {
        EXPECT_EQ(stadium->TrendyFood, At(0).TrendyFood);
        EXPECT_EQ(stadium->UntrendyFood, At(0).UntrendyFood);
        EXPECT_TRUE(stadium->ListSeasonAttendances.empty());
        EXPECT_FALSE(stadium->IsCuisineShowAvailable);
        EXPECT_FALSE(stadium->IsCuisineShowFinished);
    }
    EXPECT_FALSE(At(0).Chef);
    EXPECT_FALSE(engine.StadiumContainer->GetChefChallenge());
    // A restart makes the next read come from the save store, so this shows that the contest was
    // removed there and not just in memory.
    engine.StadiumContainer->RestartGame();
    EXPECT_FALSE(engine.StadiumContainer->GetChefChallenge());
}

} // namespace
} // namespace xb
