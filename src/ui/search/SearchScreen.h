#pragma once
// The player search over the league's teams or the free agents: kind,
// starter or reliever, level, name, position and combinable tags, one sort
// order with career figures and a reverse switch. The count follows every
// change; the results panel lists at most 50 roster rows, and a row opens
// the player's card. The query runs on the worker pool from a snapshot of
// the controls, and only the newest query's answer is drawn.

#include "sports/baseball/PlayerSearchQuery.h"
#include "ui/framework/AbstractPlayerScreen.h"
#include "ui/player/PlayerRowsModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QQmlComponent;

namespace xb {

class GenericStringPickerPopup;
class LineupCell;
class LineupHeaderCell;

class SearchScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr std::size_t PLAYERS_TO_DISPLAY_COUNT = PlayerSearchQuery::PLAYERS_TO_DISPLAY_COUNT;

    explicit SearchScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_SEARCH"; }

    void OnSearchClick(bool displayResults);
    void OnToggleResultsClick();
    void OnFilterByPositionClick();
    void OnPickSortByClick();
    void SelectPlayer(const std::shared_ptr<BaseballPlayer>& player);

    Q_INVOKABLE void fillRow(QQuickItem* cell, int index, bool isPitchers);

    // What the last drawn answer showed.
    const PlayerRowsModel& Results() const { return resultsModel; }
    std::size_t ResultsTotal() const { return shownTotal; }
    bool IsSearching() const { return drawnGeneration != searchGeneration; }
    bool IsShowingResults() const { return isShowingResults; }
    const std::vector<SearchTag>& ActiveTags() const { return isBatters() ? listBatterTags : listPitcherTags; }
    // The snapshot the next query would run.
    PlayerSearchQuery Snapshot() const;

    QPointer<QQuickItem> FilterField;
    QPointer<QQuickItem> BatterToggle;
    QPointer<QQuickItem> PitcherToggle;
    QPointer<QQuickItem> PitcherTypeTitle;
    QPointer<QQuickItem> PitcherTypeToggleGroup;
    QPointer<QQuickItem> StarterToggle;
    QPointer<QQuickItem> RelieverToggle;
    QPointer<QQuickItem> LevelAnyToggle;
    QPointer<QQuickItem> LevelAllStarToggle;
    QPointer<QQuickItem> LevelEliteToggle;
    QPointer<QQuickItem> LevelRegularToggle;
    QPointer<QQuickItem> LevelRookieToggle;
    QPointer<QQuickItem> FreeAgentsToggle;
    QPointer<QQuickItem> PositionFilterButton;
    QPointer<QQuickItem> BattersTags;
    QPointer<QQuickItem> PitchersTags;
    QPointer<QQuickItem> SortToggleGroup;
    QPointer<QQuickItem> ListSortBattersToggles;
    QPointer<QQuickItem> ListSortPitchersToggles;
    QPointer<QQuickItem> SortByCareerStatsToggle;
    QPointer<QQuickItem> SortReverseToggle;
    QPointer<QQuickItem> SortCurrentLabel;
    QPointer<QQuickItem> ResultsLayout;
    QPointer<QQuickItem> ResultsCountLabel;
    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> BattersHeader;
    QPointer<QQuickItem> PitchersHeader;
    QPointer<QQuickItem> Scrim;
    QPointer<QQmlComponent> BattersTagTemplate;

private slots:
    void OnFilterEdited();

private:
    struct SortToggle {
        QPointer<QQuickItem> toggle;
        SearchSort sort;
    };
    struct TagChip {
        QPointer<QQuickItem> chip;
        SearchTag tag;
        bool isForBatters;
    };

    bool isBatters() const;
    static bool IsOn(const QQuickItem* toggle);
    static void SetOn(QQuickItem* toggle, bool on);
    void InitTagChips();
    void AddTagChip(const std::string& labelKey, SearchTag tag, bool isForBatters);
    void AddOrRemovePredicate(std::vector<SearchTag>& list, const TagChip& chip);
    void Draw(const SearchAnswer& answer, bool displayResults);
    LineupCell* CellOf(QQuickItem* item);
    // The sort chips a player sees, in the order they are laid out.
    std::vector<QQuickItem*> ShownSortToggles() const;

    std::vector<SortToggle> sortToggles;
    std::vector<TagChip> tagChips;
    std::vector<SearchTag> listBatterTags;
    std::vector<SearchTag> listPitcherTags;
    std::optional<std::string> filteredPosition;
    GenericStringPickerPopup* positionFilterPopup = nullptr;
    GenericStringPickerPopup* sortByPopup = nullptr;
    LineupHeaderCell* battersHeader = nullptr;
    LineupHeaderCell* pitchersHeader = nullptr;
    PlayerRowsModel resultsModel;
    bool resultsArePitchers = false;
    std::size_t shownTotal = 0;
    bool isShowingResults = false;
    std::uint64_t searchGeneration = 0;
    std::uint64_t drawnGeneration = 0;
};

} // namespace xb
