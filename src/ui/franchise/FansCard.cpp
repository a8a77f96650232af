/*
 * Binds the card's items once and fills them in Show from the team's popularity and the season's
 * fan trend, while FansCardRules supplies the marker's place, the dimmed levels and the bonus.
 */
#include "ui/franchise/FansCard.h"

#include "franchise/FansCardRules.h"
#include "model/Season.h"
#include "model/SportsTeam.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"

#include <QQuickItem>
#include <algorithm>

namespace xb {

FansCard::FansCard(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(FansLabel, "FansLabel", WidgetKind::Text);
    BindWidget(CurrentBonusLabel, "CurrentBonusLabel", WidgetKind::Text);
    BindWidget(FansTrendLabel, "FansTrendLabel", WidgetKind::Text);
    BindWidget(PopularityProgressBar, "PopularityProgressBar");
    BindWidget(TeamPopularityPoint, "TeamPopularityPoint");
    BindWidget(FansTeamIcon, "FansTeamIcon", WidgetKind::Image);
    // The labels must be numbered from 0 without a gap, since the first missing number ends the
    // search: with 0, 1 and 3 in the layout, 3 is not bound. A label's place in the list is
    // therefore its level.
    for (int level = 0;; ++level) {
        auto* label = qobject_cast<QQuickItem*>(
            ObjectTreeUtils::FindDeepChild(root, QStringLiteral("PopularityLevelLabel%1").arg(level)));
        if (!label) break;
        PopularityLevelLabels.emplace_back(label);
    }
}

void FansCard::Show(const Season& season, const SportsTeam& team, bool isCollegeMode) {
    const int popularity = team.Popularity();
    // College mode shows ten times the number with K in place of M: a popularity of 12 is
    // formatted as 120, then each capital M in the text becomes K.
    std::string fans = GetString("fans_number", {isCollegeMode ? popularity * 10 : popularity});
    if (isCollegeMode) std::replace(fans.begin(), fans.end(), 'M', 'K');
    SetText(FansLabel, fans);
    // The cast avoids integer division, which would give 0 below the top level. Half of
    // PLATINIUM_LEVEL_FANS gives 0.5, and more than the whole stays at 1.0.
    if (PopularityProgressBar)
        PopularityProgressBar->setProperty(
            "progress", std::clamp(static_cast<double>(popularity) / FansCardRules::PLATINIUM_LEVEL_FANS, 0.0, 1.0));
    if (TeamPopularityPoint) TeamPopularityPoint->setProperty("markerX", FansCardRules::MarkerX(popularity));
    for (std::size_t level = 0; level < PopularityLevelLabels.size(); ++level)
        if (PopularityLevelLabels[level] && FansCardRules::IsLevelDimmed(static_cast<int>(level), popularity))
            PopularityLevelLabels[level]->setOpacity(0.5);
    SetText(CurrentBonusLabel, GetString("fans_current_bonus", {FansCardRules::CurrentBonus(popularity)}));
    if (FansTeamIcon)
        PictureCache::ShowIn(FansTeamIcon, QStringLiteral("fans_logo/") + QString::fromStdString(team.Id),
                             TeamUiUtils::GetTeamLogo(team));
    const auto trends = GetStringArray("fans_trends");
    // A trend outside the list leaves its place in the sentence empty: with three trends, both -1
    // and 3 do so.
    const int trend = season.FansTrend;
    SetText(FansTrendLabel, GetString("fans_trends", {trend >= 0 && trend < static_cast<int>(trends.size())
                                                          ? trends[static_cast<std::size_t>(trend)]
                                                          : std::string()}));
}

} // namespace xb
