#pragma once
// One card of the training screen: a kind of training with its stars, its
// price on the train button, and a hint while the kind is untrained.

#include "sports/baseball/BaseballPlayer.h"
#include "ui/framework/VelkornComponent.h"

namespace xb {

class SportsTeam;

class PlayerTrainingCard : public VelkornComponent {
    Q_OBJECT

public:
    explicit PlayerTrainingCard(QQuickItem* root, QObject* parent = nullptr);

    void SetTraining(const SportsTeam& coachTeam, const BaseballPlayer& player,
                     BaseballPlayer::TrainingType trainingType);

    QPointer<QQuickItem> TitleLabel;
    QPointer<QQuickItem> TrainingStars;
    QPointer<QQuickItem> TrainButton;
    QPointer<QQuickItem> TrainButtonText;
    QPointer<QQuickItem> NoTrainingLabel;
};

} // namespace xb
