#pragma once
// Football's own screens, with the career session they read.

#include <memory>

namespace xb {

class IGameSession;
class ScreenRoutes;

class FootballScreens {
public:
    static constexpr const char* STRATEGIES_DASHBOARD_ROUTE = "Football/StrategiesDashboard";

    static void AddRoutes(ScreenRoutes& routes);
    static std::shared_ptr<IGameSession> MakeSession();
};

} // namespace xb
