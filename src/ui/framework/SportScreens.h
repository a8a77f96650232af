#pragma once
// What a sport brings to the interface beside the shared screens: routes of
// its own and the session its career's screens read. Every sport of the build
// hands its screens over in one list (see SportScreenRegistrations.cpp).

#include "model/GameType.h"

#include <map>
#include <memory>

namespace xb {

class IGameSession;
class ScreenRoutes;

struct SportScreens {
    // Adds the sport's own routes; none where the shared screens serve it.
    void (*addRoutes)(ScreenRoutes& routes) = nullptr;
    std::shared_ptr<IGameSession> (*makeSession)() = nullptr;
};

// The screens of every sport of the build, by game type.
const std::map<GameType, SportScreens>& AllSportScreens();

// The session of the type's sport; a type without screens of its own (Racing)
// reads the default sport's.
std::shared_ptr<IGameSession> SessionOfSport(GameType type);

} // namespace xb
