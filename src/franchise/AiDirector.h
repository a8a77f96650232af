#pragma once
// The dynamic-difficulty director: after each game day it moves the season's
// difficulty by the user's recent results. (A champion's payroll bonus in
// dynamic difficulty is drawn by the baseball season end.)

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

private:
    int epicTiersMaxLevel;
};

} // namespace xb
