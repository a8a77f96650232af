/*
 * Fills one training card from the player's current level, the price of the next step and the
 * club's training points. It holds no training state of its own, so the owning screen calls
 * SetTraining again after each change to refresh it.
 */
#include "ui/player/PlayerTrainingCard.h"

#include "model/SportsTeam.h"
#include "model/StringExtensions.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballPlayerProgression.h"
#include "ui/player/PlayerTrainingDialog.h"
#include "ui/player/TrainingStarsView.h"

namespace xb {

PlayerTrainingCard::PlayerTrainingCard(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(TitleLabel, "TitleLabel", WidgetKind::Text);
    BindWidget(TrainingStars, "TrainingStars");
    BindWidget(TrainButton, "TrainButton");
    BindWidget(TrainButtonText, "TrainButtonText", WidgetKind::Text);
    BindWidget(NoTrainingLabel, "NoTrainingLabel", WidgetKind::Text);
}

void PlayerTrainingCard::SetTraining(const SportsTeam& coachTeam, const BaseballPlayer& player,
                                     BaseballPlayer::TrainingType trainingType) {
    // The same training type goes by a different word for a pitcher, so the player's class picks
    // the label.
    const bool isPitcher = dynamic_cast<const BaseballPitcher*>(&player) != nullptr;
    const std::string word = GetString(PlayerTrainingDialog::TrainingWordKey(trainingType, isPitcher));
    const int price = BaseballPlayerProgression::GetNextTrainingLevelPrice(player, trainingType);
    const int level = player.GetTrainingLevel(trainingType);
    if (TitleLabel) TitleLabel->setProperty("text", QString::fromStdString(word));
    if (TrainButton) {
        // Two separate rules: too few points leave the button visible but disabled, while a kind
        // the player can't train hides it. Having exactly the price is enough, so 3 points pay for
        // a price of 3.
        TrainButton->setProperty("enabled", coachTeam.TrainingPoints() >= price);
        TrainButton->setVisible(player.CanTrain(trainingType));
    }
    if (TrainButtonText)
        TrainButtonText->setProperty("text",
                                     QString::fromStdString(GetString("training_level_up_price", {price})));
    TrainingStarsView::Show(TrainingStars, level);
    if (NoTrainingLabel) {
        NoTrainingLabel->setProperty(
            "text", QString::fromStdString(StringExtensions::FromHtml(
                        GetString("training_use_for_player", {price, player.Name, word}))));
        // The hint shows only at level 0 and goes away with the first step trained.
        NoTrainingLabel->setVisible(level == 0);
    }
}

} // namespace xb
