#pragma once
// Soccer tells no rival storyline.

#include "text/SilentNeverendingEngine.h"

namespace xb {

class SoccerNeverendingEngine : public SilentNeverendingEngine {};

} // namespace xb
