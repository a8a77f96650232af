/*
 * Turns the state of the filter, tag and sort controls into player queries and shows the answers.
 * Control changes meet in OnSearchClick, which first makes the sorts fit the chosen kind, then
 * raises searchGeneration and hands a Snapshot to the worker pool. The answer comes back to Draw,
 * which drops it if searchGeneration has moved on. A current answer always refreshes the total,
 * but it replaces the rows only when the caller asked for them, as OnToggleResultsClick does to
 * open the panel.
 */
#include "ui/search/SearchScreen.h"

#include "model/Logger.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/VornEngine.h"
#include "store/WorkerPool.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/UiTasks.h"
#include "ui/player/LineupCell.h"
#include "ui/player/LineupHeaderCell.h"

#include <QQmlComponent>
#include <algorithm>
#include <functional>

namespace xb {
namespace {

// Ties the object name of a toggle to the sort it stands for. The constructor copies the table
// into sortToggles in the same order, so the name sort has to stay first: OnSearchClick falls back
// on the front entry.
struct SortName {
    const char* name;
    SearchSort sort;
};

// In layout order: the shared sorts, the batters' statistics, the pitchers'.
constexpr SortName SORT_TOGGLES[] = {
    {"SortNameToggle", SearchSort::Name},        {"SortPositionToggle", SearchSort::Position},
    {"SortAgeToggle", SearchSort::Age},          {"SortSalaryToggle", SearchSort::Salary},
    {"SortDefenseToggle", SearchSort::Defense},  {"SortContractRemainingToggle", SearchSort::ContractRemaining},
    {"AvgToggle", SearchSort::Avg},              {"OpsToggle", SearchSort::Ops},
    {"RcToggle", SearchSort::Rc},                {"WobaToggle", SearchSort::Woba},
    {"WinsToggle", SearchSort::Wins},            {"SavesToggle", SearchSort::Saves},
    {"EraToggle", SearchSort::Era},              {"WhipToggle", SearchSort::Whip},
    {"FipToggle", SearchSort::Fip},
};

// A tap on one of these only starts a new search. Their state is not stored here but read from the
// items when Snapshot runs.
constexpr const char* FILTER_TOGGLES[] = {
    "BatterToggle",       "PitcherToggle",   "StarterToggle",      "RelieverToggle",
    "LevelAnyToggle",     "LevelAllStarToggle", "LevelEliteToggle", "LevelRegularToggle",
    "LevelRookieToggle",  "FreeAgentsToggle", "SortByCareerStatsToggle", "SortReverseToggle",
};

// Shown only on one kind: the position sort with the batters' statistics.
bool IsForBattersOnly(SearchSort sort) {
    return sort == SearchSort::Position || sort == SearchSort::Avg || sort == SearchSort::Ops ||
           sort == SearchSort::Rc || sort == SearchSort::Woba;
}

// A sort that neither this nor IsForBattersOnly claims, such as age or salary, is offered for both
// kinds.
bool IsForPitchersOnly(SearchSort sort) {
    return sort == SearchSort::Wins || sort == SearchSort::Saves || sort == SearchSort::Era ||
           sort == SearchSort::Whip || sort == SearchSort::Fip;
}

} // namespace

SearchScreen::SearchScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(FilterField, "FilterField", WidgetKind::Text);
    BindWidget(BatterToggle, "BatterToggle");
    BindWidget(PitcherToggle, "PitcherToggle");
    BindWidget(PitcherTypeTitle, "PitcherTypeTitle", WidgetKind::Text);
    BindWidget(PitcherTypeToggleGroup, "PitcherTypeToggleGroup");
    BindWidget(StarterToggle, "StarterToggle");
    BindWidget(RelieverToggle, "RelieverToggle");
    BindWidget(LevelAnyToggle, "LevelAnyToggle");
    BindWidget(LevelAllStarToggle, "LevelAllStarToggle");
    BindWidget(LevelEliteToggle, "LevelEliteToggle");
    BindWidget(LevelRegularToggle, "LevelRegularToggle");
    BindWidget(LevelRookieToggle, "LevelRookieToggle");
    BindWidget(FreeAgentsToggle, "FreeAgentsToggle");
    BindWidget(PositionFilterButton, "PositionFilterButton");
    BindWidget(BattersTags, "BattersTags");
    BindWidget(PitchersTags, "PitchersTags");
    BindWidget(SortToggleGroup, "SortToggleGroup");
    BindWidget(ListSortBattersToggles, "ListSortBattersToggles");
    BindWidget(ListSortPitchersToggles, "ListSortPitchersToggles");
    BindWidget(SortByCareerStatsToggle, "SortByCareerStatsToggle");
    BindWidget(SortReverseToggle, "SortReverseToggle");
    BindWidget(SortCurrentLabel, "SortCurrentLabel", WidgetKind::Text);
    BindWidget(ResultsLayout, "ResultsLayout");
    BindWidget(ResultsCountLabel, "ResultsCountLabel", WidgetKind::Text);
    BindWidget(Content, "Content");
    BindWidget(BattersHeader, "BattersHeader");
    BindWidget(PitchersHeader, "PitchersHeader");
    BindWidget(Scrim, "Scrim");
    if (root) BattersTagTemplate = root->property("tagTemplate").value<QQmlComponent*>();
    // An item that is not found still gets an entry, with a null toggle, so the order of the table
    // is kept. IsOn and SetOn both accept null.
    for (const SortName& entry : SORT_TOGGLES)
        sortToggles.push_back({qobject_cast<QQuickItem*>(FindObject(entry.name)), entry.sort});
    // One sort at a time, across the shared and the per-kind groups.
    for (const SortToggle& entry : sortToggles)
        ClickRelay::Connect(
            entry.toggle,
            [this, tapped = entry.toggle.data()] {
                // Each toggle is set rather than flipped, so tapping the active sort again leaves
                // it on. The captured pointer is only compared, never dereferenced.
                for (const SortToggle& other : sortToggles)
                    SetOn(other.toggle, other.toggle.data() == tapped);
                OnSearchClick(false);
            },
            this);
    for (const char* name : FILTER_TOGGLES)
        ConnectClick(name, [this] { OnSearchClick(false); });
    // The field is known here only as a QQuickItem, which has no textChanged signal of its own, so
    // the connection is made by name. This is why OnFilterEdited has to be a slot.
    if (FilterField) connect(FilterField, SIGNAL(textChanged()), this, SLOT(OnFilterEdited()));
    ConnectClick("PositionFilterButton", [this] { OnFilterByPositionClick(); });
    ConnectClick("SortByButton", [this] { OnPickSortByClick(); });
    ConnectClick("ResultsButton", [this] { OnToggleResultsClick(); });
    ConnectClick("Scrim", [this] { OnToggleResultsClick(); });
    // Owned by its own item, so that its widgets stay its own.
    auto* pickerRoot = qobject_cast<QQuickItem*>(FindObject("PositionFilterPopup"));
    positionFilterPopup = new GenericStringPickerPopup(pickerRoot, pickerRoot ? static_cast<QObject*>(pickerRoot) : this);
    auto* sortRoot = qobject_cast<QQuickItem*>(FindObject("SortByPopup"));
    sortByPopup = new GenericStringPickerPopup(sortRoot, sortRoot ? static_cast<QObject*>(sortRoot) : this);
    battersHeader = new LineupHeaderCell(BattersHeader, this);
    pitchersHeader = new LineupHeaderCell(PitchersHeader, this);
    // The list gets the rows' model and also the screen, whose fillRow can be called from QML. The
    // model is a member and is passed by address.
    if (Content) {
        Content->setProperty("screen", QVariant::fromValue(static_cast<QObject*>(this)));
        Content->setProperty("model", QVariant::fromValue(static_cast<QObject*>(&resultsModel)));
    }
}

