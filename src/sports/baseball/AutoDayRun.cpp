/*
 * Plans how many days an unattended run may cover and decides after each day whether another
 * follows. PlanFor weighs the next calendar stop against the user's next off day and a plain week,
 * and the resulting Plan gives both the button's label and the limit ShouldPlayAnotherDay counts
 * towards. The season is read afresh at each check, so a run can end before its planned days are
 * used up.
 */
#include "sports/baseball/AutoDayRun.h"

#include "model/GameConsts.h"
#include "sports/baseball/BaseballGameConsts.h"
#include "sports/baseball/BaseballOffseason.h"
#include "sports/baseball/BaseballSeason.h"

#include <vector>

namespace xb {
namespace {

using Stop = AutoDayRun::Stop;

struct CalendarStop {
    Stop stop;
    int day;
};

// The first day of the calendar after today that a run must not play: the
// run ends with the hub on it.
std::optional<AutoDayRun::Plan> NextCalendarStop(const BaseballSeason& season) {
    // Days are counted from today up to the stop, which is itself left unplayed: today 55 and a
    // stop on 60 give 5 days, 55 to 59.
    const int today = season.CurrentDay;
    if (season.IsPreseason) return AutoDayRun::Plan{Stop::OpeningDay, BaseballOffseason::SPRING_TRAINING_DAYS - today};
    // No stops apply in the playoffs: a run to the season's end is then refused, while a week's
    // run can still be planned.
    if (season.IsInPlayoffs()) return std::nullopt;
    std::vector<CalendarStop> stops;
    if (season.IsCollegeMode()) {
        stops = {{Stop::CollegeShowcase, BaseballGameConsts::COLLEGE_LEGENDS_CONTEST_DAY},
                 {Stop::ProScouts, BaseballGameConsts::COLLEGE_PRE_DRAFT_DAY},
                 {Stop::CollegeAwards, BaseballGameConsts::COLLEGE_AWARDS_DAY}};
    } else {
        stops = {{Stop::DraftScouting, BaseballGameConsts::DRAFT_OPENING_DAY},
                 {Stop::AllStarDay, GameConsts::ALL_STAR_DAY},
                 // The last day trades are open.
                 {Stop::TradeDeadline, GameConsts::TRADE_PERIOD_END_DAY - 1}};
        if (!season.HasDraftedPlayers) stops.push_back({Stop::Draft, season.DraftDay()});
    }
    stops.push_back({Stop::EndOfRegularSeason, season.DaysInSeason()});
    // The first entry in list order that is later than today wins, not the smallest day, so the
    // entries need to stand in calendar order. A stop that falls today is passed over, which lets
    // a new run leave it.
    for (const auto& stop : stops)
        if (stop.day > today) return AutoDayRun::Plan{stop.stop, stop.day - today};
    return std::nullopt;
}

// Days from today to the user's first off day within `withinDays`, if any.
std::optional<int> DaysToOffDay(BaseballSeason& season, const std::string& userTeamId, int withinDays) {
    // Looks at days 1 to 6 for a week of 7: today does not count, and an off day on the seventh
    // would end the run where the week does anyway.
    for (int ahead = 1; ahead < withinDays; ++ahead) {
        const auto index = static_cast<std::size_t>(season.CurrentDay + ahead);
        if (index >= season.ListGamedaysIds.size()) return std::nullopt;
        // Read without caching: the cache keeps the days being played.
        const auto day = season.GetNullableGameDayById(season.ListGamedaysIds[index]);
        // An off day is one that exists but holds no game of the user's team; a day that cannot be
        // read is passed over.
        if (day && !day->getGameScoreByTeamId(userTeamId)) return ahead;
    }
    return std::nullopt;
}

} // namespace

std::optional<AutoDayRun::Plan> AutoDayRun::PlanFor(BaseballSeason& season, Target target,
                                                    const std::string& userTeamId) {
    if (season.IsOffseason || season.IsSeasonComplete() || !season.CurrentGameDay() ||
        season.IsInternationalPickDay())
        return std::nullopt;
    const auto calendar = NextCalendarStop(season);
    if (target == Target::EndOfRegularSeason) return calendar;
    // A calendar stop within the week wins even over an earlier off day: with a stop in 5 days and
    // an off day in 2, the plan is 5 days.
    if (calendar && calendar->days <= WEEK_DAYS) return calendar;
    if (const auto offDay = DaysToOffDay(season, userTeamId, WEEK_DAYS)) return Plan{Stop::OffDay, *offDay};
    return Plan{Stop::Week, WEEK_DAYS};
}

HubText AutoDayRun::ButtonText(const Plan& plan) {
    switch (plan.stop) {
    case Stop::Week:
        return {"hub_auto_days_days", {plan.days}};
    case Stop::OffDay:
        return {"hub_auto_days_off_day"};
    case Stop::OpeningDay:
        return {"hub_auto_days_opening_day"};
    case Stop::DraftScouting:
        return {"hub_auto_days_draft_scouting"};
    case Stop::AllStarDay:
        return {"hub_auto_days_all_star"};
    case Stop::TradeDeadline:
        return {"hub_auto_days_deadline"};
    case Stop::Draft:
        return {"hub_auto_days_draft"};
    case Stop::CollegeShowcase:
        return {"hub_auto_days_college_showcase"};
    case Stop::ProScouts:
        return {"hub_auto_days_pro_scouts"};
    case Stop::CollegeAwards:
        return {"hub_auto_days_college_awards"};
    case Stop::EndOfRegularSeason:
        return {"hub_auto_days_season"};
    }
    return {};
}

bool AutoDayRun::ShouldPlayAnotherDay(BaseballSeason& season) const {
    // Asked before the first day too, so a plan of 0 days plays nothing.
    return !isStopRequested_ && daysPlayed_ < plan_.days && !season.IsOffseason && !season.IsSeasonComplete() &&
           season.CurrentGameDay();
}

} // namespace xb
