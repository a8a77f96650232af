#pragma once
// The one list screen for the players of a baseball club: the user's own
// roster, where the batting order and the staff are edited, any other club,
// the free-agent pool, or any of them as a picker that hands the pressed
// player back to the screen below. Two tabs, batters and pitchers (the
// rotation, then the bullpen); each row is a roster row with the user's
// statistic columns, made only when it scrolls into view.

#include "ui/framework/AbstractPlayerScreen.h"
#include "ui/player/PlayerRowsModel.h"

#include <QColor>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class GenericStringPickerPopup;
class EditTeamSheet;
class GameCornerMenu;
class LineupCell;
class LineupHeaderCell;

class LineupScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    // Batter rows shown before the whole list is loaded.
    static constexpr int INFINITE_SCROLL_CELLS_COUNT = 32;

    explicit LineupScreen(QQuickItem* root);

    static std::string GetScreenLink() { return "Lineup/Lineup"; }
    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override {
        return isFreeAgents ? "SCREEN_FREE_AGENTS" : "SCREEN_LINEUP";
    }

    void UpdateUi();
    void DisplayBatters();
    void DisplayPitchers();
    void UpdateSelectorsUi();
    void UpdateMenuUi();
    void UnlockAchievements();
    void UpdateBatterCells();
    void UpdatePitchersCells();
    // -1 is the main column (the batters' favourite, the pitchers' first).
    void ChooseStatsDisplay(int columnIndex, bool isPitcher);
    void OnFilterFreeAgentsClick();
    void OnSearchFaClick();
    void OnBattersScroll();
    void SelectPlayer(const std::shared_ptr<BaseballPlayer>& player);
    void OnHelpClick();
    void OnFieldClick();
    void OnTeamSummaryClick();
    void OnEditTeamClick();
    void OnAwardsClick();
    void OnFreeAgentsClick();
    void OnMinorTeamClick();
    // The corner menu of the buttons only the user's own roster has.
    void OnMenuClick();

    // Editing of the own roster.
    void OnItemDropped(int fromRow, int toRow, bool isPitchers);
    void OnSwapPlayerClick(const std::shared_ptr<BaseballBatter>& player);
    void OnShareLineupClick();
    void MakeTeamRival();
    void TakeControlOfTeam();

    // Called by each row as it is made or moved: fills it from its player.
    Q_INVOKABLE void fillRow(QQuickItem* cell, int index, bool isPitchers);
    Q_INVOKABLE void onItemDropped(int fromRow, int toRow, bool isPitchers) {
        OnItemDropped(fromRow, toRow, isPitchers);
    }

public slots:
    // The batter list reached its end.
    void onBattersScroll() { OnBattersScroll(); }

public:
    const std::shared_ptr<BaseballTeam>& SelectedTeam() const { return selectedTeam; }
    bool IsEditable() const { return isEditable; }
    bool IsSelectingBatters() const { return isSelectingBatters; }
    const PlayerRowsModel& BattersModel() const { return battersModel; }
    const PlayerRowsModel& PitchersModel() const { return pitchersModel; }

    QPointer<QQuickItem> ToolbarImage;
    QPointer<QQuickItem> ToolbarTitle;
    QPointer<QQuickItem> SquadSelector0;
    QPointer<QQuickItem> SquadSelector1;
    QPointer<QQuickItem> SquadLabel0;
    QPointer<QQuickItem> SquadLabel1;
    QPointer<QQuickItem> HeaderBattersItem;
    QPointer<QQuickItem> HeaderPitchersItem;
    QPointer<QQuickItem> BattersScrollView;
    QPointer<QQuickItem> PitchersScrollView;
    QPointer<QQuickItem> ShareButton;
    QPointer<QQuickItem> FieldButton;
    QPointer<QQuickItem> HelpButton;
    QPointer<QQuickItem> TeamSummaryButton;
    QPointer<QQuickItem> EditTeamButton;
    QPointer<QQuickItem> FaFilterButton;
    QPointer<QQuickItem> SearchFaButton;
    QPointer<QQuickItem> AwardsButton;
    QPointer<QQuickItem> MenuButton;
    QPointer<QQuickItem> FreeAgentsButton;
    QPointer<QQuickItem> MinorTeamButton;
    // The corner menu's entries, shown with its button on the user's own roster only.
    std::vector<QPointer<QQuickItem>> ListCoachTeamOnlyMenuButtons;
    GameCornerMenu* Menu = nullptr;
    LineupHeaderCell* HeaderBatters = nullptr;
    LineupHeaderCell* HeaderPitchers = nullptr;
    GenericStringPickerPopup* SwapPickerPopup = nullptr;
    GenericStringPickerPopup* StatsDisplayPopup = nullptr;
    GenericStringPickerPopup* FreeAgentsFilterPopup = nullptr;

private:
    EditTeamSheet* editTeamSheet_ = nullptr;
    template <class T>
    std::vector<std::shared_ptr<T>> FilterPlayersFromContinentOrUniversity(
        const std::vector<std::shared_ptr<T>>& listPlayers) const;
    LineupCell* CellOf(QQuickItem* item);
    QColor TeamColor() const;
    void DisplayBatters(const QColor& color);
    void DisplayPitchers(const QColor& color);
    void ShowBattersList(bool show);
    void AfterEdit(bool isPitchers);

    int selectedTabIndex = 0;
    std::shared_ptr<BaseballTeam> selectedTeam;
    bool isPlayerTeam = false;
    bool isRosterMode = false;
    bool isFreeAgents = false;
    bool isEditable = false;
    bool isInPickerMode = false;
    bool isWorldCup = false;
    bool hasAnsweredPicker = false;
    std::optional<int> continentToFilterId;
    std::optional<int> universityToFilterId;
    bool isSelectingBatters = true;
    std::vector<std::string> listFilteredPositions;
    std::optional<bool> hasNotLoadedAllBatters;
    // The tint of the rows the lists make as they scroll.
    QColor rowColor;
    PlayerRowsModel battersModel;
    PlayerRowsModel pitchersModel;
};

} // namespace xb
