/*
 * Shows the two players facing each other in the live game, one in the home panel and one in the
 * away panel. The constructor binds the widgets and groups them into two slots. On each redraw
 * UpdateUi works out from the half inning which slot bats and which pitches, builds their stat
 * lines and lets SetSlot fill both. SetSlot also leaves the team and player ids in the slot, and
 * OnSlotClick reads them when a panel is tapped, so a tap opens the player last drawn there.
 */
#include "ui/game/GameProgressView.h"

#include "model/Logger.h"
#include "model/Strings.h"
#include "sports/baseball/BaseballGameHelper.h"
#include "sports/baseball/LiveGameTexts.h"
#include "ui/framework/AbstractScreen.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/TeamUiUtils.h"

namespace xb {
GameProgressView::GameProgressView(QQuickItem* root, AbstractScreen* gameScreen)
    : VelkornComponent(root, gameScreen), gameScreen(gameScreen) {
    BindWidget(CurrentHomePlayerButton, "CurrentHomePlayerButton");
    BindWidget(CurrentHomePlayerIcon, "CurrentHomePlayerIcon");
    BindWidget(CurrentHomePlayerName, "CurrentHomePlayerName", WidgetKind::Text);
    BindWidget(CurrentHomePlayerStats, "CurrentHomePlayerStats", WidgetKind::Text);
    BindWidget(CurrentHomePlayerRole, "CurrentHomePlayerRole", WidgetKind::Text);
    BindWidget(CurrentAwayPlayerButton, "CurrentAwayPlayerButton");
    BindWidget(CurrentAwayPlayerIcon, "CurrentAwayPlayerIcon");
    BindWidget(CurrentAwayPlayerName, "CurrentAwayPlayerName", WidgetKind::Text);
    BindWidget(CurrentAwayPlayerStats, "CurrentAwayPlayerStats", WidgetKind::Text);
    BindWidget(CurrentAwayPlayerRole, "CurrentAwayPlayerRole", WidgetKind::Text);
    BindWidget(OutsLabel, "OutsLabel", WidgetKind::Text);
    BindWidget(FieldImage, "FieldImage");
    BindWidget(NextPlayButton, "NextPlayButton");
    BindWidget(BullpenButton, "BullpenButton");
    BindWidget(MoundVisitButton, "MoundVisitButton");
    BindWidget(PinchHitButton, "PinchHitButton");
    // The slots copy plain pointers out of the fields, so this has to come after the bindings
    // above. The two ids start empty, which makes a tap before the first UpdateUi do nothing.
    homeSlot = {CurrentHomePlayerIcon, CurrentHomePlayerName, CurrentHomePlayerStats, CurrentHomePlayerRole, {}, {}};
    awaySlot = {CurrentAwayPlayerIcon, CurrentAwayPlayerName, CurrentAwayPlayerStats, CurrentAwayPlayerRole, {}, {}};
    // The handlers look the slot up through this at the time of the tap, so they see the ids of
    // the latest redraw and need no reconnecting when the sides change.
    ClickRelay::Connect(CurrentHomePlayerButton, [this] { OnSlotClick(homeSlot); }, this);
    ClickRelay::Connect(CurrentAwayPlayerButton, [this] { OnSlotClick(awaySlot); }, this);
}

void GameProgressView::OnSlotClick(const Slot& slot) {
    // Empty ids mark a slot without a player, and gameScreen turns null by itself once the screen
    // is destroyed.
    if (!gameScreen || slot.teamId.empty() || slot.playerId.empty()) return;
    gameScreen->NavigateToScreen("Lineup/PlayerDetailsScreen",
                                 std::make_shared<PlayerDetailsArgs>(slot.teamId, slot.playerId, false, false, false));
}

// Fills one panel for either role. A null player blanks the name, hides the icon and clears the
// ids, while the stat line and the role are still written.
void GameProgressView::SetSlot(Slot& slot, const BaseballPlayer* player, const std::string& line,
                               const BaseballTeam& team, bool isBatter) {
    // Icons and names in the club's colour; the layout draws them white on the dark look.
    const QColor color = TeamUiUtils::GetTeamColor(team.Color, false);
    if (slot.name) {
        const QString newName = QString::fromStdString(player ? player->Name : std::string());
        // A new batter fades in; the same one after a steal or a pitching change does not.
        if (isBatter && !slot.name->property("text").toString().isEmpty() &&
            slot.name->property("text").toString() != newName)
            QMetaObject::invokeMethod(slot.name, "fadeIn");
        // Written after the comparison above, because the label's old text is the only record of
        // who stood here before.
        slot.name->setProperty("text", newName);
        slot.name->setProperty("teamColor", color);
    }
    if (slot.icon) {
        // Without a player the other icon properties keep their last values, which does not show
        // while the icon is hidden.
        slot.icon->setVisible(player != nullptr);
        if (player) {
            slot.icon->setProperty("level", player->PlayerLevel);
            slot.icon->setProperty("isPitcher", !isBatter);
            slot.icon->setProperty("isLegendary", player->IsLegendary());
            slot.icon->setProperty("teamColor", color);
        }
    }
    SetText(slot.stats, line);
    SetText(slot.role, GetString(isBatter ? "game_at_bat" : "game_on_mound"));
    // The ids follow the player on each call, so a slot that has been emptied cannot open the card
    // of the one who left it.
    slot.teamId = player ? team.Id : std::string();
    slot.playerId = player ? player->Id : std::string();
}

void GameProgressView::UpdateUi(const BaseballGame& game, bool isPlayByPlay) {
    // In the visitors' half the away slot gets the batter and the home slot the pitcher; in the
    // other half it is the reverse.
    const bool visitorBatting = game.currentTurn == BaseballGame::GAME_TURN_AWAY;
    const BaseballTeam& batting = game.CurrentTeamAtBat();
    const BaseballTeam& pitching = game.CurrentTeamPitch();
    // Both stat lines come from the batting side's results: the pitcher's figures are drawn from
    // what the batters did in them. With the visitors at bat, the home pitcher is read from
    // visitorHitResults.
    const auto& battingResults = visitorBatting ? game.visitorHitResults : game.homeHitResults;
    std::string batterLine;
    // With no batter or no results yet the line stays empty, and the slot is drawn all the same.
    if (game.currentBatter && battingResults) {
        try {
            batterLine = BaseballGameHelper::GetGameStatsForBatter(GetString("notable_batter_stats"),
                                                                   *game.currentBatter, *battingResults);
        } catch (const std::exception& e) {
            // A failure costs the batter his line and nothing else; the rest of the redraw goes
            // on.
            Logger::LogException(e);
        }
    }
    std::string pitcherLine;
    if (game.currentPitcher && battingResults)
        pitcherLine = BaseballGameHelper::GetGameStatsForPitcher(GetString("notable_pitcher_stats"),
                                                                 *game.currentPitcher, *battingResults);
    // The batter stands in his team's slot, the pitcher in the other.
    Slot& battingSlot = visitorBatting ? awaySlot : homeSlot;
    Slot& pitchingSlot = visitorBatting ? homeSlot : awaySlot;
    SetSlot(battingSlot, game.currentBatter, batterLine, batting, true);
    SetSlot(pitchingSlot, game.currentPitcher, pitcherLine, pitching, false);
    // English reads no outs in the plural too, which pluralize keeps for counts above one.
    const int outs = game.numberOfOuts;
    // No outs are passed on as a count of 2, so 0 and 2 outs both take the plural and 1 the
    // singular, while the text itself still gets the true number.
    SetText(OutsLabel, Strings::pluralize(GetString("game_progress_outs", {outs}), outs == 0 ? 2 : outs));
    if (FieldImage) {
        FieldImage->setProperty("diagram", QString::fromStdString(LiveGameTexts::FieldDiagramName(game)));
        if (game.IsLastHitHomerun()) QMetaObject::invokeMethod(FieldImage, "celebrate");
    }
    SetVisible(NextPlayButton, isPlayByPlay);
    const std::string coachTeamId = game.CoachTeamId.value_or(std::string());
    // Both coach buttons disappear once the game is finished. Before that each follows the half
    // inning, so they swap when the sides do.
    SetVisible(MoundVisitButton, !game.IsFinished && pitching.Id == coachTeamId);
    SetVisible(PinchHitButton, !game.IsFinished && batting.Id == coachTeamId);
}

} // namespace xb
