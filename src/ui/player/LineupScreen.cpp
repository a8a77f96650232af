/*
 * Shows the batters and pitchers of one team in two switchable lists and turns taps, drags and
 * badge clicks into navigation or lineup edits. OnNavigateTo settles the team and the mode flags
 * first, and the drawing code reads them. The Display methods that take a colour rebuild the row
 * models, from which fillRow draws one item at a time; those without a colour only switch the tab.
 * Moves and swaps go through LineupEditor, which may refuse them; an accepted one marks the
 * season, rebuilds the rows and saves.
 */
#include "ui/player/LineupScreen.h"

#include "franchise/ChallengesEngine.h"
#include "sports/baseball/BaseballGameConsts.h"
#include "sports/baseball/BaseballWorldCup.h"
#include "sports/baseball/LineupEditor.h"
#include "sports/baseball/LineupShareText.h"
#include "sports/baseball/PlayerUiHelper.h"
#include "sports/baseball/WorldCupEngine.h"
#include "state/DataContainer.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/OsTaskHelper.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/framework/UiTasks.h"
#include "ui/franchise/EditTeamSheet.h"
#include "ui/player/GameCornerMenu.h"
#include "ui/player/LineupCell.h"
#include "ui/player/LineupHeaderCell.h"

#include <QVariant>
#include <algorithm>

namespace xb {
namespace {

// fillRow marks a batter as part of the lineup when his row index is below this count.
constexpr std::size_t LINEUP = static_cast<std::size_t>(BaseballGameConsts::BATTING_LINEUP_COUNT);
// The model changes at once; the rows follow a moment later.
constexpr int REDRAW_AFTER_EDIT_MS = 32;
// Batter achievements of the roster, by position in the packaged list.
constexpr int ACHIEVEMENT_MVP = 15;
constexpr int ACHIEVEMENT_UNIQUE = 16;
constexpr int ACHIEVEMENT_ROOKIE = 11;
constexpr int ACHIEVEMENT_CLOSER = 23;

// Gives null for a layout without the popup, which is why the click handlers test their picker
// before showing it.
GenericStringPickerPopup* MakePicker(QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    return item ? new GenericStringPickerPopup(item, item) : nullptr;
}

// Compares addresses, not contents, so a copy of a player would not be found. An absent player
// gives -1, which is why the result is signed.
template <class T> long IndexOf(const std::vector<std::shared_ptr<T>>& list, const BaseballPlayer* player) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == player) return static_cast<long>(i);
    return -1;
}

} // namespace

