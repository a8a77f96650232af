/*
 * Fills the achievements page from the user's team and the achievements engine. A forward visit
 * runs UpdateUi, which writes the header and the level and then resets the list; the layout holds
 * this object as "controller" and can call BindCard to fill a card. BindCard reads the catalogue
 * afresh and hands on the cell template taken in the constructor, so that template has to be read
 * before a card is bound.
 */
#include "ui/history/AchievementsScreen.h"

#include "franchise/AchievementsEngine.h"
#include "state/AnalyticsConstants.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/history/AchievementsCard.h"
#include "ui/history/HistoryTexts.h"

#include <QQmlComponent>
#include <algorithm>

namespace xb {

AchievementsScreen::AchievementsScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(TeamLogo, "TeamLogo", WidgetKind::Image);
    BindWidget(CoachName, "CoachName", WidgetKind::Text);
    BindWidget(LevelLabel, "LevelLabel", WidgetKind::Text);
    BindWidget(ListCards, "ListCards");
    if (ListCards) AchievementCellTemplate = ListCards->property("cellTemplate").value<QQmlComponent*>();
    if (root) root->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

void AchievementsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack) return;
    UpdateUi();
    if (const auto& analytics = DataContainer::Instance().AnalyticsSender)
        analytics->SetUserProperty(AnalyticsConstants::PROPERTY_LEVEL,
                                   std::to_string(AchievementsEngine::GetInstance().GetPlayerXp()));
}

void AchievementsScreen::UpdateUi() {
    if (coachTeam) {
        if (TeamLogo)
            PictureCache::ShowIn(TeamLogo,
                                 QStringLiteral("achievements_logo/") + QString::fromStdString(coachTeam->Id),
                                 TeamUiUtils::GetTeamLogo(*coachTeam));
        SetText(CoachName, coachTeam->CoachName);
    }
    const int level = AchievementsEngine::GetInstance().GetPlayerXp();
    // The same number is shown and used as an index: with five names, level 2 takes names[2] and
    // level 9 takes names[4]. The empty list is tested first because size() - 1 would wrap round
    // there.
    const auto names = GetStringArray("achievements_levels");
    // Beyond the named levels the coach keeps the last name.
    const std::string name =
        names.empty() ? std::string() : names[std::min(static_cast<std::size_t>(level), names.size() - 1)];
    SetText(LevelLabel, GetString("achievement_level_formatter", {level, name}));
    // Each card fills itself from the catalogue as it is made.
    if (ListCards) {
        // Going through 0 drops the old cards, so they are made anew even when the categories have
        // not changed.
        ListCards->setProperty("model", 0);
        ListCards->setProperty("model", ListCards->property("categories"));
    }
}

void AchievementsScreen::BindCard(QQuickItem* card, int index) {
    const auto& catalogue = AchievementsEngine::GetInstance().GetAchievements();
    if (!card || !catalogue || index < 0) return;
    // The view lives as a direct child of its card, so a card bound again reuses it instead of
    // gaining a second one.
    auto* view = card->findChild<AchievementsCard*>(QString(), Qt::FindDirectChildrenOnly);
    if (!view) view = new AchievementsCard(card, card);
    view->Category = static_cast<AchievementCategory>(card->property("achievementCategory").toInt());
    view->SetAchievements(*catalogue, AchievementCellTemplate);
}

} // namespace xb