void SearchScreen::OnFilterEdited() {
    OnSearchClick(false);
}

void SearchScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the filters, tags and results as they were left; the rest prepares a fresh
    // visit.
    if (fromBack) return;
    // Set before the first search below, so that its snapshot already sees the choice. Arguments
    // of another type leave the toggle alone.
    if (const auto search = std::dynamic_pointer_cast<SearchArgs>(args)) SetOn(FreeAgentsToggle, search->IsFreeAgents);
    battersHeader->UpdateUiForBatters(playerProfile.get());
    pitchersHeader->UpdateUiForPitchers(playerProfile.get());
    InitTagChips();
    OnSearchClick(false);
    if (IsCollegeMode() && FreeAgentsToggle)
        FreeAgentsToggle->setProperty("text", QString::fromStdString(GetString("free_agents_college")));
}

// A missing item, or one without a "checked" property, counts as off.
bool SearchScreen::IsOn(const QQuickItem* toggle) {
    return toggle && toggle->property("checked").toBool();
}

void SearchScreen::SetOn(QQuickItem* toggle, bool on) {
    if (toggle) toggle->setProperty("checked", on);
}

// The kind depends on the batter toggle alone: whenever it is off or missing, the screen works on
// pitchers.
bool SearchScreen::isBatters() const {
    return IsOn(BatterToggle);
}

