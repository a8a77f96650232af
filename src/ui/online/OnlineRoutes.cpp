/*
 * Registers the online screens in the table it is given. Each entry ties a screen class to the
 * name that opens it and to the QML file that lays it out; the saga and road groups then add their
 * own entries to the same table. Names and file paths are plain strings the compiler cannot check,
 * so a name here has to match, letter for letter, the one passed to NavigateToScreen.
 */
#include "ui/online/OnlineRoutes.h"

#include "ui/framework/ScreenRoutes.h"
#include "ui/online/LeaderboardsScreen.h"
#include "ui/online/MpAccountScreen.h"
#include "ui/online/MpCalendarScreen.h"
#include "ui/online/MpDashboardScreen.h"
#include "ui/online/MpEventPlayersCollectionScreen.h"
#include "ui/online/MpFranchiseScreen.h"
#include "ui/online/MpFriendsScreen.h"
#include "ui/online/MpHistoryScreen.h"
#include "ui/online/MpInboxScreen.h"
#include "ui/online/MpJoinFranchiseScreen.h"
#include "ui/online/MpLeaderboardsScreen.h"
#include "ui/online/MpLiveEventScreen.h"
#include "ui/online/MpLiveShopScreen.h"
#include "ui/online/MpLoginScreen.h"
#include "ui/online/MpNewsScreen.h"
#include "ui/online/MpPlayfabLeaderboardScreen.h"
#include "ui/online/MpPracticeScreen.h"
#include "ui/online/MpTournamentScreen.h"
#include "ui/online/MpTowerScreen.h"
#include "ui/online/MpWeeklyLiveEventScreen.h"
#include "ui/online/ballparks/MpBallparksSeriesScreen.h"
#include "ui/online/road/RoadRoutes.h"
#include "ui/online/saga/SagaRoutes.h"
#include "ui/online/ultimate/MpUltimateTeamScreen.h"

namespace xb {

// A new screen needs its header included above, a name not yet used and the path of its QML file.
// The class is a template argument, so a missing include stops the build, while a wrong name or
// path does not.
void OnlineRoutes::AddTo(ScreenRoutes& routes) {
    routes.Add<MpLoginScreen>("MP/MpLogin", QStringLiteral("online/MpLoginScreen.qml"));
    routes.Add<MpAccountScreen>("MP/Profile/MpAccount", QStringLiteral("online/MpAccountScreen.qml"));
    routes.Add<MpFriendsScreen>("MP/Profile/MpFriends", QStringLiteral("online/MpFriendsScreen.qml"));
    // The route's case differs from its neighbours' on purpose: it is the name the hub opens.
    routes.Add<MpPracticeScreen>("Mp/MpPractice", QStringLiteral("online/MpPracticeScreen.qml"));
    routes.Add<MpInboxScreen>("MP/MpInbox", QStringLiteral("online/MpInboxScreen.qml"));
    routes.Add<MpNewsScreen>("MP/MpNews", QStringLiteral("online/MpNewsScreen.qml"));
    routes.Add<MpHistoryScreen>("MP/MpHistory", QStringLiteral("online/MpHistoryScreen.qml"));
    routes.Add<MpCalendarScreen>("MP/MpCalendar", QStringLiteral("online/MpCalendarScreen.qml"));
    routes.Add<MpDashboardScreen>("MP/MpDashboard", QStringLiteral("online/MpDashboardScreen.qml"));
    // Three leaderboard screens with near-identical names follow. The class, the route and the QML
    // file have to be kept together in each, since a mix-up between them would still compile.
    routes.Add<MpPlayfabLeaderboardScreen>("MP/MpPlayfabLeaderboard",
                                           QStringLiteral("online/MpPlayfabLeaderboardScreen.qml"));
    routes.Add<LeaderboardsScreen>("MP/Leaderboards", QStringLiteral("online/LeaderboardsScreen.qml"));
    routes.Add<MpLeaderboardsScreen>("MP/MpLeaderboards", QStringLiteral("online/MpLeaderboardsScreen.qml"));
    routes.Add<MpFranchiseScreen>("MP/MpFranchise", QStringLiteral("online/MpFranchiseScreen.qml"));
    routes.Add<MpJoinFranchiseScreen>("MP/MpJoinFranchise",
                                      QStringLiteral("online/MpJoinFranchiseScreen.qml"));
    // The weekly event screen's shop button opens this exact name, so the two have to be changed
    // together.
    routes.Add<MpLiveShopScreen>("MP/LiveEvents/MpLiveShop", QStringLiteral("online/MpLiveShopScreen.qml"));
    routes.Add<MpEventPlayersCollectionScreen>("MP/LiveEvents/MpEventPlayersCollection",
                                               QStringLiteral("online/MpEventPlayersCollectionScreen.qml"));
    // This route and the weekly one below keep the Screen ending in their names, which the other
    // routes here drop. A name built by analogy, such as MP/LiveEvents/MpLiveEvent, would not
    // match.
    routes.Add<MpLiveEventScreen>("MP/LiveEvents/MpLiveEventScreen",
                                  QStringLiteral("online/MpLiveEventScreen.qml"));
    routes.Add<MpWeeklyLiveEventScreen>("MP/LiveEvents/MpWeeklyLiveEventScreen",
                                        QStringLiteral("online/MpWeeklyLiveEventScreen.qml"));
    routes.Add<MpTournamentScreen>("MP/MpTournament", QStringLiteral("online/MpTournamentScreen.qml"));
    // Route, class and file differ here: the class has Series in its name, the other two do not.
    // The file also lies in a subfolder that the route does not show, as with the ultimate team
    // below.
    routes.Add<MpBallparksSeriesScreen>("MP/MpBallparks",
                                        QStringLiteral("online/ballparks/MpBallparksScreen.qml"));
    routes.Add<MpTowerScreen>("MP/MpTower", QStringLiteral("online/MpTowerScreen.qml"));
    routes.Add<MpUltimateTeamScreen>("MP/MpUltimateTeam",
                                     QStringLiteral("online/ultimate/MpUltimateTeamScreen.qml"));
    SagaRoutes::AddTo(routes);
    RoadRoutes::AddTo(routes);
}

} // namespace xb
