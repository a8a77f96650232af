#pragma once
// A member's row on the guild screen: league-coloured team name, logo,
// road-trip points, achievement level (wrapped in the formatter of the first
// role he holds) and the king icon. Team names are shown as plain text.

#include "online/MpGuild.h"

#include <QVariantMap>
#include <functional>
#include <string>
#include <vector>

namespace xb {

struct MpGuildUserCell {
    // The key of the first role `user` holds, in the order admin, finance,
    // park, home games, away games; null without a role.
    static const char* RoleFormatter(const PellumUser& user, const MpGuild& guild);

    // `levels` is the string array "achievements_levels"; `format` fills a
    // key's {0} with a text.
    static QVariantMap SetUser(const PellumUser& user, const MpGuild& guild,
                               const std::vector<std::string>& levels,
                               const std::function<std::string(const char*, const std::string&)>& format);
};

} // namespace xb
