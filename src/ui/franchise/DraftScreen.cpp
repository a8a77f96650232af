/*
 * Lists the draft class for scouting and, once the season's draft is open, steps through its
 * picks. OnNavigateTo loads the class and sets isDraftDay, which decides what the other handlers
 * allow. The pick loop goes from PlayDraft to GeneratePick for a computer club, then to
 * DraftPlayer, which calls PlayDraft again. On the user's turn the loop stops with isUsersTurn
 * set, until a click handler clears the flag and calls DraftPlayer. The list is refilled through
 * DisplayPlayersList, which queries on a worker and passes only the newest answer to ShowPlayers.
 */
#include "ui/franchise/DraftScreen.h"

#include "franchise/ChallengesEngine.h"
#include "franchise/CommonDraftEngine.h"
#include "franchise/IFranchiseEngines.h"
#include "model/DraftScouts.h"
#include "model/Logger.h"
#include "model/StringExtensions.h"
#include "model/Strings.h"
#include "sports/baseball/DraftClassManager.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "state/VornEngine.h"
#include "store/SlotChanges.h"
#include "store/WorkerPool.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/TeamVisuals.h"
#include "ui/framework/UiTasks.h"
#include "ui/franchise/DraftDetailsDialog.h"
#include "ui/franchise/DraftFilterSheet.h"
#include "ui/franchise/DraftProspectListModel.h"

namespace xb {
namespace {

// Gives null when there is no franchise engine, so callers test the result before they ask for the
// leader.
std::shared_ptr<DraftScouts> UsersDraftScouts() {
    const auto franchise = ControllerEngines::Get().franchise;
    return franchise ? franchise->GetDraftScouts() : nullptr;
}

// The banner of the user's turn stays this long, then fades.
constexpr int YOUR_TURN_BANNER_MS = 3000;

} // namespace

// An object that is not found leaves its member null, which is why later code tests the sheets,
// the popup and the details cell before using them.
DraftScreen::DraftScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(DraftHint, "DraftHint", WidgetKind::Text);
    BindWidget(DraftTitle, "DraftTitle", WidgetKind::Text);
    BindWidget(PlayersList, "PlayersList");
    BindWidget(DraftDayHint, "DraftDayHint");
    BindWidget(CoachDraftTurnLabel, "CoachDraftTurnLabel", WidgetKind::Text);
    BindWidget(EmptyListCard, "EmptyListCard");
    BindWidget(BottomBar, "BottomBar");
    BindWidget(LoadingScreen, "LoadingScreen");
    BindWidget(LoadingTitle, "LoadingTitle", WidgetKind::Text);
    BindWidget(LoadingImage, "LoadingImage", WidgetKind::Image);
    BindWidget(DraftYourTurnLayout, "DraftYourTurnLayout");
    BindWidget(AutoPickButtonMenu, "AutoPickButtonMenu");
    BindWidget(AutoScoutButtonMenu, "AutoScoutButtonMenu");
    BindWidget(FiltersButton, "FiltersButton");
    BindWidget(ScoutsButton, "ScoutsButton");
    BindWidget(ListPicksButton, "ListPicksButton");
    BindWidget(MenuButton, "MenuButton");
    BindWidget(DraftMenu, "DraftMenu");
    LoadingImageTween = FindObject("LoadingImageTween");
    LoadingImageSecondTween = FindObject("LoadingImageSecondTween");
    if (auto* cell = qobject_cast<QQuickItem*>(FindObject("DraftDetailsPlayerCell")))
        DraftDetailsPlayerCell = new DraftPlayerCell(cell, cell);
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("DraftDetailsDialog")))
        DetailsDialog = new DraftDetailsDialog(sheet, sheet);
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("DraftFilterSheet"))) {
        filterSheet = new DraftFilterSheet(sheet, sheet);
        filterSheet->OnFilterApplied = [this] { OnFilterApplied(); };
    }
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("ListPicksPopup")))
        ListPicksPopup = new GenericStringPickerPopup(popup, popup);
    listModel = new DraftProspectListModel(this);
    if (PlayersList) PlayersList->setProperty("model", QVariant::fromValue<QObject*>(listModel));
    // Gives the QML side access to this object, whose invokable BindRow fills the rows of the
    // list.
    if (root) root->setProperty("controller", QVariant::fromValue<QObject*>(this));
    ConnectClick("StartDraftButton", [this] { OnStartDraftDayClick(); });
    ConnectClick("DraftButton", [this] { OnDraftPlayerClick(); });
    ConnectClick("RevealButton", [this] { OnRevealPlayerClick(); });
    ConnectClick("AutoPickButtonMenu", [this] {
        // The menu closes before the action runs, so it does not stay open over whatever the
        // action shows.
        SetVisible(DraftMenu, false);
        OnAutoPickClick();
    });
    ConnectClick("AutoScoutButtonMenu", [this] {
        SetVisible(DraftMenu, false);
        OnAutoScoutClick();
    });
    ConnectClick("FiltersButton", [this] {
        if (filterSheet) filterSheet->Show();
    });
    ConnectClick("ListPicksButton", [this] { OnListPicksClick(); });
    ConnectClick("MenuButton", [this] { OnMenuClick(); });
    ConnectClick("ScoutsButton", [this] { NavigateToScreen("Scouting/DraftScouts"); });
    ConnectClick("BattersButton", [this] { OnBattersClick(); });
    ConnectClick("PitchersButton", [this] { OnPitchersClick(); });
    ConnectClick("CloseDetailsButton", [this] { CloseDetailsDialog(); });
    // The prospect is asked for at the moment of the click, so the label follows whichever one the
    // sheet shows by then.
    ConnectClick("UniversitySpecialtiesLabel", [this] {
        if (DetailsDialog) OnUniversityClick(DetailsDialog->SelectedPlayer());
    });
}

