#pragma once
// The terms of one contract proposal of the user's club and the rules that
// judge them. The yearly money is kept in whole tenths of a million, so that
// steps of 0.1 add up exactly and a shown 1 is never refused as below 1.

#include "model/SportsContract.h"
#include "sports/baseball/BaseballTeam.h"

#include <memory>
#include <string>

namespace xb {

class ContractNegotiation {
public:
    static constexpr int MIN_MONEY_TENTHS = 5;
    static constexpr int MAX_MONEY_TENTHS = 1000;
    // Below one million an offer is refused at validation.
    static constexpr int MIN_VALID_MONEY_TENTHS = 10;
    static constexpr int MAX_STEPPER_YEARS = 5;
    static constexpr int LIFETIME_YEARS = 10;
    // The last age a college contract runs to.
    static constexpr int COLLEGE_LAST_AGE = 22;
    static constexpr int MIN_MORALE_FOR_EXTENSION = 25;

    // An extension: the coach team's own player under a running contract that is not international.
    static bool IsExtension(const SportsTeam& playerTeam, const std::string& coachTeamId, const SportsPlayer& player);
    // Extensions are free in the pre-season and up to five days before mid-season;
    // other offers always are.
    static bool IsInsideWindow(bool isExtension, bool isPreseason, int currentDay, int daysInSeason);
    // The years of a college contract: up to the last college age, at least one.
    static int CollegeYears(int age);
    // The yearly money the screen starts from.
    static double StartingMoney(const SportsPlayer& player, bool isExtension);
    // Yearly money of the coach team's open offers to this team's players.
    static double MoneyEngagedInContracts(const BaseballTeam& team, const std::string& coachTeamId);

    int MoneyTenths() const { return moneyTenths_; }
    double Money() const { return moneyTenths_ / 10.0; }
    // Rounded to the nearest tenth and kept within 0.5 and 100.
    void SetMoney(double money);
    void AddMoneyTenths(int tenths);
    bool IsMoneyValid() const { return moneyTenths_ >= MIN_VALID_MONEY_TENTHS; }
    bool FitsBudget(double remainingMoney) const;
    // The player's own terms: at least his price, for the years he wants.
    bool MeetsPlayerTerms(const SportsPlayer& player) const;

    int Years() const { return years_; }
    void SetYears(int years) { years_ = years < 1 ? 1 : years; }
    void IncreaseYears();
    void DecreaseYears();
    void SetLifetime() { years_ = LIFETIME_YEARS; }

    // The offer stored on the player: an extension keeps the default fan factor,
    // any other offer carries the coach team's popularity.
    std::shared_ptr<SportsContract> BuildContract(bool isExtension, const SportsTeam& coachTeam) const;

private:
    int moneyTenths_ = MIN_VALID_MONEY_TENTHS;
    int years_ = 1;
};

} // namespace xb
