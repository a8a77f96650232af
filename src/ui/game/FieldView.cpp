#include "ui/game/FieldView.h"

#include "model/StringExtensions.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/game/GameProgressView.h"

namespace xb {
namespace {

QString TextOf(QQuickItem* item) {
    return item ? item->property("text").toString() : QString();
}

} // namespace

FieldView::FieldView(QQuickItem* root, GameProgressView* progressView, QObject* parent)
    : VelkornComponent(root, parent), progressView(progressView) {
    BindWidget(PitcherView, "PitcherView");
    BindWidget(BatterView, "BatterView");
    BindWidget(FirstBaseView, "FirstBaseView");
    BindWidget(SecondBaseView, "SecondBaseView");
    BindWidget(ThirdBaseView, "ThirdBaseView");
    BindWidget(PitcherInfo, "PitcherInfo", WidgetKind::Text);
    BindWidget(OutsLabel, "FieldOutsLabel", WidgetKind::Text);
    BindWidget(LastResultLabel, "LastResultLabel", WidgetKind::Text);
}

void FieldView::SetPlayer(QQuickItem* slot, const BaseballPlayer* player, const QColor& teamColor) {
    if (!slot) return;
    slot->setVisible(player != nullptr);
    if (!player) return;
    slot->setProperty("playerName", QString::fromStdString(player->Name));
    slot->setProperty("teamColor", teamColor);
}

void FieldView::UpdateUi(const BaseballGame& game) {
    const BaseballTeam& batting = game.CurrentTeamAtBat();
    const BaseballTeam& pitching = game.CurrentTeamPitch();
    const QColor battingColor = TeamUiUtils::GetTeamColor(batting.Color, false);
    SetPlayer(FirstBaseView, game.RunnerOnFirstBase(), battingColor);
    SetPlayer(SecondBaseView, game.RunnerOnSecondBase(), battingColor);
    SetPlayer(ThirdBaseView, game.RunnerOnThirdBase(), battingColor);
    SetPlayer(PitcherView, game.currentPitcher, TeamUiUtils::GetTeamColor(pitching.Color, false));
    SetPlayer(BatterView, game.currentBatter, battingColor);
    if (OutsLabel) OutsLabel->setProperty("text", TextOf(progressView->OutsLabel));
    if (PitcherInfo) {
        const bool homePitching = game.currentTurn == BaseballGame::GAME_TURN_AWAY;
        QQuickItem* name = homePitching ? progressView->CurrentHomePlayerName : progressView->CurrentAwayPlayerName;
        QQuickItem* stats = homePitching ? progressView->CurrentHomePlayerStats : progressView->CurrentAwayPlayerStats;
        PitcherInfo->setProperty("text", TextOf(name) + QStringLiteral(": ") + TextOf(stats));
    }
    if (LastResultLabel) LastResultLabel->setProperty("text", QString::fromStdString(LastResultText(game)));
}

std::string FieldView::LastResultText(const BaseballGame& game) const {
    const GameHit* last = game.GetLastHitResult(true);
    if (!last || last->result == GameHit::PITCHING) return {};
    const std::string id(last->hitterId());
    std::shared_ptr<SportsPlayer> player = game.CurrentTeamAtBat().getPlayerById(id);
    if (!player) player = game.CurrentTeamPitch().getPlayerById(id);
    if (!player) return {};
    const auto sentences = GetStringArray("hit_results");
    if (last->result < 0 || static_cast<std::size_t>(last->result) >= sentences.size()) return {};
    return GetString("game_field_last_result",
                     StringExtensions::Format(sentences[static_cast<std::size_t>(last->result)], player->Name,
                                              std::string(last->errorName())));
}

} // namespace xb