// Builds the chips of both kinds anew. The tag lists are emptied along with the old chips, so the
// new, untouched chips and the lists agree. Each kind has its own list, so switching from batters
// to pitchers and back keeps the tags chosen for each.
void SearchScreen::InitTagChips() {
    for (const TagChip& chip : tagChips)
        if (chip.chip) chip.chip->deleteLater();
    tagChips.clear();
    listBatterTags.clear();
    listPitcherTags.clear();
    const std::pair<const char*, SearchTag> batterChips[] = {
        {"search_power_hitters", SearchTag::PowerHitters}, {"search_contact_hitters", SearchTag::ContactHitters},
        {"search_fast_players", SearchTag::FastPlayers},   {"search_defense_players", SearchTag::Defenders},
        {"search_rh_players", SearchTag::RightHanded},     {"search_lh_players", SearchTag::LeftHanded},
        {"search_young_talents", SearchTag::YoungTalents}, {"search_veterans", SearchTag::Veterans},
        {"search_low_contract", SearchTag::LowContract},
    };
    const std::pair<const char*, SearchTag> pitcherChips[] = {
        {"search_power_pitchers", SearchTag::PowerPitchers}, {"search_great_command", SearchTag::GreatCommand},
        {"search_closers", SearchTag::Closers},              {"search_rh_players", SearchTag::RightHanded},
        {"search_lh_players", SearchTag::LeftHanded},        {"search_young_talents", SearchTag::YoungTalents},
        {"search_veterans", SearchTag::Veterans},            {"search_low_contract", SearchTag::LowContract},
    };
    for (const auto& [key, tag] : batterChips)
        AddTagChip(key, tag, true);
    for (const auto& [key, tag] : pitcherChips)
        AddTagChip(key, tag, false);
}

// Some labels occur for both kinds, so the prefix keeps the object names apart:
// "BatterTag_search_veterans" and "PitcherTag_search_veterans".
void SearchScreen::AddTagChip(const std::string& labelKey, SearchTag tag, bool isForBatters) {
    QQuickItem* chip = InstantiateTemplate(BattersTagTemplate, isForBatters ? BattersTags : PitchersTags, true);
    if (!chip) return;
    chip->setObjectName(QString::fromStdString((isForBatters ? "BatterTag_" : "PitcherTag_") + labelKey));
    chip->setProperty("text", QString::fromStdString(GetString(labelKey)));
    chip->setProperty("exclusive", false);
    tagChips.push_back({chip, tag, isForBatters});
    // The handler captures a copy, because a reference into tagChips would dangle once the vector
    // grows and reallocates.
    const TagChip entry = tagChips.back();
    ClickRelay::Connect(
        chip,
        [this, entry] { AddOrRemovePredicate(entry.isForBatters ? listBatterTags : listPitcherTags, entry); },
        chip);
}

