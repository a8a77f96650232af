/*
 * Draws the current state of a live game onto fixed slots of a field. UpdateUi takes runners and
 * batter from the team at bat and the pitcher from the other team, and SetPlayer fills or hides
 * each slot. The outs and the pitcher's line are read back from the progress view's widgets, so
 * that view must be updated first and must outlive this one. The last play is worded separately
 * from the game's latest hit result.
 */
#include "ui/game/FieldView.h"

#include "model/StringExtensions.h"
#include "ui/framework/AvatarView.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/game/GameProgressView.h"

namespace xb {
namespace {

// A missing widget reads as empty text, so the copies below need no checks of their own.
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

// The result is remembered per slot even when it is null, so a slot without an avatar is searched
// only once. The portraits belong to this view.
AvatarView* FieldView::PortraitOf(QQuickItem* slot) {
    const auto found = portraits.find(slot);
    if (found != portraits.end()) return found->second;
    auto* item = qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(slot, QStringLiteral("AvatarView")));
    AvatarView* portrait = item ? new AvatarView(item, this) : nullptr;
    portraits.emplace(slot, portrait);
    return portrait;
}

void FieldView::SetPlayer(QQuickItem* slot, const BaseballPlayer* player, const BaseballTeam& team) {
    if (!slot) return;
    // An empty base hides its slot and leaves the old values in it; they are overwritten before
    // the slot is filled again.
    slot->setVisible(player != nullptr);
    if (!player) return;
    slot->setProperty("playerName", QString::fromStdString(player->Name));
    slot->setProperty("teamColor", TeamUiUtils::GetTeamColor(team.Color, false));
    if (auto* icon = ObjectTreeUtils::FindDeepChild(slot, QStringLiteral("PlayerIcon"))) {
        icon->setProperty("level", player->PlayerLevel);
        // Decided by the player's type and not by the slot, so a pitcher who bats or runs still
        // gets the pitcher's icon.
        icon->setProperty("isPitcher", dynamic_cast<const BaseballPitcher*>(player) != nullptr);
        icon->setProperty("isLegendary", player->IsLegendary());
    }
    // The portrait takes the player as the team holds him, so he is looked up by id from the plain
    // pointer given here.
    if (AvatarView* portrait = PortraitOf(slot)) portrait->SetPlayer(team.getPlayerById(player->Id));
}

void FieldView::UpdateUi(const BaseballGame& game) {
    const BaseballTeam& batting = game.CurrentTeamAtBat();
    const BaseballTeam& pitching = game.CurrentTeamPitch();
    SetPlayer(FirstBaseView, game.RunnerOnFirstBase(), batting);
    SetPlayer(SecondBaseView, game.RunnerOnSecondBase(), batting);
    SetPlayer(ThirdBaseView, game.RunnerOnThirdBase(), batting);
    SetPlayer(PitcherView, game.currentPitcher, pitching);
    SetPlayer(BatterView, game.currentBatter, batting);
    if (OutsLabel) OutsLabel->setProperty("text", TextOf(progressView->OutsLabel));
    if (PitcherInfo) {
        // The home team pitches while the visitors bat, so the away turn selects the home player's
        // name and stats.
        const bool homePitching = game.currentTurn == BaseballGame::GAME_TURN_AWAY;
        QQuickItem* name = homePitching ? progressView->CurrentHomePlayerName : progressView->CurrentAwayPlayerName;
        QQuickItem* stats = homePitching ? progressView->CurrentHomePlayerStats : progressView->CurrentAwayPlayerStats;
        PitcherInfo->setProperty("text", TextOf(name) + QStringLiteral(": ") + TextOf(stats));
    }
    if (LastResultLabel) LastResultLabel->setProperty("text", QString::fromStdString(LastResultText(game)));
}

std::string FieldView::LastResultText(const BaseballGame& game) const {
    const GameHit* last = game.GetLastHitResult(true);
    // Nothing is shown before the first result, or while the latest entry is only PITCHING.
    if (!last || last->result == GameHit::PITCHING) return {};
    const std::string id(last->hitterId());
    std::shared_ptr<SportsPlayer> player = game.CurrentTeamAtBat().getPlayerById(id);
    // Once the sides have changed, the hitter of the last play belongs to the team now in the
    // field, so both teams are searched.
    if (!player) player = game.CurrentTeamPitch().getPlayerById(id);
    if (!player) return {};
    const auto sentences = GetStringArray("hit_results");
    // The result is used as an index into the translated sentences, so a value outside the list
    // gives no text. With 8 sentences, results 0 to 7 are accepted.
    if (last->result < 0 || static_cast<std::size_t>(last->result) >= sentences.size()) return {};
    // A caught runner has a sentence of his own, which replaces the one for the result.
    const std::string sentence = last->IsCaughtStealing ? GetString("hit_result_out_steal")
                                                        : sentences[static_cast<std::size_t>(last->result)];
    return GetString("game_field_last_result",
                     StringExtensions::Format(sentence, player->Name, std::string(last->errorName())));
}

} // namespace xb
