#pragma once
// The difficulty of a hockey game the user follows: the shot favours or
// hinders the user's team by it.

#include <cereal/types/string.hpp>
#include <string>

namespace xb {

class HockeyGameConfig {
public:
    std::string UserTeamId;
    bool IsHardMode = false;
    bool IsExtremeMode = false;
    // Carried for the online games; the hockey rules do not read it.
    bool IsMpMode = false;

    template <class Archive> void serialize(Archive& ar) { ar(UserTeamId, IsHardMode, IsExtremeMode, IsMpMode); }
};

} // namespace xb