// A tag missing from the list is added, a present one removed: with Veterans already listed,
// tapping its chip erases it and isOn is false. isOn is worked out first because changing the list
// can invalidate the iterator.
void SearchScreen::AddOrRemovePredicate(std::vector<SearchTag>& list, const TagChip& chip) {
    const auto found = std::ranges::find(list, chip.tag);
    const bool isOn = found == list.end();
    if (isOn)
        list.push_back(chip.tag);
    else
        list.erase(found);
    // The chip shows the list, whatever its own tap did.
    SetOn(chip.chip, isOn);
    OnSearchClick(false);
}

// Copies what the controls say into plain values, so that the worker does not have to read Qt
// Quick items, which belong to the GUI thread. The season is the exception: it is shared, not
// copied.
PlayerSearchQuery SearchScreen::Snapshot() const {
    PlayerSearchQuery query;
    // A season of another type, or none, leaves this null.
    query.season = std::dynamic_pointer_cast<BaseballSeason>(season);
    query.isBatters = isBatters();
    query.isStarter = IsOn(StarterToggle);
    query.isFreeAgents = IsOn(FreeAgentsToggle);
    query.isCareer = IsOn(SortByCareerStatsToggle);
    query.isReversed = IsOn(SortReverseToggle);
    // The first level found on wins, from the highest down: Elite gives 2, Rookie 0. With none of
    // the four on, including when "any" is chosen, the level is not restricted.
    query.level = IsOn(LevelAllStarToggle)  ? 3
                  : IsOn(LevelEliteToggle)  ? 2
                  : IsOn(LevelRegularToggle) ? 1
                  : IsOn(LevelRookieToggle) ? 0
                                            : PlayerSearchQuery::ANY_LEVEL;
    if (FilterField) query.nameQuery = FilterField->property("text").toString().toLower().toStdString();
    // The chosen position is left out for pitchers but stays in filteredPosition, so it applies
    // again after switching back to batters.
    if (query.isBatters) query.position = filteredPosition;
    query.tags = query.isBatters ? listBatterTags : listPitcherTags;
    for (const SortToggle& entry : sortToggles)
        if (IsOn(entry.toggle)) {
            query.sort = entry.sort;
            break;
        }
    // Travels with the query so that Draw can tell which search an answer belongs to.
    query.generation = searchGeneration;
    return query;
}