// Null when there is no season or it is of another kind; callers have to check.
std::shared_ptr<BaseballSeason> DraftScreen::Season() const {
    return std::dynamic_pointer_cast<BaseballSeason>(season);
}

// Holds plain pointers and owns none of the engines, so it is built afresh for each call that
// needs it and not stored.
BaseballLiveDraft::Engines DraftScreen::Engines() const {
    auto& hub = DataContainer::Instance();
    const auto engines = ControllerEngines::Get();
    return {hub.GetPostmanEngine().get(), hub.GetPersonaEngine().get(), hub.GetQuilloEngine().get(),
            engines.franchise.get(), engines.careers.get()};
}

// The setup runs only on forward entry. Coming back from a university or the scouts keeps the
// class, the running draft and the list as they were.
void DraftScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    const auto current = Season();
    if (fromBack || !current || !coachTeam) return;
    // If loading throws, isDraftDay is still false at this point, so the back button can leave the
    // screen.
    try {
        draftClass = BaseballLiveDraft::LoadOrMakeDraftClass(*current, Engines());
    } catch (const std::exception& e) {
        Logger::LogException(e);
        return;
    }
    // Must be set before the first OfferMenuEntry call, which reads it to decide whether the menu
    // button shows.
    isDraftDay = current->IsDraftOpen();
    if (Root()) Root()->setProperty("draftMode", isDraftDay);
    if (draftClass->GetRevealedPlayersCount() > REVEALED_FOR_ACHIEVEMENT) UnlockAchievement(8, true);
    const bool isMyPlayer = IsInMyPlayerMode();
    OfferMenuEntry(AutoPickButtonMenu, false);
    if (isDraftDay) {
        // The draft year counts from the origin year, with the first season as 1: an origin of
        // 2020 and a third season give 2020 + 3 - 1 = 2022. Without a profile the season counts as
        // the first, which gives the origin year itself.
        const int origin =
            current->SeasonConfig ? current->SeasonConfig->OriginYear : SeasonConfig{}.OriginYear;
        const int seasons = playerProfile ? playerProfile->SeasonsCount : 1;
        draft = std::make_unique<BaseballLiveDraft>(current, draftClass, coachTeam->Id, isMyPlayer,
                                                    origin + seasons - 1);
        // Until the start button is pressed only the draft day hint is shown; OnStartDraftDayClick
        // brings the list and its bar back.
        SetVisible(DraftHint, false);
        SetVisible(PlayersList, false);
        SetVisible(BottomBar, false);
        OfferMenuEntry(AutoScoutButtonMenu, false);
        SetVisible(DraftDayHint, true);
        // DraftOrder counts from 0, so a club at 0 reads as first and one at 4 as fifth. A
        // negative order means no place is known and leaves the label empty.
        SetText(CoachDraftTurnLabel, coachTeam->DraftOrder < 0
                                         ? std::string()
                                         : GetString("draft_hint_pick_number_formatter",
                                                     {Strings::getOrdinalFor(coachTeam->DraftOrder + 1)}));
        UpdateDraftTurnLabel();
    } else {
        SetVisible(DraftDayHint, false);
        SetText(DraftHint, GetString("draft_scouting_hint"));
        OfferMenuEntry(AutoScoutButtonMenu, !draftClass->HasUsedAutoScouting);
        DisplayPlayersList();
    }
    // Has to follow the branch above, which may just have offered auto scouting; in the
    // franchise-player career that offer is withdrawn along with the other scouting buttons.
    if (isMyPlayer && !isDraftDay) {
        OfferMenuEntry(AutoScoutButtonMenu, false);
        SetVisible(FiltersButton, false);
        SetVisible(ListPicksButton, false);
        SetVisible(ScoutsButton, false);
    }
}

