#pragma once
// What a league team and the minor team both offer: their id and the removal of
// given players.

#include <memory>
#include <string>
#include <vector>

namespace xb {

class SportsPlayer;

class ITeam {
public:
    virtual ~ITeam() = default;
    virtual const std::string& GetId() const = 0;
    virtual void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& players) = 0;
};

} // namespace xb
