#pragma once
// The league staff's ranking of the current draft class, as the texts read it.

#include <memory>

namespace xb {

class SportsPlayer;

class IDraftRanking {
public:
    virtual ~IDraftRanking() = default;
    // None while no class is stored or its ranking names nobody.
    virtual std::shared_ptr<SportsPlayer> GetFirstRankedProspect() = 0;
};

} // namespace xb
