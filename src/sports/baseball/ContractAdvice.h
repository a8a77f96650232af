#pragma once
// What the front office's leader coach says of one contract proposal: the
// first of his rules that applies, judged with his skill for the player's role.

#include "sports/baseball/BaseballPlayer.h"

#include <string>

namespace xb {

class ContractAdvice {
public:
    static constexpr int AGE_OF_DOUBT = 36;
    static constexpr int LONG_DEAL_YEARS = 3;
    static constexpr double BIG_CONTRACT_MONEY = 40;
    // A coach above this skill reads a player's career figures.
    static constexpr int READING_SKILL = 40;
    static constexpr double BAD_PITCHER_ERA = 5.5;
    static constexpr double BAD_BATTER_OPS = 0.7;
    // A coach of this skill weighs the money against the player's expected WAR.
    static constexpr int VALUE_SKILL = 51;
    static constexpr int VALUE_MIN_AGE = 28;
    static constexpr double MONEY_PER_WAR = 6.5;

    // The advice's string key; each but the last ("contract_assistant_advice_none") takes the player's name.
    static std::string AdviceKey(const BaseballPlayer& player, int coachSkill, double money, int years,
                                 bool isExtension);
    // The WAR the player should bring over the years of the contract, from his age on.
    static double ExpectedWar(const BaseballPlayer& player, int years);
};

} // namespace xb