// The flags remember both offers because each call changes one entry while the menu button depends
// on the two together. When neither is offered an open menu is closed too, as its button is gone.
void DraftScreen::OfferMenuEntry(QQuickItem* entry, bool isOffered) {
    SetVisible(entry, isOffered);
    if (entry == AutoPickButtonMenu) isAutoPickOffered = isOffered;
    if (entry == AutoScoutButtonMenu) isAutoScoutOffered = isOffered;
    // In the franchise-player career the clubs pick for the user's club as well.
    const bool isHeldForTheUser = !(isDraftDay && IsInMyPlayerMode());
    SetVisible(MenuButton, isHeldForTheUser && (isAutoPickOffered || isAutoScoutOffered));
    if (!isAutoPickOffered && !isAutoScoutOffered) SetVisible(DraftMenu, false);
}

void DraftScreen::OnMenuClick() {
    if (DraftMenu) SetVisible(DraftMenu, !DraftMenu->isVisible());
}

// Ignored for the whole of draft day, even before the start button is pressed, because isDraftDay
// is set on entry.
void DraftScreen::OnBackPressed() {
    if (!isDraftDay) Finish(true);
}

void DraftScreen::UpdateDraftTurnLabel() {
    const int round = draft ? draft->CurrentRound() : 1;
    SetText(DraftTitle, GetString("draft_round", {Strings::getOrdinalFor(round)}));
}

void DraftScreen::OnStartDraftDayClick() {
    // A second press would start a second pick loop on the same draft, so the flag lets only the
    // first one through.
    if (!draft || hasStartedPicking) return;
    hasStartedPicking = true;
    SetVisible(DraftDayHint, false);
    SetVisible(PlayersList, true);
    SetVisible(BottomBar, true);
    OfferMenuEntry(AutoPickButtonMenu, true);
    DisplayPlayersList();
    SetVisible(LoadingScreen, true);
    PlayDraft();
}

// One step of the loop: it either ends the draft, hands the turn to a computer club or stops for
// the user. It needs a draft, which its callers have made sure of.
void DraftScreen::PlayDraft() {
    const auto turn = draft->NextTurn();
    UpdateDraftTurnLabel();
    if (turn == BaseballLiveDraft::Turn::Finished) {
        FinishDraft();
        return;
    }
    if (turn == BaseballLiveDraft::Turn::Computer) {
        GeneratePick();
        return;
    }
    // Opens the turn for the details sheet and the auto pick. Both clear the flag before they
    // draft, so one turn yields one pick.
    isUsersTurn = true;
    SetVisible(LoadingScreen, false);
    if (DraftYourTurnLayout) {
        // An earlier fade may have left the banner transparent, so its opacity is restored before
        // it is shown.
        DraftYourTurnLayout->setOpacity(1);
        DraftYourTurnLayout->setVisible(true);
        UiTasks::Delay(this, YOUR_TURN_BANNER_MS, [this] { AnimationUtils::FadeOut(DraftYourTurnLayout); });
    }
    DisplayPlayersList();
}

void DraftScreen::GeneratePick() {
    const auto team = draft->PickingTeam();
    SetVisible(LoadingScreen, true);
    SetText(LoadingTitle, GetString("draft_loading_text", {team->getTeamCompleteName(false)}));
    if (LoadingImage)
        LoadingImage->setProperty("source", TeamVisuals::logoSource(QString::fromStdString(team->Logo),
                                                                    QString::fromStdString(team->Color)));
    if (!IsInMyPlayerMode())
        for (QObject* tween : {LoadingImageTween.data(), LoadingImageSecondTween.data()})
            if (tween) QMetaObject::invokeMethod(tween, "restart");
    // Chosen now, signed after the pause: the user watches each club's pick.
    const auto pick = draft->ChoosePick();
    // The delay sets the pace and also returns to the event loop between picks, so a long run of
    // computer picks does not nest ever deeper calls. Thirty such picks take about 30 x 350 =
    // 10,500 ms, or 30 x 48 = 1,440 ms in the franchise-player career.
    UiTasks::Delay(this, IsInMyPlayerMode() ? MY_PLAYER_PICK_MS : COMPUTER_PICK_MS,
                   [this, pick] { DraftPlayer(pick); });
}

