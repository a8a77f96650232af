#pragma once
// The rule options of one basketball game that the chance tests read.

namespace xb {

class BasketGameConfig {
public:
    // Doubles the chance of a steal, still within its bounds.
    bool IsSuperStealEnabled = false;
    // Doubles the chance of a block, still within its bounds.
    bool IsSuperBlockEnabled = false;
};

} // namespace xb
