#pragma once
// One line of a guild's history: the server's label, an icon by type and the
// local date and time in the month/day/year form with the device's own
// AM and PM designators.

#include "online/MpGuild.h"

#include <QString>
#include <QVariantMap>

namespace xb {

struct MpGuildHistoryCell {
    // "member", "park", "karma", "away" or "home" (the last for every other type).
    static QString IconFor(int type);
    static QString FormatDate(long long dateMs);
    static QVariantMap SetHistory(const MpGuildHistory& history);
};

} // namespace xb
