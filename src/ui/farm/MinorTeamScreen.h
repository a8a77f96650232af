#pragma once
// The user's farm team: its name, record and rank with a line of feedback,
// its coach, the players sent down with their training progress, recall of
// them all, the edit sheet, and the ways to the coach market and to the idle
// generators.

#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>

class QQmlComponent;

namespace xb {

class BaseballMinorTeam;
class EditMinorTeamSheet;
class TeamHeaderOrion;

class MinorTeamScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int STARTER_CHALLENGE_FARM = 3;

    explicit MinorTeamScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MINOR_TEAM"; }

    void UpdateUi();
    void OnTrainingClick();
    void OnRecallAllClick();
    void OnCoachClick();
    void OnEditClick();

    EditMinorTeamSheet* EditSheet() const { return editSheet; }

    QPointer<QQuickItem> TeamRecordLabel;
    QPointer<QQuickItem> TeamRecordPercentageLabel;
    QPointer<QQuickItem> CoachTitle;
    QPointer<QQuickItem> TeamRecordDescriptionLabel;
    QPointer<QQuickItem> TrainingHint;
    QPointer<QQuickItem> EmptyTeamLabel;
    QPointer<QQuickItem> PlayersCard;
    QPointer<QQuickItem> PlayersList;
    QPointer<QQuickItem> RecallAllButton;
    QPointer<QQmlComponent> LineupCellTemplate;
    QPointer<QQmlComponent> LineupHeaderCellTemplate;
    QPointer<QQmlComponent> PlayerProgressionBarTemplate;

private:
    void DisplayPlayers(const std::vector<std::shared_ptr<BaseballPlayer>>& players, const QColor& teamColor);
    void AddLineupCell(QQuickItem* parent, const std::shared_ptr<BaseballPlayer>& player, const QColor& color,
                       int index);
    void AddLineupProgressionBar(QQuickItem* parent, const BaseballPlayer& player);
    void AddHeader(bool isPitchers);
    void SelectPlayer(const std::shared_ptr<BaseballPlayer>& player);

    std::shared_ptr<BaseballMinorTeam> minorTeam;
    TeamHeaderOrion* teamHeader = nullptr;
    EditMinorTeamSheet* editSheet = nullptr;
};

} // namespace xb
