/*
 * Carries the weekly event inside a common reply, behind a pointer that may be null. The event is
 * mostly plain data; its small predicates read only the enabled flag and the type text, so they
 * hold no state that could fall out of step with the fields.
 */
#pragma once
// The weekly live event and the reply that carries it ("liveEvent/weekly").

#include "model/JsonMembers.h"
#include "online/MpApiResponse.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

struct MpWeeklyLiveEvent {
    int Id = 0;
    std::string Name;
    bool IsEnabled = false;
    // "Challenge" or "Competition".
    std::string Type;
    int PointsGoal = 0;
    int GoalReward = 0;
    std::string ShortDescription;
    std::string Description;
    std::string GoalAchievedMessage;
    std::string RewardLabel;
    std::string PointsLabel;
    std::string HeaderImage;
    std::string HeaderImageBlurred;
    std::string FeaturedPlayerId;
    std::vector<std::string> ShopAvailableCollections;
    std::string Color;
    int MaxEnergy = 0;
    // The length is not fixed here, so check it before indexing.
    std::vector<int> Modifiers;
    int WinPointsBonus = 0;
    int LossPointsBonus = 0;
    // The server scores runs with it and may send a real number.
    double RunsPointsFactor = 0;
    int ShutoutBonus = 0;
    int TenRunsBonus = 0;
    long long EndDateTs = 0;
    long long NextResetTime = 0;
    int EventPlayerPrice = 0;
    int EventPlayerPricePromo = 0;
    bool HasSides = false;
    // Nothing here ties this list to HasSides; a set flag does not prove that labels are present.
    std::vector<std::string> SidesLabel;

    // Looks at the flag alone, not at EndDateTs. A default event therefore counts as finished.
    bool IsFinished() const { return !IsEnabled; }
    // An exact match that respects letter case. For other texts, the empty default among them,
    // this and IsCompetition are both false, so one being false does not imply the other.
    bool IsChallenge() const { return Type == "Challenge"; }
    bool IsCompetition() const { return Type == "Competition"; }

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        // The names here start with capitals, while the response below uses "weeklyEvent"; keep
        // each spelling as the server has it.
        io("Id", self.Id);
        io("Name", self.Name);
        io("IsEnabled", self.IsEnabled);
        io("Type", self.Type);
        io("PointsGoal", self.PointsGoal);
        io("GoalReward", self.GoalReward);
        io("ShortDescription", self.ShortDescription);
        io("Description", self.Description);
        io("GoalAchievedMessage", self.GoalAchievedMessage);
        io("RewardLabel", self.RewardLabel);
        io("PointsLabel", self.PointsLabel);
        io("HeaderImage", self.HeaderImage);
        io("HeaderImageBlurred", self.HeaderImageBlurred);
        io("FeaturedPlayerId", self.FeaturedPlayerId);
        io("ShopAvailableCollections", self.ShopAvailableCollections);
        io("Color", self.Color);
        io("MaxEnergy", self.MaxEnergy);
        io("Modifiers", self.Modifiers);
        io("WinPointsBonus", self.WinPointsBonus);
        io("LossPointsBonus", self.LossPointsBonus);
        io("RunsPointsFactor", self.RunsPointsFactor);
        io("ShutoutBonus", self.ShutoutBonus);
        io("TenRunsBonus", self.TenRunsBonus);
        io("EndDateTs", self.EndDateTs);
        io("NextResetTime", self.NextResetTime);
        io("EventPlayerPrice", self.EventPlayerPrice);
        io("EventPlayerPricePromo", self.EventPlayerPricePromo);
        io("HasSides", self.HasSides);
        io("SidesLabel", self.SidesLabel);
    }
};

struct MpWeeklyLiveEventResponse : MpApiResponse {
    // Null until an event is filled in, so test it before calling the predicates. Copies of the
    // response share the same event object.
    std::shared_ptr<MpWeeklyLiveEvent> WeeklyLiveEvent;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        MpApiResponse::Members(io, self);
        io("weeklyEvent", self.WeeklyLiveEvent);
    }
};

} // namespace xb
