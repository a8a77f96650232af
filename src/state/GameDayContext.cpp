/*
 * Binds a day to its season, profile and club, and turns a missing inbox or string provider into
 * an exception where a step asks for it.
 */
#include "state/GameDayContext.h"

#include "model/Season.h"
#include "model/SportsTeam.h"
#include "text/ChroniclerEngine.h"

#include <stdexcept>
#include <utility>

namespace xb {

// The club is looked up through the member, since the parameter has been moved from; userTeamId
// must therefore stay declared before userTeam.
GameDayContext::GameDayContext(Season& season, PlayerProfile* profile, std::string userTeamId)
    : season(season), profile(profile), userTeamId(std::move(userTeamId)),
      userTeam(season.GetTeamById(this->userTeamId).get()),
      chronicle(&ChroniclerEngine::GetInstance()) {}

IPostmanEngine& GameDayContext::Mail() const {
    if (!mail) throw std::logic_error("The game day cannot be finished without an inbox engine");
    return *mail;
}

const IStringProvider& GameDayContext::Strings() const {
    if (!strings) throw std::logic_error("The game day's step needs the interface's strings; none are set");
    return *strings;
}

} // namespace xb