// Common end of the computer's, the user's and the automatic pick. The loop goes on only after a
// successful pick: an exception is logged and PlayDraft is not called.
void DraftScreen::DraftPlayer(const std::shared_ptr<BaseballPlayer>& player) {
    try {
        draft->DraftPlayer(player);
    } catch (const std::exception& e) {
        Logger::LogException(e);
        return;
    }
    DisplayPlayersList();
    PlayDraft();
}

void DraftScreen::BindRow(QQuickItem* row, int index) {
    if (!row || !draftClass) return;
    const auto player = listModel->At(index);
    if (!player) return;
    // Only direct children are searched, so a row that is bound again reuses its own cell and
    // never picks up one nested deeper.
    auto* cell = row->findChild<DraftPlayerCell*>(QString(), Qt::FindDirectChildrenOnly);
    if (!cell) cell = new DraftPlayerCell(row, row);
    row->setObjectName(QStringLiteral("DraftPlayerCell_") + QString::number(index));
    cell->SetPlayer(this, player, draftClass->IsFavorite(*player), draftClass->IsRevealed(*player),
                    isDraftDay, draftClass->GetPlayerTitleId(player->Id),
                    draftClass->GetProspectScoutingReport(*player), false);
}

// In the franchise-player career neither this nor OnFavoriteClick reaches the details sheet. No
// prospect is ever selected there, so drafting and revealing by hand stay out of reach as well.
void DraftScreen::OnPlayerClick(const std::shared_ptr<BaseballPlayer>& player) {
    if (!player) return;
    if (IsInMyPlayerMode()) {
        ToastWithTranslation("my_player_draft_pick");
        return;
    }
    DisplayDraftDialog(player);
}

void DraftScreen::OnUniversityClick(const std::shared_ptr<BaseballPlayer>& player) {
    if (player)
        NavigateToScreen("Clubhouse/University", std::make_shared<UniversityArgs>(player->UniversityId));
}

// The order of the checks matters: a revealed prospect opens the details sheet even on draft day,
// while an unrevealed one can be marked only before it. Paths that leave the mark unchanged
// refresh the row before returning.
void DraftScreen::OnFavoriteClick(const std::shared_ptr<BaseballPlayer>& player) {
    if (!player || !draftClass) return;
    if (IsInMyPlayerMode()) {
        ToastWithTranslation("my_player_draft_pick");
        listModel->Refresh(*player);
        return;
    }
    if (draftClass->IsRevealed(*player)) {
        listModel->Refresh(*player);
        DisplayDraftDialog(player);
        return;
    }
    if (isDraftDay) {
        listModel->Refresh(*player);
        return;
    }
    if (draftClass->IsFavorite(*player)) {
        draftClass->RemoveFavoritePlayer(*player);
    } else {
        draftClass->AddFavoritePlayer(*player);
        ChallengesEngine::GetInstance().AccomplishStarterChallenge(ChallengesEngine::STARTER_DRAFT_FAVOURITE);
        // Counted after the mark was added, so 1 means it is the only one. The hint therefore
        // comes again if the user removes all marks and sets a new one.
        if (draftClass->GetFavoritesCount() == 1)
            Toast(GetString("draft_set_favorite_player", {player->Name}));
    }
    SaveClass();
    DisplayPlayersList();
}

void DraftScreen::DisplayDraftDialog(const std::shared_ptr<BaseballPlayer>& player) {
    selectedPlayer = player;
    FillDetails();
    if (DetailsDialog) DetailsDialog->Show();
}

// Reads everything from the class again, so it serves both the opening of the sheet and the update
// after a reveal.
void DraftScreen::FillDetails() {
    if (!selectedPlayer || !draftClass || !coachTeam) return;
    const bool isRevealed = draftClass->IsRevealed(*selectedPlayer);
    const auto report = draftClass->GetProspectScoutingReport(*selectedPlayer);
    const int title = draftClass->GetPlayerTitleId(selectedPlayer->Id);
    // BindRow passes the screen as the cell's listener; the cell inside the sheet gets none.
    if (DraftDetailsPlayerCell)
        DraftDetailsPlayerCell->SetPlayer(nullptr, selectedPlayer, false, isRevealed, true, title, report,
                                          false);
    if (!DetailsDialog) return;
    DetailsDialog->SetPlayer(*coachTeam, selectedPlayer, BaseballDraftClass::GetDraftRating(*selectedPlayer),
                             isRevealed, isDraftDay, report);
    // The sheet can be opened at other times too, but it offers drafting only while the loop waits
    // for the user.
    DetailsDialog->SetCanDraft(isUsersTurn);
}