LineupScreen::LineupScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(ToolbarImage, "ToolbarImage");
    BindWidget(ToolbarTitle, "ToolbarTitle", WidgetKind::Text);
    BindWidget(SquadSelector0, "SquadSelector0");
    BindWidget(SquadSelector1, "SquadSelector1");
    BindWidget(SquadLabel0, "SquadLabel0", WidgetKind::Text);
    BindWidget(SquadLabel1, "SquadLabel1", WidgetKind::Text);
    BindWidget(HeaderBattersItem, "HeaderBatters");
    BindWidget(HeaderPitchersItem, "HeaderPitchers");
    BindWidget(BattersScrollView, "BattersScrollView");
    BindWidget(PitchersScrollView, "PitchersScrollView");
    BindWidget(ShareButton, "ShareButton");
    BindWidget(FieldButton, "FieldButton");
    BindWidget(HelpButton, "HelpButton");
    BindWidget(TeamSummaryButton, "TeamSummaryButton");
    BindWidget(EditTeamButton, "EditTeamButton");
    BindWidget(FaFilterButton, "FaFilterButton");
    BindWidget(SearchFaButton, "SearchFaButton");
    BindWidget(AwardsButton, "AwardsButton");
    BindWidget(MenuButton, "MenuButton");
    BindWidget(FreeAgentsButton, "FreeAgentsButton");
    BindWidget(MinorTeamButton, "MinorTeamButton");
    // Filled after the binds above, because it copies the pointers as they stand at this moment.
    ListCoachTeamOnlyMenuButtons = {FreeAgentsButton, MinorTeamButton};
    if (auto* menu = qobject_cast<QQuickItem*>(FindObject("Menu"))) Menu = new GameCornerMenu(menu, menu);
    HeaderBatters = new LineupHeaderCell(HeaderBattersItem, this);
    HeaderPitchers = new LineupHeaderCell(HeaderPitchersItem, this);
    SwapPickerPopup = MakePicker(FindObject("SwapPickerPopup"));
    StatsDisplayPopup = MakePicker(FindObject("StatsDisplayPopup"));
    FreeAgentsFilterPopup = MakePicker(FindObject("FreeAgentsFilterPopup"));
    ConnectClick("SquadSelector0", [this] { DisplayBatters(); });
    ConnectClick("SquadSelector1", [this] { DisplayPitchers(); });
    ConnectClick("ShareButton", [this] { OnShareLineupClick(); });
    ConnectClick("FieldButton", [this] { OnFieldClick(); });
    ConnectClick("HelpButton", [this] { OnHelpClick(); });
    ConnectClick("TeamSummaryButton", [this] { OnTeamSummaryClick(); });
    ConnectClick("EditTeamButton", [this] { OnEditTeamClick(); });
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("EditTeamSheet")))
        editTeamSheet_ = new EditTeamSheet(sheet, sheet);
    ConnectClick("FaFilterButton", [this] { OnFilterFreeAgentsClick(); });
    ConnectClick("SearchFaButton", [this] { OnSearchFaClick(); });
    ConnectClick("AwardsButton", [this] { OnAwardsClick(); });
    ConnectClick("MenuButton", [this] { OnMenuClick(); });
    ConnectClick("FreeAgentsButton", [this] { OnFreeAgentsClick(); });
    ConnectClick("MinorTeamButton", [this] { OnMinorTeamClick(); });
    // Batter captions 0 to 2 choose the configured columns, caption 3 the
    // favourite; pitcher caption k its configuration element k.
    for (int caption = 0; caption < 4; ++caption) {
        // The column index passed on differs from the caption. Batter captions 0 to 2 pass
        // unchanged and 3 becomes -1; pitcher captions 0, 1 and 2 become -1, 0 and 1. In
        // ChooseStatsDisplay -1 therefore means the favourite for batters and the first configured
        // column for pitchers.
        const QString name = QStringLiteral("StatsHeaderButton") + QString::number(caption);
        if (HeaderBattersItem)
            ClickRelay::Connect(ObjectTreeUtils::FindDeepChild(HeaderBattersItem, name),
                                [this, caption] { ChooseStatsDisplay(caption == 3 ? -1 : caption, false); }, this);
        if (HeaderPitchersItem && caption < 3)
            ClickRelay::Connect(ObjectTreeUtils::FindDeepChild(HeaderPitchersItem, name),
                                [this, caption] { ChooseStatsDisplay(caption - 1, true); }, this);
    }
    // Set before the models below, so that rows created when a model arrives already find the
    // screen.
    for (QQuickItem* list : {BattersScrollView.data(), PitchersScrollView.data()})
        if (list) list->setProperty("screen", QVariant::fromValue(static_cast<QObject*>(this)));
    if (BattersScrollView) {
        // The list gets the address of a member, so later SetPlayers calls change the same model
        // and nothing has to be bound again.
        BattersScrollView->setProperty("model", QVariant::fromValue(static_cast<QObject*>(&battersModel)));
        // Only the batters' list reports reaching its end, because only its rows are ever cut
        // short.
        connect(BattersScrollView, SIGNAL(atYEndChanged()), this, SLOT(onBattersScroll()));
    }
    if (PitchersScrollView)
        PitchersScrollView->setProperty("model", QVariant::fromValue(static_cast<QObject*>(&pitchersModel)));
}

void LineupScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (!season) return;
    ChallengesEngine::GetInstance().AccomplishStarterChallenge(ChallengesEngine::STARTER_LINEUP_OPENED);
    // Team and mode flags are settled on a forward visit; coming back keeps them and goes to the
    // redraw at the end of the method.
    if (!fromBack) {
        const auto record = std::dynamic_pointer_cast<LineupArgs>(args);
        // The user's own team is the default. It stands when no LineupArgs came; a record that is
        // not for free agents replaces it.
        std::string teamId = DataContainer::Instance().getPlayerTeamId();
        if (record) {
            isInPickerMode = record->IsPlayerPicker;
            isWorldCup = record->IsWorldCup();
            continentToFilterId = record->ContinentToFilterId;
            universityToFilterId = record->UniversityToFieldId;
            if (record->IsFreeAgents) {
                isFreeAgents = true;
            } else {
                teamId = record->TeamId;
                // A picker counts as roster mode too, so its rows also show the contract or the
                // asking price.
                isRosterMode = record->IsRosterMode || record->IsPlayerPicker;
            }
        }
        if (isFreeAgents) {
            selectedTeam = std::dynamic_pointer_cast<BaseballTeam>(season->GetFreeAgentsTeamAsSportsTeam());
            SetText(ToolbarTitle, GetString(IsCollegeMode() ? "free_agents_college" : "free_agents"));
        } else if (isWorldCup) {
            const auto cup = WorldCupEngine::GetInstance().GetCurrentWorldCup<BaseballWorldCup>();
            selectedTeam = cup ? cup->GetBaseballTeamById(*record->WorldCupTeamId) : nullptr;
        } else {
            selectedTeam = std::dynamic_pointer_cast<BaseballTeam>(season->GetTeamById(teamId));
            SetText(ToolbarTitle, GetString("lineup"));
        }
        // Everything below relies on the team. The close is delayed so that Finish runs after this
        // navigation call has returned, not from inside it.
        if (!selectedTeam) {
            // Every caller names a club of the season; a stale record closes the list.
            UiTasks::Delay(this, 16, [this] { Finish(true); });
            return;
        }
        isPlayerTeam = coachTeam && selectedTeam->Id == coachTeam->Id;
        // Three conditions must hold together: the user's own team, no game in progress and no
        // my-player mode. The flag then gates drops, badge swaps, the search for achievements and
        // the notice about missing players.
        isEditable = isPlayerTeam && !HasGameInProgress() && !IsInMyPlayerMode();
        const QColor tint = IsDarkMode() ? QColor(Qt::white) : TeamColor();
        for (QQuickItem* selector : {SquadSelector0.data(), SquadSelector1.data()})
            if (selector) selector->setProperty("accent", tint);
        UpdateUi();
        UpdateSelectorsUi();
        // Comes after UpdateUi, when both lists are already filled, so this merely switches the
        // tab.
        if (record && record->NavigateToPitchers) DisplayPitchers();
        // The roster may have come short from elsewhere; the user learns what his club lacks.
        if (const std::string missing = LineupEditor::MissingMinimum(*selectedTeam); isEditable && !missing.empty())
            ToastWithTranslation(missing);
        return;
    }
    if (!selectedTeam) return;
    // On the way back the free agents' rows stay as they were and just the tab is refreshed. Any
    // other team is rebuilt, so changes made on the screen above show up.
    if (isFreeAgents) {
        UpdateSelectorsUi();
    } else {
        UpdateUi();
        UpdateSelectorsUi();
    }
}

QColor LineupScreen::TeamColor() const {
    return selectedTeam ? TeamUiUtils::GetTeamColor(selectedTeam->Color) : QColor();
}

void LineupScreen::UpdateUi() {
    if (!selectedTeam) return;
    const QColor color = TeamColor();
    if (ToolbarImage) ToolbarImage->setProperty("color", color);
    // Both lists are filled whatever tab is open, which lets a tab switch get by with changing
    // visibility.
    DisplayBatters(color);
    DisplayPitchers(color);
    UpdateMenuUi();
    // Tied to the editable roster, so looking through another club's players unlocks nothing here.
    if (isEditable) UnlockAchievements();
}

// The tab switch, which leaves the rows alone. The overload with a colour does the reverse: it
// rebuilds the rows and leaves the tab as it is.
void LineupScreen::DisplayBatters() {
    isSelectingBatters = true;
    UpdateSelectorsUi();
    ShowBattersList(true);
}

void LineupScreen::DisplayPitchers() {
    isSelectingBatters = false;
    UpdateSelectorsUi();
    ShowBattersList(false);
}

void LineupScreen::ShowBattersList(bool show) {
    SetVisible(BattersScrollView, show);
    SetVisible(HeaderBattersItem, show);
    SetVisible(PitchersScrollView, !show);
    SetVisible(HeaderPitchersItem, !show);
}

