#include "ui/online/road/RoadRoutes.h"

#include "ui/framework/ScreenRoutes.h"
#include "ui/online/road/MpGuildsLeaderboardsScreen.h"
#include "ui/online/road/MpRoadCreateGuildScreen.h"
#include "ui/online/road/MpRoadGuildHistoryScreen.h"
#include "ui/online/road/MpRoadGuildScreen.h"
#include "ui/online/road/MpRoadTripScreen.h"

namespace xb {

void RoadRoutes::AddTo(ScreenRoutes& routes) {
    routes.Add<MpRoadTripScreen>("MP/Road/MpRoadTrip", QStringLiteral("online/road/MpRoadTripScreen.qml"));
    routes.Add<MpRoadGuildScreen>("MP/Road/MpRoadGuild", QStringLiteral("online/road/MpRoadGuildScreen.qml"));
    routes.Add<MpRoadGuildHistoryScreen>("MP/Road/MpRoadGuildHistory",
                                         QStringLiteral("online/road/MpRoadGuildHistoryScreen.qml"));
    routes.Add<MpRoadCreateGuildScreen>("MP/Road/MpRoadCreateGuild",
                                        QStringLiteral("online/road/MpRoadCreateGuildScreen.qml"));
    routes.Add<MpGuildsLeaderboardsScreen>("MP/Road/MpGuildsLeaderboardsScreen",
                                           QStringLiteral("online/road/MpGuildsLeaderboardsScreen.qml"));
}

} // namespace xb
