#pragma once
// The league staff's ranking of the draft class the current save slot keeps.

#include "sports/baseball/IDraftRanking.h"

namespace xb {

class BaseballDraftRanking : public IDraftRanking {
public:
    // None while the slot keeps no class or its first ranked id names nobody.
    std::shared_ptr<SportsPlayer> GetFirstRankedProspect() override;
};

} // namespace xb
