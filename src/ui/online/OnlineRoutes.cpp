#include "ui/online/OnlineRoutes.h"

#include "ui/framework/ScreenRoutes.h"
#include "ui/online/MpAccountScreen.h"
#include "ui/online/MpCalendarScreen.h"
#include "ui/online/MpFriendsScreen.h"
#include "ui/online/MpHistoryScreen.h"
#include "ui/online/MpInboxScreen.h"
#include "ui/online/MpLoginScreen.h"
#include "ui/online/MpNewsScreen.h"
#include "ui/online/MpPracticeScreen.h"
#include "ui/online/saga/SagaRoutes.h"

namespace xb {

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
    SagaRoutes::AddTo(routes);
}

} // namespace xb