// Brings the controls in line with the chosen kind, then starts a query. With displayResults false
// the answer updates only the count and the sort label, not the rows.
void SearchScreen::OnSearchClick(bool displayResults) {
    const bool batters = isBatters();
    SetVisible(ListSortBattersToggles, batters);
    SetVisible(ListSortPitchersToggles, !batters);
    // A sort of the other kind's statistic falls back on the name.
    bool hasSort = false;
    for (const SortToggle& entry : sortToggles) {
        const bool shown = batters ? !IsForPitchersOnly(entry.sort) : !IsForBattersOnly(entry.sort);
        // Hidden sorts are switched off before the check for an active one. With OPS on and the
        // kind changed to pitchers, OPS goes off, nothing is left on, and the name sort is
        // selected below.
        if (!shown) SetOn(entry.toggle, false);
        hasSort = hasSort || IsOn(entry.toggle);
    }
    if (!hasSort && !sortToggles.empty()) SetOn(sortToggles.front().toggle, true);
    SetVisible(BattersHeader, batters);
    SetVisible(BattersTags, batters);
    SetVisible(PositionFilterButton, batters);
    SetVisible(PitchersHeader, !batters);
    SetVisible(PitcherTypeTitle, !batters);
    SetVisible(PitcherTypeToggleGroup, !batters);
    SetVisible(PitchersTags, !batters);

    // Has to come before Snapshot, which copies the number into the query. From here on, answers
    // still under way are out of date.
    ++searchGeneration;
    const auto query = std::make_shared<PlayerSearchQuery>(Snapshot());
    // Asked for on the calling thread, before the query goes to the pool; the returned team is not
    // used here.
    if (query->season && query->isFreeAgents) query->season->GetFreeAgentsTeam();
    std::shared_future<SearchAnswer> answer;
    try {
        // The task shares ownership of the query, so the snapshot outlives this call until the
        // worker is done with it.
        answer = VornEngine::TaskPool()->Submit([query] { return query->Run(); }).share();
    } catch (const std::exception& e) {
        Logger::LogException(e);
        // If the pool refuses the task, the same query runs on the calling thread and is drawn at
        // once.
        Draw(query->Run(), displayResults);
        return;
    }
    UiTasks::WhenReady<SearchAnswer>(this, answer, [this, displayResults](const auto& done) {
        try {
            // get() rethrows what the query threw on the worker. It is logged, and the previous
            // count and rows stay on screen.
            Draw(done.get(), displayResults);
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    });
}

void SearchScreen::Draw(const SearchAnswer& answer, bool displayResults) {
    // An answer a newer query overtook never replaces that query's.
    if (answer.generation != searchGeneration) return;
    drawnGeneration = answer.generation;
    shownTotal = answer.total;
    // The total counts the matches and can be larger than the number of rows listed.
    SetText(ResultsCountLabel, GetString("search_results_count", {PlayerSearchQuery::CountText(answer.total)}));
    if (ResultsCountLabel) ResultsCountLabel->setProperty("hasResults", answer.total > 0);
    for (const SortToggle& entry : sortToggles)
        if (IsOn(entry.toggle)) {
            if (SortCurrentLabel && entry.toggle)
                SortCurrentLabel->setProperty("text", entry.toggle->property("text"));
            break;
        }
    if (!displayResults) return;
    // Fixed when the rows are replaced, and before the model can ask for them: fillRow picks its
    // columns from this flag, so the rows keep theirs if the kind toggle changes later.
    resultsArePitchers = !isBatters();
    resultsModel.SetPlayers(answer.shown);
    if (ResultsLayout) ResultsLayout->setProperty("expanded", true);
    isShowingResults = true;
    SetVisible(Scrim, true);
}

void SearchScreen::OnToggleResultsClick() {
    if (isShowingResults) {
        if (ResultsLayout) ResultsLayout->setProperty("expanded", false);
        isShowingResults = false;
        SetVisible(Scrim, false);
        return;
    }
    // Opening is completed by Draw: the panel expands and isShowingResults turns true only when
    // the answer arrives.
    OnSearchClick(true);
    SetVisible(Scrim, true);
}

// Opening the picker already clears the filter, and the search at the end shows that at once, so
// leaving without a choice means all positions.
void SearchScreen::OnFilterByPositionClick() {
    filteredPosition.reset();
    std::vector<std::string> positions{GetString("free_agents_filter_all")};
    for (const char* position : BaseballBatter::POSITIONS_LIST)
        positions.emplace_back(position);
    SetText(PositionFilterButton, positions.front());
    QPointer<SearchScreen> self(this);
    positionFilterPopup->Show(GetString("free_agents_filter"), positions, -1).then([self, positions](int index) {
        if (!self) return;
        // Entry 0 is the "all" text and leaves the filter empty. Since it shifts the list by one,
        // index 2 selects the second entry of POSITIONS_LIST.
        if (index >= 1 && static_cast<std::size_t>(index) < positions.size()) {
            self->filteredPosition = positions[static_cast<std::size_t>(index)];
            SetText(self->PositionFilterButton, positions[static_cast<std::size_t>(index)]);
        }
        self->OnSearchClick(false);
    });
    OnSearchClick(false);
}

// The order of the result matters, because OnPickSortByClick uses an index into it as the row of
// its popup.
std::vector<QQuickItem*> SearchScreen::ShownSortToggles() const {
    std::vector<QQuickItem*> shown;
    // Depth first, so the per-kind chips come after the shared ones, as laid out.
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            // A hidden item is skipped with everything below it, which drops the sorts of the
            // other kind.
            if (!child->isVisible()) continue;
            if (std::ranges::any_of(sortToggles, [child](const SortToggle& entry) { return entry.toggle == child; }))
                shown.push_back(child);
            else
                walk(child);
        }
    };
    if (SortToggleGroup) walk(SortToggleGroup);
    return shown;
}

