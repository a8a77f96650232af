/*
 * Keeps the money and years of one offer within bounds and tells whether they suit the club's
 * budget and the player's wishes. The static functions work only from the team, player or calendar
 * figures passed in, while the setters change the two stored terms that the checks and
 * BuildContract read. BuildContract runs none of those checks, so refusing an offer is left to the
 * caller.
 */
#include "sports/baseball/ContractNegotiation.h"

#include <algorithm>
#include <cmath>

namespace xb {

bool ContractNegotiation::IsExtension(const SportsTeam& playerTeam, const std::string& coachTeamId,
                                      const SportsPlayer& player) {
    return playerTeam.Id == coachTeamId && player.CurrentContract && !player.CurrentContract->isInternational;
}

bool ContractNegotiation::IsInsideWindow(bool isExtension, bool isPreseason, int currentDay, int daysInSeason) {
    // Integer division drops the half day: 163 days give 81 - 5, so day 76 is the last one open.
    return !isExtension || isPreseason || currentDay <= daysInSeason / 2 - 5;
}

int ContractNegotiation::CollegeYears(int age) {
    // Age 19 gives 3 years; 22 and above give 1.
    return std::max(1, COLLEGE_LAST_AGE - age);
}

double ContractNegotiation::StartingMoney(const SportsPlayer& player, bool isExtension) {
    if (isExtension || (player.CurrentContract && player.CurrentContract->isInternational))
        return player.GetPlayerPrice();
    if (player.MinAskedPriceForContract > 0) return player.MinAskedPriceForContract;
    return player.GetPlayerPriceForTrade();
}

double ContractNegotiation::MoneyEngagedInContracts(const BaseballTeam& team, const std::string& coachTeamId) {
    double engaged = 0;
    const auto add = [&](const SportsPlayer& player) {
        if (const auto offer = player.getContractOfferedByTeam(coachTeamId)) engaged += offer->money;
    };
    for (const auto& batter : team.listBatters)
        add(*batter);
    for (const auto& pitcher : team.listPitchers)
        add(*pitcher);
    return engaged;
}

void ContractNegotiation::SetMoney(double money) {
    // NaN and infinity become the minimum, as they have no tenth to round to.
    const double tenths = std::isfinite(money) ? std::round(money * 10) : MIN_MONEY_TENTHS;
    // Clamping comes before the cast, since converting a double outside the range of int is
    // undefined.
    moneyTenths_ = static_cast<int>(std::clamp<double>(tenths, MIN_MONEY_TENTHS, MAX_MONEY_TENTHS));
}

void ContractNegotiation::AddMoneyTenths(int tenths) {
    moneyTenths_ = std::clamp(moneyTenths_ + tenths, MIN_MONEY_TENTHS, MAX_MONEY_TENTHS);
}

bool ContractNegotiation::FitsBudget(double remainingMoney) const {
    // The budget is compared in tenths too, so that 0.1 steps meet it exactly.
    return moneyTenths_ <= std::round(remainingMoney * 10);
}

bool ContractNegotiation::MeetsPlayerTerms(const SportsPlayer& player) const {
    // The price is not rounded: 7.25 asks for 72.5 tenths, so 7.3 is the lowest offer that meets
    // it.
    return moneyTenths_ >= player.GetPlayerPrice() * 10 && years_ == player.GetYearsWantedForContract();
}

void ContractNegotiation::IncreaseYears() {
    // From a lifetime deal of 10 years this lands on 5, as min(11, 5).
    years_ = std::min(years_ + 1, MAX_STEPPER_YEARS);
}

void ContractNegotiation::DecreaseYears() {
    years_ = std::max(years_ - 1, 1);
}

std::shared_ptr<SportsContract> ContractNegotiation::BuildContract(bool isExtension,
                                                                   const SportsTeam& coachTeam) const {
    return std::make_shared<SportsContract>(years_, Money(), isExtension, false, coachTeam.Id,
                                            isExtension ? SportsContract::DEFAULT_FAN_FACTOR
                                                        : coachTeam.Popularity());
}

} // namespace xb
