/*
 * Builds the property map of one opponent row, from a user's history or from a bare label, with
 * the same five keys either way so that one delegate can read both.
 */
#include "ui/online/FriendCell.h"

namespace xb {

QVariantMap FriendCell::ForUser(const MpPellumUserHistory& user, bool enableMenu) {
    return {{QStringLiteral("teamName"), QString::fromStdString(user.GetTeamName())},
            {QStringLiteral("gamerTag"), QString::fromStdString(user.GamerTag)},
            {QStringLiteral("logo"), QString::fromStdString(user.TeamLogo)},
            {QStringLiteral("teamColor"), QString::fromStdString(user.TeamColor)},
            {QStringLiteral("hasMenu"), enableMenu}};
}

// The label takes the place of the team name; the unknown values are empty strings, not absent
// keys.
QVariantMap FriendCell::ForLabel(const std::string& label, bool enableMenu) {
    return {{QStringLiteral("teamName"), QString::fromStdString(label)},
            {QStringLiteral("gamerTag"), QString()},
            {QStringLiteral("logo"), QString()},
            {QStringLiteral("teamColor"), QString()},
            {QStringLiteral("hasMenu"), enableMenu}};
}

} // namespace xb