void LineupScreen::UpdateSelectorsUi() {
    // Derived from isSelectingBatters, so that flag has to be set before this call.
    selectedTabIndex = isSelectingBatters ? 0 : 1;
    const QColor selected = IsDarkMode() ? QColor(Qt::white) : TeamColor();
    const QColor regular = ColorUtils::Instance().GetTextColor(IsDarkMode());
    QQuickItem* selectors[] = {SquadSelector0, SquadSelector1};
    QQuickItem* labels[] = {SquadLabel0, SquadLabel1};
    for (int i = 0; i < 2; ++i) {
        if (selectors[i])
            if (auto* image = selectors[i]->findChild<QQuickItem*>(QStringLiteral("SquadSelectorImage") +
                                                                   QString::number(i)))
                image->setVisible(i == selectedTabIndex);
        if (labels[i]) labels[i]->setProperty("color", i == selectedTabIndex ? selected : regular);
    }
}

template <class T>
std::vector<std::shared_ptr<T>> LineupScreen::FilterPlayersFromContinentOrUniversity(
    const std::vector<std::shared_ptr<T>>& listPlayers) const {
    // With neither filter set the list passes through whole. When both are set the continent
    // decides and the university is not looked at.
    if (!continentToFilterId && !universityToFilterId) return listPlayers;
    std::vector<std::shared_ptr<T>> kept;
    for (const auto& player : listPlayers)
        if (continentToFilterId ? player->ContinentId == *continentToFilterId
                                : player->UniversityId == *universityToFilterId)
            kept.push_back(player);
    return kept;
}

// Rebuilds the batters' rows in three steps: preferred position, then continent or university,
// then the cut to the first rows. An empty list of positions keeps everyone. The cut comes last so
// that it counts only the rows that passed the filters.
void LineupScreen::DisplayBatters(const QColor& color) {
    rowColor = color;
    std::vector<std::shared_ptr<BaseballBatter>> batters;
    for (const auto& batter : selectedTeam->listBatters)
        if (listFilteredPositions.empty() ||
            std::find(listFilteredPositions.begin(), listFilteredPositions.end(), batter->preferedPosition) !=
                listFilteredPositions.end())
            batters.push_back(batter);
    batters = FilterPlayersFromContinentOrUniversity(batters);
    // The cut happens once: every later rebuild lists all rows.
    if (batters.size() > static_cast<std::size_t>(INFINITE_SCROLL_CELLS_COUNT) && !hasNotLoadedAllBatters) {
        // The test above asks whether the optional holds a value, not whether that value is false.
        // Empty means no cut so far, true that rows were held back, false that the end was
        // reached; both true and false rule out a second cut. If the limit were 20 and the team
        // had 50 batters, the first call would list 20 and the next one 50.
        hasNotLoadedAllBatters = true;
        batters.resize(INFINITE_SCROLL_CELLS_COUNT);
    }
    battersModel.SetPlayers({batters.begin(), batters.end()});
    // Rows and captions depend on the same profile, so refreshing the captions with each rebuild
    // keeps them in step with a newly chosen statistic.
    HeaderBatters->UpdateUiForBatters(playerProfile.get());
    if (BattersScrollView) BattersScrollView->setProperty("editable", isEditable);
}

// value_or(false) treats a list that was never cut like one fully loaded, so reaching the end
// matters only after a cut.
void LineupScreen::OnBattersScroll() {
    if (!BattersScrollView || !BattersScrollView->property("atYEnd").toBool() || !hasNotLoadedAllBatters.value_or(false))
        return;
    // Cleared before the rebuild, so an end report set off by the new rows returns early instead
    // of rebuilding again.
    hasNotLoadedAllBatters = false;
    DisplayBatters(TeamColor());
}

void LineupScreen::DisplayPitchers(const QColor& color) {
    rowColor = color;
    const auto starters = FilterPlayersFromContinentOrUniversity(selectedTeam->ListStarters());
    const auto relievers = FilterPlayersFromContinentOrUniversity(selectedTeam->ListRelievers());
    std::vector<std::shared_ptr<BaseballPlayer>> rows(starters.begin(), starters.end());
    rows.insert(rows.end(), relievers.begin(), relievers.end());
    // The starters fill the front and resize appends the other caption for the rest: 5 starters
    // and 7 relievers give 5 rotation captions followed by 7 bullpen ones. This matches the rows
    // only because the starters were put in first.
    std::vector<QString> sections(starters.size(), QString::fromStdString(GetString("lineup_rotation")));
    sections.resize(rows.size(), QString::fromStdString(GetString("lineup_bullpen")));
    pitchersModel.SetPlayers(std::move(rows), std::move(sections));
    if (PitchersScrollView) PitchersScrollView->setProperty("editable", isEditable);
    HeaderPitchers->UpdateUiForPitchers(playerProfile.get());
}

