#pragma once
// A row of the online rankings: place, team, league-coloured name, level,
// score, a trophy for the first ten where trophies are asked for, and the
// account's titles as chips. Names are shown as plain text.

#include "online/MpFranchises.h"
#include "online/PellumUser.h"

#include <QVariantMap>
#include <functional>
#include <string>
#include <vector>

namespace xb {

struct MpLeaderboardCell {
    static constexpr int TROPHY_RANK = 10;

    // `translate` looks a key up, `levels` is the string array "achievements_levels".
    static QVariantMap SetLeaderboardMpUser(const MpFranchises& franchises, const PellumUser& user,
                                            bool shouldShowTrophyIcon, const std::string& ownTag,
                                            const std::vector<std::string>& levels,
                                            const std::function<std::string(const std::string&)>& translate);
};

} // namespace xb
