#pragma once
// The week's online calendar, a packaged asset: which mode runs on which days.

#include "model/JsonMembers.h"

#include <string>
#include <utility>
#include <vector>

namespace xb {

struct MpCalendarItem {
    enum class EventType : int { LiveEvent = 0, WeeklyLiveEvent = 1, Contest = 2, Roadtrip = 3, Tower = 4, Misc = 5 };

    MpCalendarItem() = default;
    MpCalendarItem(std::string title, EventType type, int startDay, int duration)
        : Title(std::move(title)), Type(type), StartDay(startDay), Duration(duration), TextScale(1) {}

    std::string Title;
    EventType Type = EventType::LiveEvent;
    // Days from the week's first day; the item lasts `Duration` days.
    int StartDay = 0;
    int Duration = 0;
    double TextScale = 0;
    // An icon key, drawn in `EventColor`.
    std::string EventIcon;
    std::string EventColor;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("Title", self.Title);
        io("Type", self.Type);
        io("StartDay", self.StartDay);
        io("Duration", self.Duration);
        io("TextScale", self.TextScale);
        io("EventIcon", self.EventIcon);
        io("EventColor", self.EventColor);
    }
};

struct MpCalendarItems {
    static constexpr const char* RESOURCE = "Data/Scriptables/MP/MpCalendarItems";

    std::vector<MpCalendarItem> ListCalendarItems;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("ListCalendarItems", self.ListCalendarItems);
    }
};

} // namespace xb