void LineupScreen::UpdateBatterCells() {
    DisplayBatters(TeamColor());
}

void LineupScreen::UpdatePitchersCells() {
    DisplayPitchers(TeamColor());
}

// Finds or makes the cell that belongs to an item. It is remembered on the item itself, so filling
// the item again for another player reuses it; a new cell per call would also connect the click
// handlers once more each time.
LineupCell* LineupScreen::CellOf(QQuickItem* item) {
    if (auto* cell = qobject_cast<LineupCell*>(item->property("lineupCell").value<QObject*>())) return cell;
    auto* cell = new LineupCell(item, item);
    item->setProperty("lineupCell", QVariant::fromValue(static_cast<QObject*>(cell)));
    // The player is read from the cell at the tap, so a reused item opens the one it shows then.
    ClickRelay::Connect(item, [this, cell] { SelectPlayer(cell->Player); }, cell);
    ClickRelay::Connect(
        cell->LevelImageButton,
        [this, cell] {
            // Only the own roster, while it may change, swaps from the badge.
            if (const auto batter = std::dynamic_pointer_cast<BaseballBatter>(cell->Player); batter && isEditable)
                OnSwapPlayerClick(batter);
        },
        cell);
    return cell;
}

void LineupScreen::fillRow(QQuickItem* item, int index, bool isPitchers) {
    if (!item) return;
    const auto player = (isPitchers ? pitchersModel : battersModel).Player(index);
    if (!player) return;
    // For batters the row index decides: LINEUP - 1 is still in, LINEUP is out. Among the pitchers
    // just row 0 can be marked, and then only if he is a true starter. Free agents are never
    // marked.
    bool isInLineup = false;
    if (!isFreeAgents) {
        const auto pitcher = std::dynamic_pointer_cast<BaseballPitcher>(player);
        isInLineup = isPitchers ? index == 0 && pitcher && pitcher->IsTrueStarter()
                                : static_cast<std::size_t>(index) < LINEUP;
    }
    // Without a profile the configuration is empty and the favourite is 0, the same fallback the
    // header cells use for the batters' captions.
    const auto config = isPitchers ? (playerProfile ? std::optional(playerProfile->GetPitcherStatsDisplayConfig())
                                                    : std::nullopt)
                                   : (playerProfile ? std::optional(playerProfile->GetPlayerStatsDisplayConfig())
                                                    : std::nullopt);
    CellOf(item)->SetPlayer(player, rowColor, isInLineup, isFreeAgents || isRosterMode, isFreeAgents,
                            playerProfile && !isPitchers ? playerProfile->FavoriteStatsDisplay : 0, config,
                            IsCollegeMode());
}

void LineupScreen::UpdateMenuUi() {
    // ownRoster and otherClub exclude each other, and both are false for free agents and World Cup
    // teams. In my-player mode even the user's own team counts as another club, so it gets the
    // edit and awards buttons instead of the share, field and menu ones.
    const bool isClub = !isFreeAgents && !isWorldCup;
    const bool ownRoster = isClub && isPlayerTeam && !IsInMyPlayerMode();
    const bool otherClub = isClub && !ownRoster;
    SetVisible(ShareButton, ownRoster);
    SetVisible(FieldButton, ownRoster);
    SetVisible(HelpButton, ownRoster);
    SetVisible(TeamSummaryButton, isClub);
    SetVisible(EditTeamButton, otherClub);
    SetVisible(AwardsButton, otherClub);
    SetVisible(FaFilterButton, isFreeAgents && !isWorldCup);
    SetVisible(SearchFaButton, isFreeAgents && !isWorldCup);
    SetVisible(MenuButton, ownRoster);
    // This list includes the minor team button, so the college test has to follow the loop or the
    // button would be shown again.
    for (const auto& entry : ListCoachTeamOnlyMenuButtons)
        SetVisible(entry, ownRoster);
    // A college team has no farm team.
    if (IsCollegeMode()) SetVisible(MinorTeamButton, false);
}

