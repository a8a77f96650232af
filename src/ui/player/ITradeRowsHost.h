#pragma once
// The screen that lists the two sides of a trade in roster rows: a row's
// remove button hands its player back to it.

#include "sports/baseball/BaseballPlayer.h"

#include <memory>

namespace xb {

class ITradeRowsHost {
public:
    virtual ~ITradeRowsHost() = default;
    // Takes the player out of the proposed trade.
    virtual void OnRemovePlayer(const std::shared_ptr<BaseballPlayer>& player) = 0;
};

} // namespace xb
