#pragma once
// How every screen and text names a club: the complete name where there is
// room, one short form everywhere else. The short form is the city, unless
// another club of the league plays in the same city: then it is the club's
// own name, so two clubs of one city are never both "Portland".

#include "model/SportsTeam.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class ClubName {
public:
    // "The Denver Lodestars".
    static std::string Full(const SportsTeam& team);
    // "Denver", or "Rose Owls" when `league` holds another club of that city.
    static std::string Short(const SportsTeam& team, const std::vector<std::shared_ptr<SportsTeam>>& league);
};

} // namespace xb
