/*
 * Declares the screen as click handlers around one shared state: the season, the coach's team in
 * it and the budget cells. The handlers change that state or the engine's, and the private update
 * methods redraw the widgets from it. The season and team stay null until a championship exists,
 * so code that uses them has to check first.
 */
#pragma once
// The school championship's hub: creates the championship, shows the school
// team with its record, coach level and next opponent, decides the year's
// budget, opens the roster, free agents, standings and strategies, plays the
// current day by hand and, once the year is over, shows the newspaper.

#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>
#include <string>
#include <vector>

class QQmlComponent;

namespace xb {

class BaseballTeam;
class EditTeamSheet;
class GameBottomSheet;
class GamePopup;
class HighSchoolSeason;
class TeamHeaderOrion;

class HighSchoolMainScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    // Upper limit of a single budget row, not of the whole budget.
    static constexpr int MAX_BUDGET = 5;
    // Each row starts here, and the points formula hands this one point per row back, so it has to
    // stay in step with that formula.
    static constexpr int MIN_BUDGET = 1;

    explicit HighSchoolMainScreen(QQuickItem* root);

    static std::string GetScreenLink() { return "HighSchool/HighSchoolMain"; }
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_HIGHSCHOOL_MAIN"; }
    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;

    void OnCreateTeamClick();
    void OnPlayersClick();
    void OnSeasonClick();
    void OnPlayNextGameClick();
    void OnFreeAgentsClick();
    void OnGoalsClick();
    void OnHelpClick();
    void OnEditTeamClick();
    void OnOpenBudgetClick();
    void OnValidateBudgetClick();
    void OnStrategiesClick();
    void OnValidateStrategiesClick();
    void PlayNextGame(bool isSimulating);

    // The widgets are QPointers, which turn null when the layout destroys the item, so they are
    // tested before direct use.
    QPointer<QQuickItem> TeamNameLabel;
    QPointer<QQuickItem> TeamRecordLabel;
    QPointer<QQuickItem> TrainingStars;
    QPointer<QQuickItem> SeasonButton;
    QPointer<QQuickItem> BudgetButton;
    QPointer<QQuickItem> ViewBudgetButton;
    QPointer<QQuickItem> BudgetGrid;
    QPointer<QQuickItem> CollegePointsContainer;
    QPointer<QQuickItem> CollegePointsLabel;
    QPointer<QQuickItem> BudgetValidateButton;
    QPointer<QQuickItem> NextGameTeamLogo;
    QPointer<QQuickItem> NextGameTeamLabel;
    QPointer<QQuickItem> NextGameRecordLabel;
    QPointer<QQuickItem> NewspaperTitle;
    QPointer<QQuickItem> NewspaperIssueNumber;
    QPointer<QQuickItem> NewspaperTeamLogo;
    QPointer<QQuickItem> NewspaperResultsTitle;
    QPointer<QQuickItem> NewspaperResultsText;
    QPointer<QQuickItem> NewspaperMiscNewsTitle;
    QPointer<QQuickItem> NewspaperMiscNewsText;
    QPointer<QQmlComponent> BudgetCellPrefab;

    // Null until the engine has a season; the creation popup is shown in that case.
    std::shared_ptr<HighSchoolSeason> schoolSeason;
    // The coach's team within schoolSeason, unlike coachTeam, which is the league's.
    std::shared_ptr<BaseballTeam> coachSchoolTeam;
    // One cell per budget row, in row order; UpdateBudgetUi replaces them all on each refresh.
    std::vector<QPointer<QQuickItem>> listBudgetCells;

private:
    void UpdateUi();
    void UpdateBudgetUi();
    void UpdateCollegePointsUi();
    void UpdateNextGameUi();
    void UpdateSeasonEndUi();
    void AddBudgetCell(const std::string& resKey, int minBudget, bool hasDecidedTheBudget, int currentBudget,
                       const std::string& infoResKey);
    void CheckForAutoAdvance();
    std::vector<int> AllocatedBudget() const;
    void SaveSeason();

    TeamHeaderOrion* teamHeader = nullptr;
    GamePopup* budgetPopup = nullptr;
    GamePopup* seasonEndPopup = nullptr;
    GamePopup* teamCreationPopup = nullptr;
    GameBottomSheet* coachingStyleSheet = nullptr;
    // Stays null when the layout has no such sheet.
    EditTeamSheet* editTeamSheet = nullptr;
};

} // namespace xb