void LineupScreen::UnlockAchievements() {
    // MVP and unique players share one allowance: after the first of these unlocks that returns
    // true, further ones are skipped for the rest of this call. The rookie and closer achievements
    // are not held back by it. Batters are looked at first, so they take precedence over pitchers.
    bool hasUnlockedStar = false;
    const auto tryStar = [&](int index) {
        if (!hasUnlockedStar && UnlockAchievement(index, false)) hasUnlockedStar = true;
    };
    for (const auto& batter : selectedTeam->listBatters) {
        if (batter->HasTitle(BaseballBatter::BATTER_TITLE_MVP)) tryStar(ACHIEVEMENT_MVP);
        if (!batter->UniqueId.empty()) tryStar(ACHIEVEMENT_UNIQUE);
        if (batter->HasTitle(BaseballBatter::BATTER_TITLE_ROOKIE_YEAR)) UnlockAchievement(ACHIEVEMENT_ROOKIE, false);
    }
    for (const auto& pitcher : selectedTeam->listPitchers) {
        if (pitcher->HasTitle(BaseballPitcher::PITCHER_TITLE_MVP)) tryStar(ACHIEVEMENT_MVP);
        if (!pitcher->UniqueId.empty()) tryStar(ACHIEVEMENT_UNIQUE);
        if (pitcher->HasTitle(BaseballPitcher::PITCHER_TITLE_ROOKIE_YEAR)) UnlockAchievement(ACHIEVEMENT_ROOKIE, false);
        if (pitcher->HasTitle(BaseballPitcher::PITCHER_TITLE_CLOSER_YEAR)) UnlockAchievement(ACHIEVEMENT_CLOSER, false);
    }
    // One save after both loops covers all the unlocks made in them.
    SaveAchievements();
}

void LineupScreen::ChooseStatsDisplay(int columnIndex, bool isPitcher) {
    if (!StatsDisplayPopup || !playerProfile) return;
    int current = -1;
    if (isPitcher) {
        // A pitcher's columnIndex runs from -1 to 1, so adding one gives the configuration
        // elements 0 to 2. The first pitcher caption arrives as -1, reads element 0 here and is
        // stored by the default case below.
        current = playerProfile->GetPitcherStatsDisplayConfig()[static_cast<std::size_t>(columnIndex + 1)];
    } else if (columnIndex == -1) {
        current = playerProfile->FavoriteStatsDisplay;
    } else if (columnIndex < 3) {
        current = playerProfile->GetPlayerStatsDisplayConfig()[static_cast<std::size_t>(columnIndex)];
    }
    const auto items = GetStringArray(isPitcher ? "lineup_pitchers_stats_options" : "lineup_batters_stats_options");
    StatsDisplayPopup->Show(GetString("lineup_batters_stats_display"), items, current)
        .then(this, [this, columnIndex, isPitcher](int picked) {
            // A negative answer means nothing was picked. The profile is tested again because the
            // answer arrives later than the test at the top.
            if (picked < 0 || !playerProfile) return;
            PlayerProfile& profile = *playerProfile;
            // Pitchers end at 1, so case 2 needs no branch for them; -1 falls to the default for
            // both kinds.
            switch (columnIndex) {
            case 0: (isPitcher ? profile.PitcherSecondStatsDisplay : profile.FirstStatsDisplay) = picked; break;
            case 1: (isPitcher ? profile.PitcherThirdStatsDisplay : profile.SecondStatsDisplay) = picked; break;
            case 2: profile.ThirdStatsDisplay = picked; break;
            default: (isPitcher ? profile.PitcherFirstStatsDisplay : profile.FavoriteStatsDisplay) = picked; break;
            }
            SavePlayer();
            // The captions being tapped belong to the visible list, so rebuilding that one is
            // enough; its header is refreshed along with it.
            if (isSelectingBatters) {
                UpdateBatterCells();
            } else {
                UpdatePitchersCells();
            }
        });
}

