/*
 * Maps one guild history record to the label, icon and date text of its row.
 */
#include "ui/online/road/MpGuildHistoryCell.h"

#include <QDateTime>
#include <QLocale>

namespace xb {

QString MpGuildHistoryCell::IconFor(int type) {
    switch (type) {
    // Types 1 and 2 share the member icon.
    case 1:
    case 2:
        return QStringLiteral("member");
    case 3:
        return QStringLiteral("park");
    case 4:
        return QStringLiteral("karma");
    case 5:
        return QStringLiteral("away");
    default:
        return QStringLiteral("home");
    }
}

QString MpGuildHistoryCell::FormatDate(long long dateMs) {
    // fromMSecsSinceEpoch gives local time, and AP makes the hour a 12-hour one without a leading
    // zero: 17:05 reads 5:05 with the locale's PM text.
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(dateMs), QStringLiteral("MM/dd/yyyy h:mm AP"));
}

QVariantMap MpGuildHistoryCell::SetHistory(const MpGuildHistory& history) {
    return {{QStringLiteral("label"), QString::fromStdString(history.Label)},
            {QStringLiteral("icon"), IconFor(history.Type)},
            {QStringLiteral("date"), FormatDate(history.Date)}};
}

} // namespace xb
