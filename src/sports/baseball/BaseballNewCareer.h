#pragma once
// The league of a new baseball career, as the sport's registration makes it:
// drawn from the packaged catalogues, the scenario's rosters or the mod's.

#include <memory>

namespace xb {

class Season;
struct NewLeagueRequest;

// Throws std::invalid_argument for a team, options or mod roster of another
// sport, std::runtime_error, building nothing, when the catalogue falls short.
std::shared_ptr<Season> CreateBaseballLeague(const NewLeagueRequest& request);

} // namespace xb
