/*
 * Picks the text key of the one piece of advice that fits a contract offer. The checks run from
 * general warnings to ones that need a skilled coach, and the first that applies is returned, so
 * their order sets the priority.
 */
#include "sports/baseball/ContractAdvice.h"

#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"

namespace xb {

// The current age is the first season: three years at age 30 add up ages 30, 31 and 32. Zero years
// give 0.
double ContractAdvice::ExpectedWar(const BaseballPlayer& player, int years) {
    double war = 0;
    for (int i = 0; i < years; ++i)
        war += player.GetWarForAge(player.Age + i);
    return war;
}

std::string ContractAdvice::AdviceKey(const BaseballPlayer& player, int coachSkill, double money, int years,
                                      bool isExtension) {
    if (player.Age >= AGE_OF_DOUBT && years >= LONG_DEAL_YEARS) return "contract_assistant_advice_age";
    if (money > BIG_CONTRACT_MONEY) return "contract_assistant_advice_big_contract";
    const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player);
    const auto* batter = dynamic_cast<const BaseballBatter*>(&player);
    if (coachSkill > READING_SKILL && pitcher && pitcher->Era() > BAD_PITCHER_ERA)
        return "contract_assistant_advice_bad_pitcher";
    if (coachSkill > READING_SKILL && batter && batter->CareerOps() < BAD_BATTER_OPS)
        return "contract_assistant_advice_bad_batter";
    if (isExtension && money >= player.GetPlayerPrice()) return "contract_assistant_advice_negotiate";
    if (coachSkill >= VALUE_SKILL && player.Age >= VALUE_MIN_AGE && years >= 1) {
        const double war = ExpectedWar(player, years);
        // The whole cost is weighed against the whole projection, so 10 a year for three years is
        // 30 against war * MONEY_PER_WAR. A projection of zero or less gives no WAR advice.
        if (war > 0 && money * years > war * MONEY_PER_WAR) return "contract_assistant_advice_war";
    }
    return "contract_assistant_advice_none";
}

} // namespace xb
