/*
 * Makes a sport's session through the factory in the table of sports, falling back to the default
 * sport.
 */
#include "ui/framework/SportScreens.h"

#include "ui/framework/IGameSession.h"

#include <stdexcept>

namespace xb {

std::shared_ptr<IGameSession> SessionOfSport(GameType type) {
    const auto& sports = AllSportScreens();
    auto sport = sports.find(type);
    if (sport == sports.end() || !sport->second.makeSession) sport = sports.find(DefaultGameType());
    // Still without a factory here means the default sport itself is unusable.
    if (sport == sports.end() || !sport->second.makeSession)
        throw std::logic_error("The default sport has no screens to play with");
    return sport->second.makeSession();
}

} // namespace xb
