/*
 * Registers the basketball screens with their QML files under route names and creates the session
 * that wraps the basketball data container.
 */
#include "ui/sports/basketball/BasketballScreens.h"

#include "sports/basketball/BasketballDataContainer.h"
#include "ui/framework/LeagueGameSession.h"
#include "ui/framework/ScreenRoutes.h"
#include "ui/sports/basketball/BasketballGameScreen.h"
#include "ui/sports/basketball/BlacktopScreen.h"

namespace xb {

void BasketballScreens::AddRoutes(ScreenRoutes& routes) {
    routes.AddForSport<BlacktopScreen>(GameType::Basketball, BLACKTOP_ROUTE,
                                       QStringLiteral("sports/basketball/BlacktopScreen.qml"));
    // Registered for basketball only, as the route name "Game" is not specific to a sport.
    routes.AddForSport<BasketballGameScreen>(
        GameType::Basketball, GAME_ROUTE,
        QStringLiteral("sports/basketball/BasketballGameScreen.qml"));
}

std::shared_ptr<IGameSession> BasketballScreens::MakeSession() {
    // The session works on the container's shared instance, not on data of its own.
    return std::make_shared<LeagueGameSession<BasketballDataContainer>>(BasketballDataContainer::Instance());
}

} // namespace xb