// Ties popup rows to toggles by position alone: row i of the criteria texts has to name toggle i
// of the visible ones. A change in the layout order therefore needs the same change in both string
// arrays.
void SearchScreen::OnPickSortByClick() {
    const std::vector<QQuickItem*> shown = ShownSortToggles();
    const auto first = std::ranges::find_if(shown, [](QQuickItem* toggle) { return IsOn(toggle); });
    // The popup starts on the active sort, or gets -1 when no visible one is on.
    const int selected = first == shown.end() ? -1 : static_cast<int>(first - shown.begin());
    const auto criteria =
        GetStringArray(isBatters() ? "search_sort_by_criteria_batters" : "search_sort_by_criteria_pitchers");
    QPointer<SearchScreen> self(this);
    sortByPopup->Show(GetString("search_sort_by"), criteria, selected).then([self, shown](int index) {
        // The choice arrives later, when the screen may be gone; an index outside the captured
        // list changes nothing.
        if (!self || index < 0 || static_cast<std::size_t>(index) >= shown.size()) return;
        for (const SortToggle& entry : self->sortToggles)
            SetOn(entry.toggle, entry.toggle.data() == shown[static_cast<std::size_t>(index)]);
        self->OnSearchClick(false);
    });
}

// Returns the cell kept in the item's "lineupCell" property, creating it on first use. The click
// is therefore connected once per item, and it reads cell->Player at the time of the tap, so an
// item refilled with another player opens the one it shows now.
LineupCell* SearchScreen::CellOf(QQuickItem* item) {
    if (auto* cell = qobject_cast<LineupCell*>(item->property("lineupCell").value<QObject*>())) return cell;
    auto* cell = new LineupCell(item, item);
    item->setProperty("lineupCell", QVariant::fromValue(static_cast<QObject*>(cell)));
    ClickRelay::Connect(item, [this, cell] { SelectPlayer(cell->Player); }, cell);
    return cell;
}

// Fills one row item from the results model. The kind passed in is ignored in favour of
// resultsArePitchers, which was set together with the rows. A row without a player is left
// untouched.
void SearchScreen::fillRow(QQuickItem* item, int index, bool /*isPitchers*/) {
    if (!item) return;
    const auto player = resultsModel.Player(index);
    if (!player) return;
    // Stays empty without a profile, and the favourite statistic is then passed as 0.
    std::optional<RosterColumns::Config> config;
    if (playerProfile)
        config = resultsArePitchers ? playerProfile->GetPitcherStatsDisplayConfig()
                                    : playerProfile->GetPlayerStatsDisplayConfig();
    CellOf(item)->SetPlayer(player, ColorUtils::Instance().PrimaryColor, false, true, IsOn(FreeAgentsToggle),
                            playerProfile ? playerProfile->FavoriteStatsDisplay : 0, config, IsCollegeMode());
}

void SearchScreen::SelectPlayer(const std::shared_ptr<BaseballPlayer>& player) {
    const auto baseballSeason = std::dynamic_pointer_cast<BaseballSeason>(season);
    if (!player || !baseballSeason) return;
    const bool isFreeAgent = IsOn(FreeAgentsToggle);
    std::shared_ptr<SportsTeam> team = baseballSeason->GetPlayerTeamById(player->Id);
    // The free agents' team is used only if no team was found for the player; a team found by his
    // id is kept even with the free agents toggle on.
    if (!team && isFreeAgent) team = baseballSeason->GetFreeAgentsTeam();
    SeePlayerDetails(team, player, isFreeAgent);
}

} // namespace xb
