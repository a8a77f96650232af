/*
 * Checks how a player's season WARs, age and titles become a career trend and a Hall of Fame
 * chance. The WAR average is first cut into levels from 0 to 4, and the trend then rests on those
 * levels rather than on the raw figures. The Hall of Fame cases build veterans from title counts,
 * so each expected percentage can be worked out by hand.
 */
#include "baseball/BaseballFixtures.h"
#include "sports/baseball/CareerOutlook.h"

#include <gtest/gtest.h>

namespace xb::test {
namespace {

using Outlook = CareerOutlook;

TEST(CareerOutlook, ALevelStartsAtItsThreshold) {
    // Each threshold (0.5, 2, 3.5 and 5) belongs to the level it opens. Negative averages stay at
    // 0 and high ones at 4.
    const std::pair<double, int> cases[] = {{-1, 0}, {0.49, 0}, {0.5, 1}, {1.9, 1}, {2.0, 2},
                                            {3.49, 2}, {3.5, 3}, {4.99, 3}, {5, 4}, {9, 4}};
    for (const auto& [war, level] : cases) EXPECT_EQ(Outlook::GetWarLevelFromWarAverage(war), level) << war;
}

struct TrendCase {
    const char* what;
    std::vector<double> wars;
    int age;
    bool isReliever;
    Outlook::Trend trend;
    int pastLevel;
};

// At 38 the past level is 0 as well, although an average of 1 would otherwise be level 1.
TEST(CareerOutlook, ThePastWeighsTheLastThreeSeasonsAndTheTrendComparesLevels) {
    const TrendCase cases[] = {
        {"a young riser", {0.5, 1, 1.5}, 20, false, Outlook::Trend::Rising, 1},
        {"a veteran past his best", {5, 5, 5}, 36, false, Outlook::Trend::Former, 4},
        {"a reliever counts double", {1, 1, 1}, 30, true, Outlook::Trend::Former, 2},
        {"no projection left", {1, 1, 1}, 38, false, Outlook::Trend::Unknown, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<BaseballPlayer> player;
        if (c.isReliever)
            player = MakePitcher("Reliever", false);
        else
            player = MakeBatter("Batter");
        player->ListSeasonWars = c.wars;
        player->Age = c.age;
        const auto category = Outlook::GetCategory(*player);
        EXPECT_EQ(category.Kind, c.trend);
        EXPECT_EQ(category.PastLevel, c.pastLevel);
    }
    // Level 2 covers 2.0 up to 3.5, so the exact value is checked too: 1 doubled is 2.0.
    auto reliever = MakePitcher("Reliever", false);
    reliever->ListSeasonWars = {1, 1, 1};
    reliever->Age = 30;
    EXPECT_DOUBLE_EQ(Outlook::GetCategory(*reliever).Past, 2.0);
}

// Titles are counted by repetition: two MVPs are the same entry pushed twice.
std::shared_ptr<BaseballBatter> Veteran(int age, int allStars, int mvps, int positionTitles) {
    auto batter = MakeBatter("Veteran");
    batter->Age = age;
    for (int i = 0; i < allStars; ++i) batter->ListTitles.push_back(BaseballBatter::BATTER_TITLE_ALL_STAR);
    for (int i = 0; i < mvps; ++i) batter->ListTitles.push_back(BaseballBatter::BATTER_TITLE_MVP);
    for (int i = 0; i < positionTitles; ++i) batter->ListTitles.push_back(BaseballBatter::BATTER_TITLE_POSITION_YEAR);
    return batter;
}

TEST(CareerOutlook, TheHallOfFameChanceTakesTheBestMeritAndAVeryLikelyOneGrowsWithAge) {
    // At 31 even full merits give no chance at all.
    EXPECT_FALSE(Outlook::GetHofChance(*Veteran(31, 7, 2, 7)));

    // Fractions 3/7, 1/2, 80/93, 0 and 2/7: the rating wins.
    auto rated = Veteran(33, 3, 1, 2);
    // Singles only: a wOBA of 0.9 x .362, a rating of 80.
    SetCareer(*rated, SeasonLine{.atBats = 1000, .hits = 362});
    // The 86 below rests on this rating: 80/93 is 0.860.
    ASSERT_EQ(rated->GetPlayerRating(), 80);
    EXPECT_EQ(Outlook::GetHofChance(*rated), 86);

    EXPECT_EQ(Outlook::GetHofChance(*Veteran(35, 7, 0, 0)), 95) << "100 is over 90: the age + 60";
    // Two MVPs make 100, so the age rule gives 41 + 60, with no cap at 100.
    EXPECT_EQ(Outlook::GetHofChance(*Veteran(41, 0, 2, 0)), 101);
    EXPECT_EQ(Outlook::GetHofChance(*Veteran(33, 0, 1, 0)), 50);

    // A reliever has no rating merit, and a pitcher's MVP is his own title.
    auto reliever = MakePitcher("Closer", false);
    reliever->Age = 34;
    // One MVP of two gives 50. If the batter's title counted too, the merit would be 100 and the
    // result 34 + 60 = 94.
    reliever->ListTitles = {BaseballPitcher::PITCHER_TITLE_MVP, BaseballBatter::BATTER_TITLE_MVP};
    EXPECT_EQ(Outlook::GetHofChance(*reliever), 50);
}

} // namespace
} // namespace xb::test
