#pragma once
// A run of game days the user asked the hub to play without him: a week (or
// up to his team's next off day within it), or to the end of the regular
// season. Either ends before the first day of the calendar on which the
// player has something to decide or see: opening day, the start of draft
// scouting, the last day of trades, the All-Star day, the draft and the end
// of the regular season; in college, the conference showcase, the pro
// scouts' reports and the awards. The hub finishes one day at a time and asks the
// run after each whether another follows; a stop asked for meanwhile (by
// the user, or by a story, an interview or a challenge that came with a
// day) ends the run after the day under way.

#include "sports/baseball/SeasonHubRules.h"

#include <optional>
#include <string>

namespace xb {

class BaseballSeason;

class AutoDayRun {
public:
    enum class Target { Week, EndOfRegularSeason };
    // Where a run ends when nothing stops it earlier.
    enum class Stop {
        Week,
        OffDay,
        OpeningDay,
        DraftScouting,
        AllStarDay,
        TradeDeadline,
        Draft,
        CollegeShowcase,
        ProScouts,
        CollegeAwards,
        EndOfRegularSeason
    };
    struct Plan {
        Stop stop = Stop::Week;
        int days = 0;
        bool operator==(const Plan&) const = default;
    };
    static constexpr int WEEK_DAYS = 7;

    // None when no run can start today: the off-season, a complete season,
    // the international pick still to make, or a run to the end of the
    // regular season asked for in the playoffs. Reads the week's coming
    // days of the calendar to find the user's off day.
    static std::optional<Plan> PlanFor(BaseballSeason& season, Target target, const std::string& userTeamId);
    // The button's label: "Sim 7 days", "Sim to the deadline"...
    static HubText ButtonText(const Plan& plan);

    explicit AutoDayRun(Plan plan) : plan_(plan) {}

    // Whether the run may start, or go on after a finished day.
    bool ShouldPlayAnotherDay(BaseballSeason& season) const;
    void OnDayFinished() { ++daysPlayed_; }
    // Taken into account after the day under way.
    void RequestStop() { isStopRequested_ = true; }

    const Plan& GetPlan() const { return plan_; }
    int DaysPlayed() const { return daysPlayed_; }
    bool IsStopRequested() const { return isStopRequested_; }

private:
    Plan plan_;
    int daysPlayed_ = 0;
    bool isStopRequested_ = false;
};

} // namespace xb
