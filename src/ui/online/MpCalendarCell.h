#pragma once
// One row of the online calendar: an event's bar over the seven day
// columns, placed after the row's left margin.

#include "online/MpCalendarItems.h"
#include "online/MpWeeklyLiveEvent.h"

#include <QVariantMap>
#include <memory>

namespace xb {

struct MpCalendarCell {
    static constexpr int DAYS = 7;

    struct Bar {
        double x = 0;
        double scale = 0;
    };
    // Where the bar starts in a row `width` wide and the share of it it covers.
    static Bar Place(const MpCalendarItem& item, double width, double leftMargin);
    // The item as its row shows it; a weekly-event item takes the name and
    // colour of the cached event while that event runs.
    static QVariantMap SetItem(const MpCalendarItem& item,
                               const std::shared_ptr<MpWeeklyLiveEvent>& weeklyEvent, double nowMs,
                               double width, double leftMargin);
};

} // namespace xb
