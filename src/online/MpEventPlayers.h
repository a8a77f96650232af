#pragma once
// One collection of live-event players, packaged or sent with the live
// operations content.

#include "model/MpEventPlayer.h"

#include <string>
#include <vector>

namespace xb {

struct MpEventPlayers {
    std::string Id;
    std::string Name;
    std::string Icon;
    std::vector<MpEventPlayer> ListPlayers;
};

} // namespace xb
