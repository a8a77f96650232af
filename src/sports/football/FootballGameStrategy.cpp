/*
 * Builds custom plays and reads packaged ones. A custom play gets its id, risk and bonuses from
 * the player's choices of type, positions, risk and balance, whereas a packaged play takes its
 * numbers from JSON. Both bonuses come from one shared calculation and are capped afterwards.
 */
#include "sports/football/FootballGameStrategy.h"

#include "model/JsonConverter.h"
#include "model/RandomExtension.h"

#include <algorithm>
#include <utility>

namespace xb {
namespace {

// Only an upper limit: negative bonuses pass through uncut.
constexpr int MAX_CUSTOM_BONUS = 8;
// A risk level of 3 gives 60 percent.
constexpr int RISK_PERCENT_PER_LEVEL = 20;
// A short pass built for four receivers counts each of them.
constexpr int FULL_RECEIVER_SET = 4;

struct CustomBonuses {
    int run = 0;
    int passing = 0;
};

// Trades running against passing by balance, number of positions and risk. A balanced short pass
// with four receivers at risk 2 gives run 0 and passing 6; the strongest passing balance gives run
// -8 and passing 14, later capped to 8.
CustomBonuses BonusesOf(int playType, const std::vector<int>& positions,
                        FootballGameStrategy::RiskLevel riskLevel,
                        FootballGameStrategy::PassingPlayBalance balance) {
    using Balance = FootballGameStrategy::PassingPlayBalance;
    const int n = static_cast<int>(positions.size());
    const int risk = static_cast<int>(riskLevel);
    // Balance matters for short passes only. Other types get a run bonus alone: risk 1 with two
    // positions gives 6.
    if (playType != FootballGameStrategy::TYPE_PASSING_SHORT_PLAY) return {risk + n + 3, 0};
    // Below the full set two receivers are not counted, so three count as 1 while four count as 4.
    const int b = n == FULL_RECEIVER_SET ? n : n - 2;
    switch (balance) {
    case Balance::RunMax:
        return {4 - n, risk + b - 2 * n - 2};
    case Balance::RunHigh:
        return {3 - n, risk + b - n - 2};
    case Balance::Balanced:
        return {0, risk + b};
    case Balance::PassingHigh:
        return {-n, risk + b + n};
    case Balance::PassingMax:
        return {-2 * n, risk + b + 2 * n};
    }
    // Reached only with a balance outside the listed values; both bonuses are then 0.
    return {};
}

} // namespace

FootballGameStrategy::FootballGameStrategy(std::string name, int type, bool isOffense, RiskLevel riskLevel,
                                           std::vector<int> listPositions, PassingPlayBalance passingBalance)
    : id(std::string(CUSTOM_ID_PREFIX) + RandomExtension::GenerateShortId()), name(std::move(name)),
      type(type), RiskProbability(static_cast<int>(riskLevel) * RISK_PERCENT_PER_LEVEL), IsCustom(true),
      IsOffense(isOffense), listPlayerPositions(std::move(listPositions)) {
    // The positions were moved into the member above, so the bonuses must be worked out from the
    // member and not from the emptied parameter.
    runBonus = GetRunBonusForCustomStrategy(type, listPlayerPositions, riskLevel, passingBalance);
    passBonus = GetPassingBonusForCustomStrategy(type, listPlayerPositions, riskLevel, passingBalance);
}

int FootballGameStrategy::GetRunBonusForCustomStrategy(int playType,
                                                       const std::vector<int>& listIncludedPositions,
                                                       RiskLevel riskLevel,
                                                       PassingPlayBalance passingBalance) {
    return std::min(BonusesOf(playType, listIncludedPositions, riskLevel, passingBalance).run,
                    MAX_CUSTOM_BONUS);
}

int FootballGameStrategy::GetPassingBonusForCustomStrategy(int playType,
                                                           const std::vector<int>& listIncludedPositions,
                                                           RiskLevel riskLevel,
                                                           PassingPlayBalance passingBalance) {
    return std::min(BonusesOf(playType, listIncludedPositions, riskLevel, passingBalance).passing,
                    MAX_CUSTOM_BONUS);
}

// Puts the short and the medium malus side by side, so 3 and 5 read as 3/5yds.
std::string FootballGameStrategy::GetFormattedPassingMalus() const {
    return std::to_string(malusShortPass) + "/" + std::to_string(malusMediumPass) + "yds";
}

// IsCustom and IsOffense are not read from the JSON, so they keep the values the play already had.
void from_json(const nlohmann::json& json, FootballGameStrategy& play) {
    JsonRead(json, "id", play.id);
    JsonRead(json, "name", play.name);
    JsonRead(json, "description", play.description);
    JsonRead(json, "type", play.type);
    JsonRead(json, "isLongPass", play.isLongPass);
    JsonRead(json, "distanceType", play.distanceType);
    JsonRead(json, "passBonus", play.passBonus);
    JsonRead(json, "runBonus", play.runBonus);
    JsonRead(json, "counter", play.counter);
    JsonRead(json, "malusRun", play.malusRun);
    JsonRead(json, "malusShortPass", play.malusShortPass);
    JsonRead(json, "malusMediumPass", play.malusMediumPass);
    JsonRead(json, "RiskProbability", play.RiskProbability);
    JsonRead(json, "listPlayerPositions", play.listPlayerPositions);
}

} // namespace xb
