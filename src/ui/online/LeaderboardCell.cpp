/*
 * Turns a backend leaderboard entry into the property map of a list row. The avatar text is split
 * first, and the number of parts decides whether the row shows a team or the translated
 * unknown-team text.
 */
#include "ui/online/LeaderboardCell.h"

#include "model/DotNetFormat.h"
#include "ui/framework/ColorUtils.h"

#include <QVariantList>
#include <vector>

namespace xb {
namespace {

// N separators give N + 1 parts. Two separators in a row give an empty part between them, and an
// empty text gives one empty part, so the result is never empty.
std::vector<std::string> SplitAvatar(const std::string& text) {
    const std::string separator = PlayfabService::AVATAR_SEPARATOR;
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(separator, start)) != std::string::npos; start = found + separator.size())
        parts.push_back(text.substr(start, found - start));
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

QVariantMap LeaderboardCell::SetLeaderboardEntry(const PlayfabService::LeaderboardEntry& entry,
                                                const std::string& ownTag,
                                                const std::function<std::string(const std::string&)>& translate) {
    const auto parts = SplitAvatar(entry.avatarUrl);
    // Parts 0 to 3 are read below, so four are needed; further parts are ignored.
    const bool hasTeam = parts.size() > 3;
    // Positions count from 0: position 0 is shown as 1, and HasTrophy takes the uncorrected value,
    // so the places shown as 1 to 5 get the trophy. An empty own tag marks no row, even one whose
    // display name is empty too.
    QVariantMap row{{QStringLiteral("position"), entry.position + 1},
            {QStringLiteral("name"), QString::fromStdString(hasTeam ? DotNetFormat::Format(TEAM_NAME_FORMATTER,
                                                                                          {parts[0], parts[1]})
                                                                    : translate("leaderboards_unknown_team"))},
            {QStringLiteral("logo"), QString::fromStdString(hasTeam ? parts[3] : std::string())},
            {QStringLiteral("teamColor"), QString::fromStdString(hasTeam ? parts[2] : std::string())},
            {QStringLiteral("isOwn"), !ownTag.empty() && entry.displayName == ownTag},
            {QStringLiteral("score"), QString::number(entry.value)},
            {QStringLiteral("hasTrophy"), HasTrophy(entry.position)},
            {QStringLiteral("level"), QString()},
            {QStringLiteral("chips"), QVariantList()},
            {QStringLiteral("hasTitle"), false}};
    // Without a team the row keeps the theme's text colour.
    if (hasTeam) row.insert(QStringLiteral("nameColor"), ColorUtils::ParseColor(parts[2]));
    return row;
}

} // namespace xb
