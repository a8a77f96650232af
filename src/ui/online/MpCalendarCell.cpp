/*
 * Turns a calendar item into the property map its row draws from: SetItem picks the texts and
 * colour, and takes the bar's position and length from Place.
 */
#include "ui/online/MpCalendarCell.h"

namespace xb {

MpCalendarCell::Bar MpCalendarCell::Place(const MpCalendarItem& item, double width, double leftMargin) {
    // The columns share what the margin leaves: width 820, margin 120 and StartDay 2 give 120 +
    // 700 / 7 * 2 = 320.
    return {leftMargin + (width - leftMargin) / DAYS * item.StartDay,
            static_cast<double>(item.Duration) / DAYS};
}

QVariantMap MpCalendarCell::SetItem(const MpCalendarItem& item,
                                    const std::shared_ptr<MpWeeklyLiveEvent>& weeklyEvent, double nowMs,
                                    double width, double leftMargin) {
    std::string title = item.Title;
    std::string color = item.EventColor;
    // EndDateTs is in seconds and nowMs in milliseconds, hence the factor.
    if (item.Type == MpCalendarItem::EventType::WeeklyLiveEvent && weeklyEvent &&
        static_cast<double>(weeklyEvent->EndDateTs) * 1000.0 > nowMs) {
        title = weeklyEvent->Name;
        color = weeklyEvent->Color;
    }
    return {{QStringLiteral("title"), QString::fromStdString(title)},
            {QStringLiteral("color"), QString::fromStdString(color)},
            {QStringLiteral("icon"), QString::fromStdString(item.EventIcon)},
            {QStringLiteral("barX"), Place(item, width, leftMargin).x},
            {QStringLiteral("barScale"), Place(item, width, leftMargin).scale}};
}

} // namespace xb
