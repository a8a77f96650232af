#pragma once
// Hockey tells no rival storyline.

#include "text/SilentNeverendingEngine.h"

namespace xb {

class HockeyNeverendingEngine : public SilentNeverendingEngine {};

} // namespace xb
