/*
 * Offers the available relievers as rows and passes the chosen one to the game screen. Show
 * rebuilds the rows each time it opens, and a click on a row leads through SelectPlayer to the
 * game screen and then to Hide. Hide reports the closing to the game screen whether or not a
 * pitcher was chosen, so gameScreen must be valid for as long as the sheet is used.
 */
#include "ui/game/BullpenBottomSheet.h"

#include "model/PlayerProfile.h"
#include "sports/baseball/BaseballGameHelper.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/game/GameScreen.h"
#include "ui/player/LineupCell.h"
#include "ui/player/LineupHeaderCell.h"

#include <QQmlComponent>

namespace xb {

BullpenBottomSheet::BullpenBottomSheet(QQuickItem* root, GameScreen* gameScreen)
    : GameBottomSheet(root, gameScreen), gameScreen(gameScreen) {
    BindWidget(Content, "BullpenContent");
    if (root) LineupCellTemplate = root->property("lineupCellTemplate").value<QQmlComponent*>();
    lineupHeaderCell =
        new LineupHeaderCell(root ? root->findChild<QQuickItem*>(QStringLiteral("LineupHeaderCell")) : nullptr, this);
}

bool BullpenBottomSheet::Show(const PlayerProfile* playerProfile, const BaseballGame& currentGame,
                              const BaseballTeam& team) {
    // Checked before the sheet opens: with nobody to call, the old rows stay untouched and no
    // closing is reported, so the caller has to act on the false result.
    const auto relievers = BaseballGameHelper::GetPossibleRelievers(currentGame, team);
    if (relievers.empty()) {
        ToastWithTranslation("bullpen_empty");
        return false;
    }
    GameBottomSheet::Show();
    lineupHeaderCell->UpdateUiForPitchers(playerProfile);
    // deleteLater only queues the deletion, so the old rows leave once control is back in the
    // event loop, after the new ones have been added.
    if (Content)
        for (QQuickItem* row : Content->childItems())
            row->deleteLater();
    const QColor color = TeamUiUtils::GetTeamColor(team.Color, false);
    for (const auto& reliever : relievers)
        AddLineupCell(reliever, color, playerProfile);
    return true;
}

void BullpenBottomSheet::AddLineupCell(const std::shared_ptr<BaseballPitcher>& pitcher, const QColor& color,
                                       const PlayerProfile* playerProfile) {
    QQuickItem* row = InstantiateTemplate(LineupCellTemplate, Content, true);
    if (!row) return;
    row->setObjectName(QStringLiteral("BullpenRow_") + QString::fromStdString(pitcher->Id));
    auto* cell = new LineupCell(row, row);
    // Without a profile the row falls back to stats display 0 and no pitcher column configuration.
    cell->SetPlayer(pitcher, color, false, false, false, playerProfile ? playerProfile->FavoriteStatsDisplay : 0,
                    playerProfile ? std::optional(playerProfile->GetPitcherStatsDisplayConfig()) : std::nullopt,
                    false);
    // The handler holds its own shared pointer, which keeps the pitcher alive as long as the row
    // can be clicked.
    ClickRelay::Connect(row, [this, pitcher] { SelectPlayer(pitcher); }, row);
}

void BullpenBottomSheet::SelectPlayer(const std::shared_ptr<BaseballPitcher>& pitcher) {
    if (!pitcher) return;
    Toast(GetString("game_bullpen_change_confirm", pitcher->Name));
    // The choice is delivered before Hide, so the game screen knows the new pitcher by the time it
    // hears that the bullpen has closed.
    gameScreen->OnRelieverSelected(*pitcher);
    Hide(true);
}

void BullpenBottomSheet::Hide(bool animate) {
    GameBottomSheet::Hide(animate);
    gameScreen->OnBullpenHidden();
}

} // namespace xb
