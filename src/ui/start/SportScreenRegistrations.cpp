// The screens of the sports this build ships, each from its own folder.
#include "ui/framework/SportScreens.h"
#include "ui/hub/BaseballGameSession.h"
#include "ui/sports/basketball/BasketballScreens.h"
#include "ui/sports/football/FootballScreens.h"

namespace xb {

const std::map<GameType, SportScreens>& AllSportScreens() {
    static const std::map<GameType, SportScreens> sports{
        {GameType::Baseball,
         {.makeSession = []() -> std::shared_ptr<IGameSession> { return std::make_shared<BaseballGameSession>(); }}},
        {GameType::Basketball,
         {.addRoutes = BasketballScreens::AddRoutes, .makeSession = BasketballScreens::MakeSession}},
        {GameType::Football, {.addRoutes = FootballScreens::AddRoutes, .makeSession = FootballScreens::MakeSession}},
    };
    return sports;
}

} // namespace xb
