/*
 * Draws the user's team on the field cells and sends every exchange of spots through
 * FieldPositions, so no lineup rule lives here. Entering lets the team organise its positions
 * first and draws afterwards; swaps and optimisations then redraw and save. The replacement sheet
 * is given this screen, so its choice comes back through SwapPlayersPosition.
 */
#include "ui/player/FieldScreen.h"

#include "model/Logger.h"
#include "sports/baseball/FieldPositions.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/player/FieldPlayerCell.h"
#include "ui/player/FieldReplaceDialog.h"

namespace xb {

FieldScreen::FieldScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Toolbar, "Toolbar");
    BindWidget(DefensePercentage, "DefensePercentage", WidgetKind::Text);
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("FieldReplaceDialog")))
        fieldReplaceDialog = new FieldReplaceDialog(sheet, this);
    if (auto* cells = qobject_cast<QQuickItem*>(FindObject("ListFieldCells"))) {
        for (QQuickItem* item : cells->childItems()) {
            if (item->property("position").toString().isEmpty()) continue;
            auto* cell = new FieldPlayerCell(item, item);
            listFieldCells.push_back(cell);
            // Bound once: every redraw keeps one handler per cell.
            ClickRelay::Connect(item, [this, cell] { OnFieldCellClick(cell); }, cell);
        }
    }
    ConnectClick("OptimizeButton", [this] { OptimizeDefense(false); });
}

void FieldScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // InitFielders and UpdateUi use coachTeam without a test of their own, so this return has to
    // stay ahead of both.
    if (!coachTeam) return;
    InitFielders();
    UpdateUi();
}

void FieldScreen::InitFielders() {
    // A failure is logged and goes no further, so the screen still draws.
    try {
        if (coachTeam->OrganizePositions()) SaveSeason(false);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void FieldScreen::UpdateUi() {
    const QColor color = TeamUiUtils::GetTeamColor(coachTeam->Color);
    if (Toolbar) Toolbar->setProperty("color", color);
    for (FieldPlayerCell* cell : listFieldCells)
        cell->SetPlayerFromTeam(*coachTeam, color);
    const int defense = coachTeam->TeamDefenseRating();
    if (DefensePercentage) DefensePercentage->setProperty("text", QString::number(defense) + QStringLiteral("%"));
    // The limits compare differently: 80 itself unlocks the first achievement, while the second
    // needs more than 99. A rating of 100 unlocks both.
    if (defense >= DEFENSE_ACHIEVEMENT_MIN) UnlockAchievement(DEFENSE_ACHIEVEMENT, true);
    if (defense > PERFECT_DEFENSE_ACHIEVEMENT_ABOVE) UnlockAchievement(PERFECT_DEFENSE_ACHIEVEMENT, true);
}

void FieldScreen::OnFieldCellClick(FieldPlayerCell* cell) {
    // A spot nobody plays (a lineup short of nine) has no batter to replace.
    if (!cell || !cell->Player || !fieldReplaceDialog) return;
    fieldReplaceDialog->Show(coachTeam, cell->Player);
    SendEvent("EVENT_FIELD_DETAILS");
}

void FieldScreen::SwapPlayersPosition(const std::shared_ptr<BaseballBatter>& selectedBatter,
                                      const std::shared_ptr<BaseballBatter>& newBatter, bool shouldSaveAndUpdate) {
    if (!coachTeam || !FieldPositions::SwapPlayersPosition(*coachTeam, selectedBatter, newBatter)) return;
    // With the flag false the team has changed, but the redraw and the save are left to the
    // caller.
    if (!shouldSaveAndUpdate) return;
    UpdateUi();
    SaveSeason(false);
}

void FieldScreen::OptimizeDefense(bool forceSave) {
    if (!coachTeam) return;
    // The call stands left of the || so that it runs even with forceSave set; the flag only forces
    // a redraw and save when nothing was exchanged.
    const bool exchanged = FieldPositions::OptimizeDefense(*coachTeam) > 0 || forceSave;
    if (exchanged) {
        UpdateUi();
        SaveSeason(false);
    } else {
        ToastWithTranslation("fielding_optimize_none");
    }
    SendEvent("EVENT_FIELD_OPTIMIZE");
}

} // namespace xb
