#pragma once
// One player's training: a card per kind of training with its stars and
// price, the sheet that confirms a step, the one-off sixth star and the way
// to the player's epic skills. Every purchase is paid in the club's
// training points and saved at once.

#include "sports/baseball/BaseballPlayer.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <QQmlComponent>
#include <vector>

namespace xb {

class GamePopup;
class PlayerTrainingCard;
class PlayerTrainingDialog;

class PlayerTrainingScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    using TrainingType = BaseballPlayer::TrainingType;

    explicit PlayerTrainingScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_PLAYER_TRAINING"; }

    void UpdateUi();
    void AddTrainingCell(std::size_t index, TrainingType trainingType);
    void OnTrainingPlayerClick(TrainingType trainingType);
    void OnValidateTrainingClick();
    void OnEpicTrainingClick();
    void OnSkillsClick();

    const std::vector<PlayerTrainingCard*>& ListCards() const { return listCards; }
    PlayerTrainingDialog* TrainingDialog() const { return trainingDialog; }

    QPointer<QQuickItem> TrainingPointsLabel;
    QPointer<QQuickItem> LevelLabel;
    QPointer<QQuickItem> EpicSkillsButton;
    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> SixthStarCard;
    QPointer<QQuickItem> SixthStarHint;
    QPointer<QQuickItem> SixthStarValidateButton;
    QPointer<QQuickItem> LevelUpPlayerName;
    QPointer<QQuickItem> LevelUpPlayerStars;
    QPointer<QQuickItem> TutorialDialogCursor;

private:
    void Leave();

    QQmlComponent* PlayerTrainingCardTemplate = nullptr;
    QQmlComponent* SpacerTemplate = nullptr;
    PlayerTrainingDialog* trainingDialog = nullptr;
    GamePopup* levelUpDialog = nullptr;
    std::shared_ptr<BaseballPlayer> selectedPlayer;
    bool isMinorTeam = false;
    TrainingType selectedTrainingType = TrainingType::MainTraining;
    std::vector<PlayerTrainingCard*> listCards;
};

} // namespace xb
