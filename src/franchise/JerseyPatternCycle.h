#pragma once
// The jersey pattern chooser's cycle: 0 (no pattern), 1, ..., count, 0.

namespace xb::JerseyPatternCycle {

int Next(int pattern, int count);
int Previous(int pattern, int count);

} // namespace xb::JerseyPatternCycle
