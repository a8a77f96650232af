#include "ui/game/GameProgressView.h"

#include "baseball/BaseballGameHelper.h"
#include "baseball/LiveGameTexts.h"
#include "model/Logger.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/TeamUiUtils.h"

namespace xb {
GameProgressView::GameProgressView(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(CurrentHomePlayerName, "CurrentHomePlayerName", WidgetKind::Text);
    BindWidget(CurrentHomePlayerStats, "CurrentHomePlayerStats", WidgetKind::Text);
    BindWidget(CurrentHomePlayerRole, "CurrentHomePlayerRole", WidgetKind::Text);
    BindWidget(CurrentAwayPlayerName, "CurrentAwayPlayerName", WidgetKind::Text);
    BindWidget(CurrentAwayPlayerStats, "CurrentAwayPlayerStats", WidgetKind::Text);
    BindWidget(CurrentAwayPlayerRole, "CurrentAwayPlayerRole", WidgetKind::Text);
    BindWidget(OutsLabel, "OutsLabel", WidgetKind::Text);
    BindWidget(FieldImage, "FieldImage");
    BindWidget(NextPlayButton, "NextPlayButton");
    BindWidget(BullpenButton, "BullpenButton");
    BindWidget(MoundVisitButton, "MoundVisitButton");
    BindWidget(PinchHitButton, "PinchHitButton");
}

void GameProgressView::SetSlot(QQuickItem* name, QQuickItem* stats, QQuickItem* role,
                               const BaseballPlayer* player, const std::string& line,
                               const BaseballTeam& team, bool isBatter) {
    if (name) {
        const QString newName = QString::fromStdString(player ? player->Name : std::string());
        // A new batter fades in; the same one after a steal or a pitching change does not.
        if (isBatter && !name->property("text").toString().isEmpty() &&
            name->property("text").toString() != newName)
            QMetaObject::invokeMethod(name, "fadeIn");
        name->setProperty("text", newName);
        name->setProperty("teamColor", TeamUiUtils::GetTeamColor(team.Color, false));
    }
    SetText(stats, line);
    SetText(role, GetString(isBatter ? "game_at_bat" : "game_on_mound"));
}

void GameProgressView::UpdateUi(const BaseballGame& game, bool isPlayByPlay) {
    const bool visitorBatting = game.currentTurn == BaseballGame::GAME_TURN_AWAY;
    const BaseballTeam& batting = game.CurrentTeamAtBat();
    const BaseballTeam& pitching = game.CurrentTeamPitch();
    const auto& battingResults = visitorBatting ? game.visitorHitResults : game.homeHitResults;
    std::string batterLine;
    if (game.currentBatter && battingResults) {
        try {
            batterLine = BaseballGameHelper::GetGameStatsForBatter(GetString("notable_batter_stats"),
                                                                   *game.currentBatter, *battingResults);
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    }
    std::string pitcherLine;
    if (game.currentPitcher && battingResults)
        pitcherLine = BaseballGameHelper::GetGameStatsForPitcher(GetString("notable_pitcher_stats"),
                                                                 *game.currentPitcher, *battingResults);
    // The batter stands in his team's slot, the pitcher in the other.
    if (visitorBatting) {
        SetSlot(CurrentAwayPlayerName, CurrentAwayPlayerStats, CurrentAwayPlayerRole, game.currentBatter,
                batterLine, batting, true);
        SetSlot(CurrentHomePlayerName, CurrentHomePlayerStats, CurrentHomePlayerRole, game.currentPitcher,
                pitcherLine, pitching, false);
    } else {
        SetSlot(CurrentHomePlayerName, CurrentHomePlayerStats, CurrentHomePlayerRole, game.currentBatter,
                batterLine, batting, true);
        SetSlot(CurrentAwayPlayerName, CurrentAwayPlayerStats, CurrentAwayPlayerRole, game.currentPitcher,
                pitcherLine, pitching, false);
    }
    SetText(OutsLabel, GetString("game_progress_outs", std::to_string(game.numberOfOuts)));
    if (FieldImage) {
        FieldImage->setProperty("diagram", QString::fromStdString(LiveGameTexts::FieldDiagramName(game)));
        if (game.IsLastHitHomerun()) QMetaObject::invokeMethod(FieldImage, "celebrate");
    }
    SetVisible(NextPlayButton, isPlayByPlay);
    const std::string coachTeamId = game.CoachTeamId.value_or(std::string());
    SetVisible(MoundVisitButton, !game.IsFinished && pitching.Id == coachTeamId);
    SetVisible(PinchHitButton, !game.IsFinished && batting.Id == coachTeamId);
}

} // namespace xb
