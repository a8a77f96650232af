/*
 * Registers the football strategies dashboard under its route for the Football game type, and
 * makes career sessions. Each MakeSession call gives a new session object over the one shared
 * FootballDataContainer instance.
 */
#include "ui/sports/football/FootballScreens.h"

#include "sports/football/FootballDataContainer.h"
#include "ui/framework/LeagueGameSession.h"
#include "ui/framework/ScreenRoutes.h"
#include "ui/sports/football/StrategiesDashboardScreen.h"

namespace xb {

void FootballScreens::AddRoutes(ScreenRoutes& routes) {
    routes.AddForSport<StrategiesDashboardScreen>(
        GameType::Football, STRATEGIES_DASHBOARD_ROUTE,
        QStringLiteral("sports/football/StrategiesDashboardScreen.qml"));
}

std::shared_ptr<IGameSession> FootballScreens::MakeSession() {
    return std::make_shared<LeagueGameSession<FootballDataContainer>>(FootballDataContainer::Instance());
}

} // namespace xb
