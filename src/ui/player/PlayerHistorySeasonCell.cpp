/*
 * Binds the widgets of one history row, wraps the two stats-card items in their controllers and
 * fills the card that fits the player's role. The controllers exist only if the constructor found
 * the card items, and SetHistory skips a card that was not created.
 */
#include "ui/player/PlayerHistorySeasonCell.h"

#include "ui/framework/ItemProperties.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/player/BatterStatsCard.h"
#include "ui/player/PitcherStatsCard.h"

namespace xb {
PlayerHistorySeasonCell::PlayerHistorySeasonCell(QQuickItem* root, QObject* parent)
    : VelkornComponent(root, parent) {
    BindWidget(YearTitle, "YearTitle", WidgetKind::Text);
    BindWidget(TeamName, "TeamName", WidgetKind::Text);
    BindWidget(TeamLogo, "TeamLogo", WidgetKind::Image);
    BindWidget(BatterStatsCardItem, "BatterStatsCard");
    BindWidget(PitcherStatsCardItem, "PitcherStatsCard");
    if (BatterStatsCardItem) {
        batterStatsCard = new BatterStatsCard(BatterStatsCardItem, BatterStatsCardItem);
        BatterStats = batterStatsCard->FirstStatsLayout;
        BatterAdvancedStats = batterStatsCard->AdvancedStatsLayout;
        // A row covers a single season, so the card's career part is hidden.
        SetVisible(batterStatsCard->CareerStats, false);
    }
    if (PitcherStatsCardItem) {
        pitcherStatsCard = new PitcherStatsCard(PitcherStatsCardItem, PitcherStatsCardItem);
        PitcherStats = pitcherStatsCard->FirstStatsLayout;
        PitcherAdvancedStats = pitcherStatsCard->AdvancedStatsLayout;
        SetVisible(pitcherStatsCard->CareerStats, false);
    }
}

void PlayerHistorySeasonCell::SetHistory(const BaseballPlayerHistory& history, int year,
                                         const SportsTeam* team, bool isBatter, bool isReliever) {
    if (YearTitle)
        YearTitle->setProperty("text", QString::fromStdString(GetString("history_player_year", {year})));
    if (TeamName)
        TeamName->setProperty("text", team ? QString::fromStdString(GetString(
                                                 "history_player_team", team->getTeamCompleteName(true)))
                                           : QString());
    if (TeamLogo) {
        // Without a team the logo is hidden, so its colour and picture properties can be left as
        // they are.
        TeamLogo->setVisible(team != nullptr);
        if (team) {
            TeamLogo->setProperty("teamColor", QString::fromStdString(team->Color));
            TeamLogo->setProperty("logo", QString::fromStdString(team->Logo));
        }
    }
    // This hides the other role's rows and shows nothing again, so a cell must not switch between
    // batter and pitcher; the history screen makes a new cell for each row. isReliever counts for
    // pitchers alone.
    if (isBatter) {
        if (batterStatsCard) batterStatsCard->SetPlayerHistory(history);
        SetVisible(PitcherStats, false);
        SetVisible(PitcherAdvancedStats, false);
    } else {
        if (pitcherStatsCard) pitcherStatsCard->SetPlayerHistory(history, isReliever);
        SetVisible(BatterStats, false);
        SetVisible(BatterAdvancedStats, false);
    }
}

} // namespace xb
