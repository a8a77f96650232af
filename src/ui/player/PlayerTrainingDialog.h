#pragma once
// The sheet that confirms one training step: of a player's kind of training,
// of a scout or of a front-office or farm coach. The host screen binds its
// TrainButton to its own training action.

#include "sports/baseball/BaseballPlayer.h"
#include "ui/framework/GameBottomSheet.h"

namespace xb {

class MinorCoach;
class Scout;
class ScoutingMetadata;
class SportsTeam;

class PlayerTrainingDialog : public GameBottomSheet {
    Q_OBJECT

public:
    explicit PlayerTrainingDialog(QQuickItem* root, QObject* parent = nullptr);

    // The scout and coach forms are filled by their setter, then shown.
    using GameBottomSheet::Show;
    void Show(const BaseballPlayer& player, const SportsTeam& team,
              BaseballPlayer::TrainingType trainingType);
    void SetScout(const Scout& scout, const SportsTeam& team, const ScoutingMetadata& metadata);
    void SetMinorCoach(const MinorCoach& minorCoach, const SportsTeam& team);
    void SetPlayer(const SportsPlayer& player, const SportsTeam& team);

    // The word that names a kind of training, as a key.
    static const char* TrainingWordKey(BaseballPlayer::TrainingType trainingType, bool isPitcher);

    QPointer<QQuickItem> LevelLabel;
    QPointer<QQuickItem> TrainingHint;
    QPointer<QQuickItem> TrainingPointsLabel;
    QPointer<QQuickItem> TrainingHelp;
    QPointer<QQuickItem> TrainButton;
    QPointer<QQuickItem> TrainButtonCanvas;

private:
    // "training_use_for_player" with its "<br/>" as line breaks, for a plain-text label.
    std::string UseForPlayerHint(int price, const std::string& name, const std::string& word) const;
    void Fill(int level, int price, const std::string& hint, const SportsTeam& team, bool showHelp);
};

} // namespace xb
