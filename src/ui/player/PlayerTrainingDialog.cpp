/*
 * Fills and opens the sheet for one training step. Each public entry point works out a level, a
 * price and a hint for its own kind of trainee, then hands them to Fill, which writes the labels,
 * sets the button state and shows the sheet. Nothing is bought here: the train button is left for
 * the host to connect.
 */
#include "ui/player/PlayerTrainingDialog.h"

#include "model/MinorCoach.h"
#include "model/Scout.h"
#include "model/SportsTeam.h"
#include "model/StringExtensions.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballPlayerProgression.h"
#include "ui/framework/ItemProperties.h"

namespace xb {
namespace {

constexpr double DISABLED_ALPHA = 0.75;

} // namespace

PlayerTrainingDialog::PlayerTrainingDialog(QQuickItem* root, QObject* parent)
    : GameBottomSheet(root, parent) {
    BindWidget(LevelLabel, "LevelLabel", WidgetKind::Text);
    BindWidget(TrainingHint, "TrainingHint", WidgetKind::Text);
    BindWidget(TrainingPointsLabel, "TrainingPointsLabel", WidgetKind::Text);
    BindWidget(TrainingHelp, "TrainingHelp", WidgetKind::Text);
    BindWidget(TrainButton, "TrainButton");
    BindWidget(TrainButtonCanvas, "TrainButtonCanvas");
}

// Maps a training type to a text key, with separate words for pitchers except for defense, which
// both share. The training card uses it too, so card and sheet name a kind alike.
const char* PlayerTrainingDialog::TrainingWordKey(BaseballPlayer::TrainingType trainingType, bool isPitcher) {
    using Type = BaseballPlayer::TrainingType;
    switch (trainingType) {
    case Type::MainTraining:
        return isPitcher ? "draft_era" : "draft_hitting";
    case Type::Power:
        return isPitcher ? "draft_strikeouts" : "draft_power";
    case Type::SpeedOrCommand:
        return isPitcher ? "draft_command" : "draft_speed";
    case Type::Defense:
        // Leaves the switch for the shared return, which also serves any value outside the enum.
        break;
    }
    return "draft_defense";
}

void PlayerTrainingDialog::Show(const BaseballPlayer& player, const SportsTeam& team,
                                BaseballPlayer::TrainingType trainingType) {
    const bool isPitcher = dynamic_cast<const BaseballPitcher*>(&player) != nullptr;
    const int price = BaseballPlayerProgression::GetNextTrainingLevelPrice(player, trainingType);
    const std::string hint =
        UseForPlayerHint(price, player.Name, GetString(TrainingWordKey(trainingType, isPitcher)));
    Fill(player.GetTrainingLevel(trainingType), price, hint, team, true);
}

void PlayerTrainingDialog::SetScout(const Scout& scout, const SportsTeam& team,
                                    const ScoutingMetadata& metadata) {
    const int price = scout.GetNextTrainingLevelPrice(metadata);
    Fill(scout.Level, price, UseForPlayerHint(price, scout.GetCompleteName(), ""), team, false);
}

// This hint has its own text and also names the level to be reached: a coach at level 2 gets 3 as
// the last argument.
void PlayerTrainingDialog::SetMinorCoach(const MinorCoach& minorCoach, const SportsTeam& team) {
    const int price = minorCoach.GetNextTrainingLevelPrice();
    Fill(minorCoach.Level, price,
         GetString("minor_team_coach_training_hint", {price, minorCoach.GetCompleteName(), minorCoach.Level + 1}), team,
         false);
}

// Takes a general SportsPlayer and shows TrainingBonus as the level, whereas Show reads the level
// of one kind of training from a BaseballPlayer.
void PlayerTrainingDialog::SetPlayer(const SportsPlayer& player, const SportsTeam& team) {
    const int price = player.GetNextTrainingLevelPrice();
    Fill(player.TrainingBonus, price, UseForPlayerHint(price, player.Name, ""), team, true);
}

std::string PlayerTrainingDialog::UseForPlayerHint(int price, const std::string& name,
                                                   const std::string& word) const {
    return StringExtensions::FromHtml(GetString("training_use_for_player", {price, name, word}));
}

// Shared last step of all four entry points; showHelp is true for players and false for scouts and
// coaches.
void PlayerTrainingDialog::Fill(int level, int price, const std::string& hint, const SportsTeam& team,
                                bool showHelp) {
    SetText(LevelLabel, GetString("training_level_stars_formatter", {level}));
    SetText(TrainingHint, hint);
    SetText(TrainingPointsLabel, GetString("training_available_points", {team.TrainingPoints()}));
    if (TrainingHelp) TrainingHelp->setVisible(showHelp);
    // Points equal to the price are enough. The result drives both the button's enabled state and
    // the canvas opacity, so the look and the behaviour stay in step.
    const bool affordable = team.TrainingPoints() >= price;
    if (TrainButton) TrainButton->setProperty("enabled", affordable);
    if (TrainButtonCanvas) TrainButtonCanvas->setOpacity(affordable ? 1 : DISABLED_ALPHA);
    // Opens the sheet once its contents are set, so callers of the setters need no Show of their
    // own.
    GameBottomSheet::Show();
}

} // namespace xb
