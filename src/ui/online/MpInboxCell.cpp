/*
 * Turns an inbox message into the map its list row reads; the icon choice stands apart so that the
 * detail view can share it, with type 5 giving DailyLiveEventIcon and 0 or 6 GenericIcon.
 */
#include "ui/online/MpInboxCell.h"

namespace xb {

std::string MpInboxCell::IconFor(int type) {
    switch (type) {
    case 1:
        return "ContestIcon";
    case 2:
        return "RoadTripIcon";
    case 3:
        return "WorldLadderIcon";
    case 4:
        return "WeeklyLiveEventIcon";
    case 5:
        return "DailyLiveEventIcon";
    default:
        return "GenericIcon";
    }
}

QVariantMap MpInboxCell::SetMessage(const MpInboxMessage& message) {
    return {{QStringLiteral("subject"), QString::fromStdString(message.Title)},
            {QStringLiteral("isRead"), message.IsRead},
            {QStringLiteral("icon"), QString::fromStdString(IconFor(message.Type))}};
}

} // namespace xb
