#pragma once
// A guild's row in the guild directory and in the road trip's target picker:
// rank and name, logo, points, and a title line that names the weekly
// champion, or the guild's franchise with an invitation when the user could
// join it.

#include "online/MpFranchises.h"
#include "online/MpGuild.h"

#include <QVariantMap>
#include <functional>
#include <string>

namespace xb {

struct MpGuildCell {
    // Open, not full, of the user's franchise, and the user has no guild yet.
    static bool IsJoinable(const MpGuild& guild, bool hasPlayerAGuild, int playerFranchiseId);

    // A negative rank shows the name alone. `translate` looks a key up.
    static QVariantMap SetGuild(const MpFranchises& franchises, const MpGuild& guild, int rank, bool isOwned,
                                bool hasPlayerAGuild, int playerFranchiseId,
                                const std::function<std::string(const std::string&)>& translate);
};

} // namespace xb
