/*
 * Builds the map that a ranking row reads from one account, with no state of its own. Translation,
 * level names and the user's own tag come in as arguments, so the row can be built without a
 * screen object. Optional parts are settled first, then everything goes into one map.
 */
#include "ui/online/MpLeaderboardCell.h"

#include "model/DotNetFormat.h"
#include "ui/framework/ColorUtils.h"
#include "ui/online/AbstractMpScreen.h"

#include <QVariantList>

namespace xb {

QVariantMap MpLeaderboardCell::SetLeaderboardMpUser(const MpFranchises& franchises, const PellumUser& user,
                                                   bool shouldShowTrophyIcon, const std::string& ownTag,
                                                   const std::vector<std::string>& levels,
                                                   const std::function<std::string(const std::string&)>& translate) {
    // The level indexes the names array. With three names, 0 to 2 pass; any other value leaves the
    // row's level text empty instead of reading outside the array.
    const bool hasLevel = user.achievementLevel >= 0 && user.achievementLevel < static_cast<int>(levels.size());
    QVariantList chips;
    const auto chip = [&chips](const std::string& text, const QColor& color) {
        chips.push_back(QVariantMap{{QStringLiteral("text"), QString::fromStdString(text)},
                                    {QStringLiteral("color"), color}});
    };
    // A negative id skips the lookup, and a null result adds no chip. Chips keep the order in
    // which they are added: franchise, king, tower champion.
    if (const MpFranchise* franchise = user.franchiseId >= 0 ? franchises.GetFranchiseById(user.franchiseId) : nullptr)
        chip(franchise->Name, ColorUtils::ParseColor(franchise->Color));
    const QColor gold = ColorUtils::Instance().LeagueGoldColor;
    if (user.isKing) chip(translate("mp_king"), gold);
    if (user.isTowerChampion) chip(translate("tower_champion"), gold);
    // An empty own tag marks no row, since it would otherwise equal the tag of any account that
    // has none. When trophies are asked for, rank 10 still gets one and rank 11 does not. The
    // level format receives the number first and its name second.
    return {{QStringLiteral("position"), user.Rank},
            {QStringLiteral("name"), QString::fromStdString("The " + user.TeamCity + " " + user.TeamName)},
            {QStringLiteral("logo"), QString::fromStdString(user.TeamLogo)},
            {QStringLiteral("teamColor"), QString::fromStdString(user.TeamColor)},
            {QStringLiteral("isOwn"), !ownTag.empty() && user.gamerTag == ownTag},
            {QStringLiteral("score"), user.Score},
            {QStringLiteral("hasTrophy"), shouldShowTrophyIcon && user.Rank <= TROPHY_RANK},
            {QStringLiteral("level"),
             hasLevel ? QString::fromStdString(DotNetFormat::Format(
                            translate("achievement_level_formatter"),
                            {user.achievementLevel, levels[static_cast<std::size_t>(user.achievementLevel)]}))
                      : QString()},
            {QStringLiteral("nameColor"), AbstractMpScreen::GetLeagueColor(user.leagueIndex)},
            {QStringLiteral("chips"), chips},
            {QStringLiteral("hasTitle"), user.isKing || user.isTowerChampion}};
}

} // namespace xb
