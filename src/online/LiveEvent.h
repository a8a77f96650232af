/*
 * Holds one event as plain values, fills or writes them through a single member list, and tells
 * from the end time whether the event is over. Members left out of the data can keep the defaults
 * given here.
 */
#pragma once
// The daily live event, as the title data "mp_live_event" describes it.

#include "model/JsonMembers.h"
#include "model/TimeUtils.h"

#include <string>
#include <vector>

namespace xb {

struct LiveEvent {
    std::string Id;
    std::string Name;
    std::string Description;
    std::string RewardLabel;
    std::string PointsLabel;
    std::string Color;
    int MaxEnergy = 0;
    std::vector<int> Modifiers;
    // Seconds since 1970-01-01 UTC.
    long long endDateTs = 0;
    int WinPointsBonus = 0;
    int LossPointsBonus = 0;
    double RunsPointsFactor = 0;
    int ShutoutBonus = 0;
    int TenRunsBonus = 0;
    bool HasSides = false;
    std::vector<std::string> SidesLabel;

    // From the end on, `nowMilliseconds` since 1970-01-01 UTC.
    bool IsFinished(double nowMilliseconds) const { return nowMilliseconds >= static_cast<double>(endDateTs) * 1000; }
    // The other overload takes milliseconds while endDateTs is in seconds: an end of 1700000000 is
    // compared as 1700000000000, and that very millisecond already counts as finished.
    bool IsFinished() const { return IsFinished(TimeUtils::GetCurrentTimestamp()); }

    // Self is a template parameter so that one list can serve const and non-const events. The
    // strings are the names used in the data, so renaming one breaks its match.
    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("Id", self.Id);
        io("Name", self.Name);
        io("Description", self.Description);
        io("RewardLabel", self.RewardLabel);
        io("PointsLabel", self.PointsLabel);
        io("Color", self.Color);
        io("MaxEnergy", self.MaxEnergy);
        io("Modifiers", self.Modifiers);
        io("endDateTs", self.endDateTs);
        io("WinPointsBonus", self.WinPointsBonus);
        io("LossPointsBonus", self.LossPointsBonus);
        io("RunsPointsFactor", self.RunsPointsFactor);
        io("ShutoutBonus", self.ShutoutBonus);
        io("TenRunsBonus", self.TenRunsBonus);
        io("HasSides", self.HasSides);
        io("SidesLabel", self.SidesLabel);
    }
};

} // namespace xb
