#pragma once
// Basketball's own screens: the street screen and, in a basketball save, the
// live game behind the route "Game", with the career session they read.

#include <memory>

namespace xb {

class IGameSession;
class ScreenRoutes;

class BasketballScreens {
public:
    static constexpr const char* BLACKTOP_ROUTE = "Basketball/Blacktop";
    static constexpr const char* GAME_ROUTE = "Game";

    static void AddRoutes(ScreenRoutes& routes);
    static std::shared_ptr<IGameSession> MakeSession();
};

} // namespace xb
