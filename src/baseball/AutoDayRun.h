#pragma once
// A run of game days the user asked the hub to play without him: up to the
// next day his team has off, or to the end of the regular season. The hub
// finishes one day at a time and asks the run after each whether another
// follows; a stop asked for meanwhile ends the run after the day under way.
// The run also ends where the season needs the user or changes phase: the
// season is complete or in its off-season, or the draft room has just opened.

#include <string>

namespace xb {

class BaseballSeason;

class AutoDayRun {
public:
    enum class Target { NextOffDay, EndOfRegularSeason };

    AutoDayRun(Target target, std::string userTeamId) : target_(target), userTeamId_(std::move(userTeamId)) {}

    // Whether the run may start, or go on after a finished day.
    bool ShouldPlayAnotherDay(BaseballSeason& season) const;
    void OnDayFinished() { ++daysPlayed_; }
    // Taken into account after the day under way.
    void RequestStop() { isStopRequested_ = true; }

    Target GetTarget() const { return target_; }
    int DaysPlayed() const { return daysPlayed_; }
    bool IsStopRequested() const { return isStopRequested_; }

private:
    Target target_;
    std::string userTeamId_;
    int daysPlayed_ = 0;
    bool isStopRequested_ = false;
};

} // namespace xb
