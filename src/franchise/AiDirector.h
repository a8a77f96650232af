#pragma once
// The dynamic-difficulty director: after each game day it moves the season's
// difficulty by the user's recent results, and at the season's end it decides
// whether the user's club earns its payroll bonus.

#include "franchise/IDifficultyDirector.h"

#include <string>

namespace xb {

class Season;

class AiDirector : public IDifficultyDirector {
public:
    static constexpr int FIRST_DIRECTED_DAY = 11;

    static AiDirector& GetInstance();

    // The epic tiers' top level bounds the level in the epic-tiers mode; the
    // shared director learns it with the epic tiers' tuning.
    explicit AiDirector(int epicTiersMaxLevel = 0) : epicTiersMaxLevel(epicTiersMaxLevel) {}
    void SetEpicTiersMaxLevel(int maxLevel) { epicTiersMaxLevel = maxLevel; }

    // Baseball: one level up after a day that finds the user on a winning
    // run, one down after any other, from day 11 of the regular season.
    void OnSeasonDayEnded(Season& season, const std::string& coachTeamId) override;
    // A fresh draw at each call: the worse the club's record, the likelier the
    // bonus, and a champion's chance is halved.
    static bool CanReceivePayrollBonus(Season& season, const std::string& coachTeamId);

private:
    int epicTiersMaxLevel;
};

} // namespace xb
