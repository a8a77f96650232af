#pragma once
// A row of the season leaderboards: a backend entry whose avatar text
// carries the team ("city:/:name:/:colour:/:logo"), its place (a medal for
// the first three), its value and a trophy for the rewarded places.

#include "online/PlayfabService.h"

#include <QVariantMap>
#include <functional>
#include <string>

namespace xb {

struct LeaderboardCell {
    static constexpr const char* TEAM_NAME_FORMATTER = "The {0} {1}";
    static constexpr int LEADERBORD_REWARD_POSITION = 5;

    static QVariantMap SetLeaderboardEntry(const PlayfabService::LeaderboardEntry& entry, const std::string& ownTag,
                                           const std::function<std::string(const std::string&)>& translate);
    static bool HasTrophy(int position) { return position >= 0 && position < LEADERBORD_REWARD_POSITION; }
};

} // namespace xb
