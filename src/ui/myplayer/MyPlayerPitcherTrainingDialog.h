#pragma once
// The popup that, after a game, lets a franchise pitcher spend his training:
// a step on one of his pitches, franchise points, or skill points for the
// team. The chance is spent as soon as an option is picked, so closing the
// pitch list without a tap forgoes it.
//
//   MyPlayerPitcherTrainingDialog::OpenIfDue(hub, container, [] { redraw });

#include "ui/framework/ConfirmPopup.h"

#include <functional>
#include <memory>
#include <vector>

namespace xb {

class AbstractPlayerScreen;
class BaseballTeam;
class MyFranchisePlayer;
class Season;
class SportsPlayer;
struct MyPlayerPower;

class MyPlayerPitcherTrainingDialog : public ConfirmPopup {
    Q_OBJECT

public:
    static constexpr int PITCH_OPTION = 0;
    static constexpr int FRANCHISE_POINTS_OPTION = 1;
    static constexpr int SKILL_POINTS_OPTION = 2;

    // In a franchise-player save whose player has a training due, while no
    // game runs and the regular season goes on: a fresh dialog in
    // `container`, destroyed once answered, before `then` runs.
    static bool OpenIfDue(AbstractPlayerScreen& host, QQuickItem* container, std::function<void()> then);
    static bool IsDue(const AbstractPlayerScreen& host);

    MyPlayerPitcherTrainingDialog(QQuickItem* root, QObject* parent = nullptr);

    QFuture<bool> Show(std::shared_ptr<Season> season, std::shared_ptr<BaseballTeam> coachTeam);
    void UpdateActionButtonsUi();
    int GetFranchisePointsBonus() const;
    int GetSkillPointsBonus() const;
    void OnTrainingOptionPicked(int optionIndex);
    void StartPitchSelection();
    void AddPitchCell(const MyPlayerPower& power);
    void OnPowerClick(const MyPlayerPower& power);

    int FranchisePointsPerPlayerLevel = 0;
    double SkillPointsPerPlayerLevel = 0;

    QPointer<QQuickItem> TrainingLayout;
    std::vector<QPointer<QQuickItem>> ActionButtonLabels;
    QPointer<QQuickItem> PitchesLayout;
    QPointer<QQuickItem> PitchesContent;

private slots:
    void OnPitchClicked(int index);

private:
    std::shared_ptr<Season> season;
    std::shared_ptr<BaseballTeam> coachTeam;
    std::shared_ptr<MyFranchisePlayer> myPlayer;
    std::shared_ptr<SportsPlayer> selectedPlayer;
};

} // namespace xb
