/*
 * Holds the state that the roster and free-agent modes share, with isFreeAgents telling which one
 * is active. listPlayers gives the rows and their order, and listHsPlayers the matching ratings,
 * joined by player Id in RecordOf. The selected player and the upgrade fields carry a choice from
 * one popup to the next, so they are set before the popup that uses them is shown.
 */
#pragma once
// The school team's roster, where the coach orders and swaps his batters and
// trains ratings with training points, or the year's school free agents,
// whom he inspects and hires while hires remain.

#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>
#include <vector>

class QQmlComponent;

namespace xb {

class BaseballPlayer;
class BaseballTeam;
class ConfirmPopup;
class GamePopup;
class GenericStringPickerPopup;
class HighSchoolPlayer;
class HighSchoolSeason;

class HighSchoolLineupScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    // First bench index in listPlayers: batters 0 to 8 are the lineup, and the bench header goes
    // above index 9.
    static constexpr int BENCH_AFTER = 9;

    explicit HighSchoolLineupScreen(QQuickItem* root);

    std::string GetScreenNameForAnalytics() const override { return "SCREEN_HIGHSCHOOL_LINEUP"; }
    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;

    void OpenPlayerDetails(const std::shared_ptr<BaseballPlayer>& player,
                           const std::shared_ptr<HighSchoolPlayer>& hsPlayer);
    void OnSwapPlayersClick(const std::shared_ptr<BaseballPlayer>& originalPlayer);
    void OnOrganizeClick();
    void OnSeeStatsClick();
    void OnUpgradeStatClick(const std::shared_ptr<HighSchoolPlayer>& hsPlayer,
                            const std::shared_ptr<BaseballPlayer>& player, int index);
    void OnUpgradeChangeQuantityClick(int quantity);
    void OnUpgradeConfirmClick();
    void OnHireFreeAgentClick();
    void OnFaInfoClick();

    QPointer<QQuickItem> ToolbarTitle;
    QPointer<QQuickItem> TrainingPointsIndicator;
    QPointer<QQuickItem> TrainingPointsLabel;
    QPointer<QQuickItem> AvailableFreeAgentsIndicator;
    QPointer<QQuickItem> AvailableFreeAgentsCount;
    QPointer<QQuickItem> FaHelpButton;
    QPointer<QQuickItem> OrganizeTeamButton;
    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> PlayerName;
    QPointer<QQuickItem> PlayerPosition;
    QPointer<QQuickItem> DetailsContent;
    QPointer<QQuickItem> DetailsFaHireButton;
    QPointer<QQuickItem> SeeStatsButton;
    QPointer<QQuickItem> UpgradeHint;
    QPointer<QQuickItem> UpgradeCurrentSkillLevel;
    QPointer<QQuickItem> UpgradeNextSkillLevel;
    QPointer<QQuickItem> UpgradeButton;
    QPointer<QQmlComponent> LineupCellPrefab;
    QPointer<QQmlComponent> LineupSectionCellPrefab;
    QPointer<QQmlComponent> RatingCellPrefab;

    std::shared_ptr<HighSchoolSeason> schoolSeason;
    std::shared_ptr<BaseballTeam> coachSchoolTeam;
    std::vector<std::shared_ptr<BaseballPlayer>> listPlayers;
    // Not owned: it points to a vector inside schoolSeason, so it is valid only while that season
    // lives. Null until a list has been loaded.
    std::vector<std::shared_ptr<HighSchoolPlayer>>* listHsPlayers = nullptr;
    bool isFreeAgents = false;
    std::shared_ptr<BaseballPlayer> selectedPlayer;
    // The record being trained. It belongs to the same player as selectedPlayer, and TrainPlayer
    // receives both.
    std::shared_ptr<HighSchoolPlayer> upgradeSelectedPlayer;
    int selectedUpgradeIndex = 0;
    // Set by the quantity buttons and lowered by UpdateUpgradePriceUi when it would pass
    // MAX_RATING.
    int upgradeQuantity = 1;

private:
    void UpdateUi();
    void AddLineupCell(const std::shared_ptr<BaseballPlayer>& player, int index);
    void AddSectionCell(const std::string& title);
    void UpdateUpgradePriceUi(int index);
    // Copies the team's current order into listPlayers, so it is needed after a swap or reorder
    // and before UpdateUi.
    void ReloadTeamPlayers();
    std::shared_ptr<HighSchoolPlayer> RecordOf(const BaseballPlayer& player) const;
    void SaveSeason();

    GamePopup* detailsPopup = nullptr;
    GamePopup* upgradeDialog = nullptr;
    // This popup and the picker below stay null when the screen has no item for them.
    ConfirmPopup* freeAgentConfirmPopup = nullptr;
    GenericStringPickerPopup* swapPlayersPicker = nullptr;
};

} // namespace xb
