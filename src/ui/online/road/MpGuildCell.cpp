/*
 * Builds the property map of one guild row, taking texts through the caller's `translate` so that
 * it needs no screen. IsJoinable decides whether the title carries the invitation.
 */
#include "ui/online/road/MpGuildCell.h"

namespace xb {

bool MpGuildCell::IsJoinable(const MpGuild& guild, bool hasPlayerAGuild, int playerFranchiseId) {
    return guild.IsOpenToCandidates && !hasPlayerAGuild && guild.FranchiseId == playerFranchiseId &&
           guild.UsersCount < MpGuild::MAX_MEMBERS_COUNT;
}

QVariantMap MpGuildCell::SetGuild(const MpFranchises& franchises, const MpGuild& guild, int rank,
                                  bool isOwned, bool hasPlayerAGuild, int playerFranchiseId,
                                  const std::function<std::string(const std::string&)>& translate) {
    // Rank 3 turns "Owls" into "3. Owls", -1 leaves "Owls"; 0 counts as a rank.
    const std::string name = rank < 0 ? guild.Name : std::to_string(rank) + ". " + guild.Name;
    std::string title;
    QString titleColor;
    // The champion's title replaces the franchise and with it the invitation, even for a guild the
    // user could join. Its color stays empty, and an unknown franchise leaves both title and color
    // empty.
    if (guild.IsChampion) {
        title = translate("mp_road_guild_title_week");
    } else if (const MpFranchise* franchise = franchises.GetFranchiseById(guild.FranchiseId)) {
        title = franchise->Name;
        titleColor = QString::fromStdString(franchise->Color);
        if (IsJoinable(guild, hasPlayerAGuild, playerFranchiseId))
            title += " - " + translate("mp_road_guild_open_tap_to_join");
    }
    return {{QStringLiteral("name"), QString::fromStdString(name)},
            {QStringLiteral("logo"), QString::fromStdString(guild.Logo)},
            {QStringLiteral("score"), QString::number(guild.Points)},
            {QStringLiteral("title"), QString::fromStdString(title)},
            {QStringLiteral("titleColor"), titleColor},
            {QStringLiteral("isChampion"), guild.IsChampion},
            {QStringLiteral("isOwned"), isOwned}};
}

} // namespace xb