void DraftScreen::CloseDetailsDialog() {
    if (DetailsDialog) DetailsDialog->Hide(true);
}

void DraftScreen::OnDraftPlayerClick() {
    if (!draft || !isUsersTurn || !selectedPlayer) return;
    // Filters chosen for this pick are not carried over to the user's next turn.
    if (filterSheet && filterSheet->Chips().HasFilters()) filterSheet->ClearFilters();
    isUsersTurn = false;
    CloseDetailsDialog();
    SetVisible(LoadingScreen, true);
    // The selection is emptied before the draft moves on, so the drafted prospect cannot be
    // drafted or revealed again from it.
    DraftPlayer(std::exchange(selectedPlayer, nullptr));
}

void DraftScreen::OnAutoPickClick() {
    if (!draft || !isUsersTurn) return;
    const auto scouts = UsersDraftScouts();
    // A full staff is required, not just a leader; it also guarantees the LeaderScout whose name
    // goes into the toast.
    if (!scouts || scouts->HasMissingScout()) {
        ToastWithTranslation("draft_auto_pick_error");
        return;
    }
    // The same chooser that GeneratePick uses for the computer clubs, here without their delay.
    const auto pick = draft->ChoosePick();
    if (pick)
        Toast(GetString("draft_auto_pick_success", {scouts->LeaderScout->GetCompleteName(), pick->Name}));
    isUsersTurn = false;
    DraftPlayer(pick);
}

// When the class refuses, nothing is saved and the screen stays open. On success the marks are
// saved before the screen closes.
void DraftScreen::OnAutoScoutClick() {
    if (isDraftDay || !draftClass) return;
    if (!draftClass->AutoScoutDraft()) {
        ToastWithTranslation("draft_auto_fav_error");
        return;
    }
    SaveClass();
    const auto scouts = UsersDraftScouts();
    Toast(
        GetString("draft_auto_fav_hint",
                  {scouts && scouts->LeaderScout ? scouts->LeaderScout->GetCompleteName() : std::string()}));
    Finish(true);
}

