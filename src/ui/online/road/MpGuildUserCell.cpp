/*
 * Turns a guild member into the named values that a row displays. SetUser looks up the text of his
 * achievement level, has RoleFormatter name the key that wraps it when he holds a role, and falls
 * back from one name to the next until it finds a filled one. Nothing is kept between calls, so a
 * changed user needs a new map.
 */
#include "ui/online/road/MpGuildUserCell.h"

#include "ui/online/AbstractMpScreen.h"

namespace xb {

const char* MpGuildUserCell::RoleFormatter(const PellumUser& user, const MpGuild& guild) {
    if (guild.IsAdmin(user)) return "mp_road_guild_admin_formatter";
    if (guild.HasFinanceRole(user)) return "mp_road_guild_finance_role_formatter";
    if (guild.HasParkRole(user)) return "mp_road_guild_park_home_formatter";
    if (user.gamerTag == guild.HomeGamesManagerId) return "mp_road_guild_home_role_formatter";
    if (user.gamerTag == guild.AwayGamesManagerId) return "mp_road_guild_away_role_formatter";
    return nullptr;
}

QVariantMap
MpGuildUserCell::SetUser(const PellumUser& user, const MpGuild& guild, const std::vector<std::string>& levels,
                         const std::function<std::string(const char*, const std::string&)>& format) {
    std::string level;
    // A level outside the array leaves the text empty: with 5 names, levels 0 to 4 are found and 5
    // is not. The size is cast to int so that a negative level is not compared as a huge unsigned
    // number.
    if (user.achievementLevel >= 0 && user.achievementLevel < static_cast<int>(levels.size()))
        level = levels[static_cast<std::size_t>(user.achievementLevel)];
    // The role is applied even to an empty level text, so a member without a known level still
    // gets his role's wording.
    if (const char* role = RoleFormatter(user, guild)) level = format(role, level);
    // A member who never saved a team goes by his coach's name, or else by his tag.
    const std::string name = !user.TeamName.empty() ? user.GetTeamName() : !user.Name.empty() ? user.Name : user.gamerTag;
    return {{QStringLiteral("name"), QString::fromStdString(name)},
            {QStringLiteral("nameColor"), AbstractMpScreen::GetLeagueColor(user.leagueIndex).name()},
            {QStringLiteral("logo"), QString::fromStdString(user.TeamLogo)},
            {QStringLiteral("teamColor"), QString::fromStdString(user.TeamColor)},
            {QStringLiteral("score"), QString::number(user.RoadTripPoints)},
            {QStringLiteral("level"), QString::fromStdString(level)},
            {QStringLiteral("hasTitle"), user.isKing || user.isTowerChampion},
            {QStringLiteral("tag"), QString::fromStdString(user.gamerTag)}};
}

} // namespace xb