void LineupScreen::OnFilterFreeAgentsClick() {
    if (!FreeAgentsFilterPopup) return;
    // The old filter is dropped when the picker opens and not when it answers. Entry 0, which
    // stands for all positions, and a negative answer therefore both end with no filter.
    listFilteredPositions.clear();
    std::vector<std::string> items{GetString("free_agents_filter_all")};
    for (const char* position : BaseballBatter::POSITIONS_LIST)
        items.emplace_back(position);
    // The callback keeps its own copy of items because the picked number indexes it. Entry 0 is
    // taken, so entry 1 is the first position of POSITIONS_LIST.
    FreeAgentsFilterPopup->Show(GetString("free_agents_filter"), items, -1).then(this, [this, items](int picked) {
        if (picked >= 1) listFilteredPositions.push_back(items[static_cast<std::size_t>(picked)]);
        // Rebuilds the rows from the filter just set; without this the picker's answer would have
        // no visible effect.
        UpdateUi();
    });
}

void LineupScreen::SelectPlayer(const std::shared_ptr<BaseballPlayer>& player) {
    if (!player || !selectedTeam) return;
    FxManager::Play(FxManager::CLICK);
    // The picker comes before the World Cup branch, so in picker mode a tap answers the screen
    // below whatever kind of team is listed, and no player card opens.
    if (isInPickerMode) {
        // A second tap before the screen is gone must not close the one below.
        if (hasAnsweredPicker || !ScreenManager) return;
        hasAnsweredPicker = true;
        ScreenManager->GoBack(true, std::make_shared<LineupResultArgs>(selectedTeam->Id, player->Id));
        return;
    }
    if (isWorldCup) {
        // The cup's teams are no clubs of the league: the card finds him in the cup.
        auto args = std::make_shared<PlayerDetailsArgs>(selectedTeam->Id, player->Id, false, false, false);
        args->IsWorldCup = true;
        NavigateToScreen("Lineup/PlayerDetailsScreen", args);
        return;
    }
    SeePlayerDetails(selectedTeam, player, isFreeAgents);
}

void LineupScreen::OnHelpClick() {
    if (Menu) Menu->Hide(true);
    ToastWithTranslation("lineup_help");
}

void LineupScreen::OnEditTeamClick() {
    if (!editTeamSheet_ || !selectedTeam) return;
    // The one sheet serves all openings, so the teams are handed over again before it is shown.
    editTeamSheet_->SetTeams(selectedTeam, coachTeam);
    editTeamSheet_->Show();
}

void LineupScreen::OnAwardsClick() {
    if (!selectedTeam) return;
    NavigateToScreen("Clubhouse/AwardsScreen", std::make_shared<AwardsArgs>(selectedTeam->Id));
}

void LineupScreen::OnMenuClick() {
    if (Menu) Menu->Show();
}

void LineupScreen::OnFreeAgentsClick() {
    // Closed together with its scrim before leaving, so the menu is not still open when the user
    // comes back to this screen.
    if (Menu) Menu->Hide(true);
    // Opens another screen of this same kind. No TeamId is needed, because OnNavigateTo does not
    // read it when IsFreeAgents is set.
    auto args = std::make_shared<LineupArgs>();
    args->IsFreeAgents = true;
    NavigateToScreen("Lineup/LineupScreen", args);
}

void LineupScreen::OnMinorTeamClick() {
    if (Menu) Menu->Hide(true);
    NavigateToScreen("Clubhouse/MinorTeamScreen");
}

void LineupScreen::OnSearchFaClick() {
    NavigateToScreen("Clubhouse/Search", std::make_shared<SearchArgs>(true));
}

void LineupScreen::OnTeamSummaryClick() {
    if (!selectedTeam) return;
    auto args = std::make_shared<LineupArgs>();
    args->TeamId = selectedTeam->Id;
    NavigateToScreen("Lineup/TeamSummary", args);
}

void LineupScreen::OnFieldClick() {
    NavigateToScreen("Lineup/FieldScreen");
}

