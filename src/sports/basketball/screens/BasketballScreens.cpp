/*
 * Registers the two basketball screens, blacktop and league game, under routes tied to
 * GameType::Basketball, and builds the game session that the league screens run on.
 */
#include "sports/basketball/screens/BasketballScreens.h"

#include "sports/basketball/BasketballDataContainer.h"
#include "sports/basketball/screens/BasketballGameScreen.h"
#include "sports/basketball/screens/BlacktopScreen.h"
#include "ui/framework/LeagueGameSession.h"
#include "ui/framework/ScreenRoutes.h"

namespace xb {

void BasketballScreens::AddRoutes(ScreenRoutes& routes) {
    routes.AddForSport<BlacktopScreen>(GameType::Basketball, BLACKTOP_ROUTE,
                                       QStringLiteral("sports/basketball/screens/BlacktopScreen.qml"));
    routes.AddForSport<BasketballGameScreen>(
        GameType::Basketball, GAME_ROUTE,
        QStringLiteral("sports/basketball/screens/BasketballGameScreen.qml"));
}

std::shared_ptr<IGameSession> BasketballScreens::MakeSession() {
    // The session works on the container returned by Instance(), so sessions made here do not get
    // league data of their own.
    return std::make_shared<LeagueGameSession<BasketballDataContainer>>(BasketballDataContainer::Instance());
}

} // namespace xb
