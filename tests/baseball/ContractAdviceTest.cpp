/*
 * Checks which single advice key a coach gives on a contract offer. The outcome depends on the
 * player's age and record, the coach's skill, the yearly money, the years and whether the deal is
 * an extension. Rows come mostly in pairs that differ in one input, one on each side of a limit,
 * so a moved limit shows up as a wrong key.
 */
#include "BaseballFixtures.h"
#include "sports/baseball/ContractAdvice.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using test::MakeBatter;
using test::MakePitcher;

// A hitter of .300 with power, well above the bad-batter line.
std::shared_ptr<BaseballBatter> GoodBatter(int age) {
    auto batter = MakeBatter("Halloran");
    batter->Age = age;
    test::SetCareer(*batter, {.atBats = 400, .hits = 120, .doubles = 25, .homeruns = 30, .walks = 50});
    return batter;
}

// At 36, three years bring the age warning and two do not; 40.5 is a big contract and 40 is not.
TEST(ContractAdviceTest, TheFirstRuleThatAppliesGivesTheAdvice) {
    const auto good = GoodBatter(30);
    const auto weak = MakeBatter("Pellow");
    weak->Age = 30;
    // A .150 average, 60 hits in 400 at bats, against .300 for the good batter.
    test::SetCareer(*weak, {.atBats = 400, .hits = 60, .walks = 10});
    const auto wild = MakePitcher("Dunmore");
    wild->Age = 30;
    wild->InitialInningsPlayed = 90;
    wild->initialRuns = 60;
    const auto old = GoodBatter(36);
    // Offering exactly his price is worth negotiating only on an extension. The price must not
    // pass 40, or the big-contract rule would apply to the last row, which expects no advice.
    const int price = good->GetPlayerPrice();
    const struct {
        std::shared_ptr<BaseballPlayer> player;
        int skill;
        double money;
        int years;
        bool isExtension;
        std::string key;
    } cases[] = {
        {old, 10, 5, 3, false, "contract_assistant_advice_age"},
        {old, 10, 5, 2, false, "contract_assistant_advice_none"},
        {good, 10, 40.5, 1, false, "contract_assistant_advice_big_contract"},
        {good, 10, 40, 1, false, "contract_assistant_advice_none"},
        // Career figures are read only by a coach above 40.
        {wild, 41, 5, 1, false, "contract_assistant_advice_bad_pitcher"},
        {wild, 40, 5, 1, false, "contract_assistant_advice_none"},
        {weak, 41, 5, 1, false, "contract_assistant_advice_bad_batter"},
        {good, 41, 5, 1, false, "contract_assistant_advice_none"},
        {good, 10, static_cast<double>(price), 1, true, "contract_assistant_advice_negotiate"},
        {good, 10, static_cast<double>(price), 1, false, "contract_assistant_advice_none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContractAdvice::AdviceKey(*c.player, c.skill, c.money, c.years, c.isExtension), c.key)
            << c.player->Name << " skill " << c.skill << " money " << c.money << " years " << c.years;
}

TEST(ContractAdviceTest, AnExpertWeighsTheMoneyAgainstTheWarTheDealShouldBring) {
    auto batter = GoodBatter(29);
    batter->ListSeasonWars = {2.0, 2.0, 2.0};
    const double war = ContractAdvice::ExpectedWar(*batter, 2);
    // With no expected WAR the fair price would be 0 and the offers around it would mean nothing.
    ASSERT_GT(war, 0);
    // The expected WAR covers both years, so its worth is halved to compare with yearly money.
    // Half a unit above that draws the warning at skill 51 but not at 50.
    const double fair = war * ContractAdvice::MONEY_PER_WAR / 2;
    EXPECT_EQ(ContractAdvice::AdviceKey(*batter, 51, fair + 0.5, 2, false), "contract_assistant_advice_war");
    EXPECT_EQ(ContractAdvice::AdviceKey(*batter, 51, fair - 0.5, 2, false), "contract_assistant_advice_none");
    EXPECT_EQ(ContractAdvice::AdviceKey(*batter, 50, fair + 0.5, 2, false), "contract_assistant_advice_none");
    batter->Age = 27;
    // 39 stays under the big-contract limit, so that rule cannot answer here.
    EXPECT_EQ(ContractAdvice::AdviceKey(*batter, 51, 39, 2, false), "contract_assistant_advice_none");
}

} // namespace
} // namespace xb