void DraftScreen::OnRevealPlayerClick() {
    if (!isDraftDay || !selectedPlayer || !coachTeam || !draftClass) return;
    // Having exactly the price is enough and leaves the club with zero points.
    if (coachTeam->TrainingPoints() < DraftClass::DRAFT_REVEAL_PRICE) return;
    coachTeam->AddTrainingPoints(-DraftClass::DRAFT_REVEAL_PRICE);
    if (auto analytics = DataContainer::Instance().AnalyticsSender)
        analytics->OnTrainingPointsSpent(DraftClass::DRAFT_REVEAL_PRICE, "draft_reveal");
    DraftClassManager::ForceRevealPlayer(*draftClass, coachTeam.get(), *selectedPlayer,
                                         DataContainer::Instance().GetPostmanEngine().get(),
                                         ControllerEngines::Get().franchise.get());
    // The class is stored with the season that paid for the reveal, so that
    // leaving mid-draft keeps what was bought.
    try {
        auto& hub = DataContainer::Instance();
        // Opened before both saves and committed after them. If either throws, Commit is not
        // reached; the error is logged, and the sheet below still shows the reveal held in memory.
        SlotChanges changes(*hub.DataSaver);
        hub.SaveDraftClass(draftClass);
        SaveSeason(false);
        changes.Commit();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    FillDetails();
    listModel->Refresh(*selectedPlayer);
    // The class already counts the new reveal here, so the tenth one unlocks the achievement. The
    // same test on entry covers a class that was loaded with ten or more.
    if (draftClass->GetRevealedPlayersCount() > REVEALED_FOR_ACHIEVEMENT) UnlockAchievement(8, true);
    DisplayPlayersList();
    SendEvent("EVENT_DRAFT_REVEAL");
}

void DraftScreen::OnListPicksClick() {
    const auto current = Season();
    if (!current || !coachTeam) return;
    // The order of -1 means no draft order has been set, so there is nothing to list yet.
    if (coachTeam->DraftOrder == -1) {
        ToastWithTranslation("draft_no_order_yet");
        return;
    }
    if (!ListPicksPopup) return;
    const auto teams = CommonDraftEngine::GetSortedTeamsForDraft(*current, current->ListTeams);
    // The lines keep the order of teams, so a chosen index leads straight back to its club: index
    // 0 is the line numbered 1.
    std::vector<std::string> lines;
    int pick = 1;
    for (const auto& team : teams)
        lines.push_back(StringExtensions::Format("{0}. {1}", pick++, team->getTeamCompleteName(false)));
    // Before the draft a picked line opens that club's roster.
    ListPicksPopup->Show(GetString("draft_title"), lines, -1).then(this, [this, teams](int chosen) {
        // A negative index means no line was chosen. The teams are captured by value because the
        // answer arrives after this method has returned.
        if (isDraftDay || chosen < 0 || static_cast<std::size_t>(chosen) >= teams.size()) return;
        auto args = std::make_shared<LineupArgs>();
        args->TeamId = teams[static_cast<std::size_t>(chosen)]->Id;
        NavigateToScreen("Lineup/Lineup", args);
    });
}

void DraftScreen::OnBattersClick() {
    // Set before the query is built, since the snapshot takes the kind to show from this flag.
    isShowingBatters = true;
    DisplayPlayersList();
}

void DraftScreen::OnPitchersClick() {
    isShowingBatters = false;
    DisplayPlayersList();
}

void DraftScreen::OnFilterApplied() {
    DisplayPlayersList();
}

// A failed save is logged and goes no further, so the screen carries on with the class in memory.
void DraftScreen::SaveClass() {
    try {
        DataContainer::Instance().SaveDraftClass(draftClass);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void DraftScreen::DisplayPlayersList() {
    if (!draftClass) return;
    // Each request gets a new number, and an answer is shown only if its number is still the
    // latest. When the user's turn follows a pick, DraftPlayer may start request 7 and PlayDraft
    // request 8 at once; the answer to 7 is then dropped, whichever arrives first.
    const std::uint64_t generation = ++listGeneration;
    auto query = std::make_shared<DraftProspectQuery>(
        DraftProspectQuery::Snapshot(*draftClass, filterSheet ? filterSheet->Chips() : DraftFilterChips{},
                                     isShowingBatters, false, generation));
    std::shared_future<std::vector<std::shared_ptr<BaseballPlayer>>> answer;
    try {
        // The task captures only the shared query, not the screen, so it can finish even if the
        // screen is gone by then.
        answer = VornEngine::TaskPool()->Submit([query] { return query->Run(); }).share();
    } catch (const std::exception& e) {
        Logger::LogException(e);
        // If the pool does not take the task, the query runs right here, so the list is still
        // filled, at the cost of blocking the caller.
        ShowPlayers(query->Run());
        return;
    }
    UiTasks::WhenReady<std::vector<std::shared_ptr<BaseballPlayer>>>(this, answer,
                                                                     [this, generation](const auto& done) {
                                                                         if (generation != listGeneration)
                                                                             return;
                                                                         try {
                                                                             // get() rethrows whatever the query threw on the
                                                                             // worker, so the failure is logged here and the old
                                                                             // list stays.
                                                                             ShowPlayers(done.get());
                                                                         } catch (const std::exception& e) {
                                                                             Logger::LogException(e);
                                                                         }
                                                                     });
}

void DraftScreen::ShowPlayers(const std::vector<std::shared_ptr<BaseballPlayer>>& players) {
    listModel->SetPlayers(players);
    // On draft day the empty card waits for the start of picking; before that the list itself is
    // hidden and the hint takes its place.
    SetVisible(EmptyListCard, players.empty() && (!isDraftDay || hasStartedPicking));
    if (BottomBar) BottomBar->setProperty("showingBatters", isShowingBatters);
}

void DraftScreen::FinishDraft() {
    // A draft that is already finished is left alone, so its end is not processed twice.
    if (!draft || draft->IsFinished()) return;
    SetVisible(LoadingScreen, false);
    try {
        // Signs the picks before the screen closes. A failure is logged and the closing steps
        // below still run, since the back button does not work on draft day.
        draft->Finish(Engines(), playerProfile.get());
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    UnlockAchievement(9, true);
    SendEvent("EVENT_DRAFT_END");
    if (!IsInMyPlayerMode()) Toast(GetString("draft_finish", {coachTeam ? coachTeam->Name : std::string()}));
    Finish(true);
}

} // namespace xb
