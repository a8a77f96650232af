// The sports this build ships, each through its own registration.
#include "sports/baseball/BaseballRegistration.h"
#include "sports/basketball/BasketballRegistration.h"
#include "sports/football/FootballRegistration.h"
#include "sports/hockey/HockeyRegistration.h"
#include "sports/soccer/SoccerRegistration.h"
#include "state/SportRegistry.h"

namespace xb {

GameType DefaultGameType() { return GameType::Baseball; }

void RegisterSports(SportRegistry& registry) {
    RegisterBaseball(registry);
    RegisterBasketball(registry);
    RegisterFootball(registry);
    RegisterHockey(registry);
    RegisterSoccer(registry);
}

} // namespace xb