void LineupScreen::OnItemDropped(int fromRow, int toRow, bool isPitchers) {
    if (!selectedTeam) return;
    // The whole edit is refused up front when the roster may not change, before any row is looked
    // up.
    if (!isEditable) {
        ToastWithTranslation(isPlayerTeam ? "lineup_refused_game_in_progress" : "lineup_refused_not_your_team");
        return;
    }
    const PlayerRowsModel& model = isPitchers ? pitchersModel : battersModel;
    // Row numbers are turned into players here and players into roster indexes further down, since
    // a filtered list numbers its rows differently. If a filter hides the first two batters, row 0
    // holds the one at index 2 of listBatters, and 2 is what MoveBatter has to get.
    const auto moved = model.Player(fromRow);
    const auto target = model.Player(toRow);
    LineupEditor::Result result;
    // A row without a player, such as a drop outside the list, becomes an ordinary refusal and
    // takes the same way out as a move the rules reject.
    if (!moved || !target) {
        result.RefusalKey = LineupEditor::REFUSED_MISSING_PLAYER;
    } else if (isPitchers) {
        // The rows may be filtered: the rules count the whole staff.
        const auto rows = LineupEditor::PitcherRows(*selectedTeam);
        result = LineupEditor::MovePitcher(*selectedTeam, static_cast<int>(IndexOf(rows, moved.get())),
                                           static_cast<int>(IndexOf(rows, target.get())));
    } else {
        result = LineupEditor::MoveBatter(*selectedTeam, static_cast<int>(IndexOf(selectedTeam->listBatters, moved.get())),
                                          static_cast<int>(IndexOf(selectedTeam->listBatters, target.get())));
    }
    // A refusal ends here with its reason shown, so the season is neither marked nor saved for it.
    if (!result.IsApplied) {
        ToastWithTranslation(result.RefusalKey);
        return;
    }
    AfterEdit(isPitchers);
}

void LineupScreen::AfterEdit(bool isPitchers) {
    // Marked now: the delayed save never runs once the screen has closed.
    if (season) season->Touch();
    // The delayed step rebuilds the edited list first and saves afterwards. Each edit schedules
    // its own step, and since the rows are read from the team at that time, two quick drops both
    // end on the latest order.
    UiTasks::Delay(this, REDRAW_AFTER_EDIT_MS, [this, isPitchers] {
        if (isPitchers) {
            UpdatePitchersCells();
        } else {
            UpdateBatterCells();
        }
        SaveSeason(false);
    });
}

void LineupScreen::OnSwapPlayerClick(const std::shared_ptr<BaseballBatter>& player) {
    if (!player || !selectedTeam || !SwapPickerPopup) return;
    const auto candidates = LineupEditor::SwapCandidates(*selectedTeam, *player);
    std::vector<std::string> items;
    for (const auto& batter : candidates)
        items.push_back(batter->Name + " (" +
                        PlayerUiHelper::GetLevelAndPositionLabel(*TranslationService::Instance(), *batter) + ")");
    // The callback keeps a copy of the candidates because the picked number refers to exactly this
    // list. Asking LineupEditor for them again at that point could give another order.
    SwapPickerPopup->Show(GetString("lineup_swap_title", player->Name), items, -1)
        .then(this, [this, player, candidates](int picked) {
            // Closing the picker without a choice gives a negative number; the upper bound
            // protects the index into candidates.
            if (picked < 0 || static_cast<std::size_t>(picked) >= candidates.size()) return;
            const auto result =
                LineupEditor::SwapBatters(*selectedTeam, player, candidates[static_cast<std::size_t>(picked)]);
            if (!result.IsApplied) {
                ToastWithTranslation(result.RefusalKey);
                return;
            }
            // The same order as in AfterEdit, mark, redraw and save, but with no delay in between.
            if (season) season->Touch();
            UpdateBatterCells();
            SaveSeason(false);
        });
}

void LineupScreen::OnShareLineupClick() {
    if (!selectedTeam) return;
    OsTaskHelper::ShareText(GetString("share_lineup"),
                            LineupShareText::Build(*selectedTeam, GetString("batters"), GetString("pitchers")));
    SendEvent("EVENT_SHARE_LINEUP");
    ToastWithTranslation("lineup_shared");
}

void LineupScreen::MakeTeamRival() {
    if (!coachTeam || !selectedTeam) return;
    // The season is marked as changed for the new rivalry, while no save is asked for here.
    if (season) season->Touch();
    coachTeam->createNewRival(selectedTeam->Id);
}

void LineupScreen::TakeControlOfTeam() {
    if (!playerProfile || !selectedTeam) return;
    // The controlled team is recorded by id in the profile, so the profile is saved as well as the
    // season. The season save passes true here, where the lineup edits pass false.
    playerProfile->TeamId = selectedTeam->Id;
    SavePlayer();
    SaveSeason(true);
}

} // namespace xb
