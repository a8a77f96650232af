#include "ui/franchise/DraftScreen.h"

#include "careers/ICareerEngines.h"
#include "franchise/IFranchiseEngines.h"
#include "model/DraftScouts.h"
#include "model/Logger.h"
#include "model/Strings.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/DraftClassManager.h"
#include "state/IAnalyticsSender.h"
#include "state/SlotChanges.h"
#include "state/VornEngine.h"
#include "state/WorkerPool.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TeamVisuals.h"
#include "ui/framework/UiTasks.h"

#include <QQmlComponent>

namespace xb {
namespace {

void SetText(QQuickItem* label, const std::string& text) {
    if (label) label->setProperty("text", QString::fromStdString(text));
}

void SetVisible(QQuickItem* item, bool visible) {
    if (item) item->setVisible(visible);
}

// The banner of the user's turn stays this long, then fades.
constexpr int YOUR_TURN_BANNER_MS = 3000;

} // namespace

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
    BindWidget(RatingLabel, "RatingLabel", WidgetKind::Text);
    BindWidget(DetailsPlayerName, "DetailsPlayerName", WidgetKind::Text);
    BindWidget(PlayerDescription, "PlayerDescription", WidgetKind::Text);
    BindWidget(PotentialLabel, "PotentialLabel", WidgetKind::Text);
    BindWidget(DraftButton, "DraftButton");
    BindWidget(RevealButton, "RevealButton");
    BindWidget(RevealButtonText, "RevealButtonText", WidgetKind::Text);
    if (root) DraftCellTemplate = root->property("draftCellTemplate").value<QQmlComponent*>();
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("DraftDetailsDialog")))
        DraftDetailsDialog = new GameBottomSheet(sheet, sheet);
    ConnectClick("StartDraftButton", [this] { OnStartDraftDayClick(); });
    ConnectClick("DraftButton", [this] { OnDraftPlayerClick(); });
    ConnectClick("RevealButton", [this] { OnRevealPlayerClick(); });
    ConnectClick("AutoPickButtonMenu", [this] { OnAutoPickClick(); });
    ConnectClick("BattersButton", [this] { OnBattersClick(); });
    ConnectClick("PitchersButton", [this] { OnPitchersClick(); });
    ConnectClick("CloseDetailsButton", [this] { CloseDetailsDialog(); });
}

std::shared_ptr<BaseballSeason> DraftScreen::Season() const {
    return std::dynamic_pointer_cast<BaseballSeason>(season);
}

BaseballLiveDraft::Engines DraftScreen::Engines() const {
    auto& hub = DataContainer::Instance();
    const auto engines = ControllerEngines::Get();
    return {hub.GetPostmanEngine().get(), hub.GetPersonaEngine().get(), hub.GetQuilloEngine().get(),
            engines.franchise.get(), engines.careers.get()};
}

void DraftScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    const auto current = Season();
    if (fromBack || !current || !coachTeam) return;
    try {
        draftClass = BaseballLiveDraft::LoadOrMakeDraftClass(*current, Engines());
    } catch (const std::exception& e) {
        Logger::LogException(e);
        return;
    }
    isDraftDay = current->IsDraftOpen();
    const bool isMyPlayer = IsInMyPlayerMode();
    SetVisible(AutoPickButtonMenu, false);
    if (isDraftDay) {
        const int origin =
            current->SeasonConfig ? current->SeasonConfig->OriginYear : SeasonConfig{}.OriginYear;
        const int seasons = playerProfile ? playerProfile->SeasonsCount : 1;
        draft = std::make_unique<BaseballLiveDraft>(current, draftClass, coachTeam->Id, isMyPlayer,
                                                    origin + seasons - 1);
        SetVisible(DraftHint, false);
        SetVisible(PlayersList, false);
        SetVisible(BottomBar, false);
        SetVisible(DraftDayHint, true);
        SetText(CoachDraftTurnLabel, coachTeam->DraftOrder < 0
                                         ? std::string()
                                         : GetString("draft_hint_pick_number_formatter",
                                                     {Strings::getOrdinalFor(coachTeam->DraftOrder + 1)}));
        UpdateDraftTurnLabel();
    } else {
        SetVisible(DraftDayHint, false);
        SetText(DraftHint, GetString("draft_scouting_hint"));
        DisplayPlayersList();
    }
}

void DraftScreen::OnBackPressed() {
    if (!isDraftDay) Finish(true);
}

void DraftScreen::UpdateDraftTurnLabel() {
    const int round = draft ? draft->CurrentRound() : 1;
    SetText(DraftTitle, GetString("draft_round", {Strings::getOrdinalFor(round)}));
}

void DraftScreen::OnStartDraftDayClick() {
    if (!draft || hasStartedPicking) return;
    hasStartedPicking = true;
    SetVisible(DraftDayHint, false);
    SetVisible(PlayersList, true);
    SetVisible(BottomBar, true);
    SetVisible(AutoPickButtonMenu, true);
    DisplayPlayersList();
    SetVisible(LoadingScreen, true);
    PlayDraft();
}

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
    isUsersTurn = true;
    SetVisible(LoadingScreen, false);
    if (DraftYourTurnLayout) {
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
    // Chosen now, signed after the pause: the user watches each club's pick.
    const auto pick = draft->ChoosePick();
    UiTasks::Delay(this, IsInMyPlayerMode() ? MY_PLAYER_PICK_MS : COMPUTER_PICK_MS,
                   [this, pick] { DraftPlayer(pick); });
}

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

void DraftScreen::OnPlayerClick(const std::shared_ptr<BaseballPlayer>& player) {
    if (!player) return;
    if (IsInMyPlayerMode()) {
        ToastWithTranslation("my_player_draft_pick");
        return;
    }
    selectedPlayer = player;
    FillDetails();
    if (DraftDetailsDialog) DraftDetailsDialog->Show();
}

void DraftScreen::FillDetails() {
    if (!selectedPlayer || !draftClass) return;
    const bool isRevealed = draftClass->IsRevealed(*selectedPlayer);
    const auto report = draftClass->GetProspectScoutingReport(*selectedPlayer);
    const int rating = report ? report->Rating : BaseballDraftClass::GetDraftRating(*selectedPlayer);
    SetText(DetailsPlayerName, selectedPlayer->Name);
    SetText(RatingLabel, isRevealed ? std::to_string(rating) : std::string("?"));
    SetText(PotentialLabel, isRevealed ? std::to_string(selectedPlayer->Potential()) : std::string());
    SetText(PlayerDescription, isRevealed && report && !report->ReportText.empty()
                                   ? report->ReportText
                                   : GetString("draft_not_scouted"));
    const bool canReveal = coachTeam && coachTeam->TrainingPoints() >= DraftClass::DRAFT_REVEAL_PRICE;
    SetVisible(RevealButton, isDraftDay && !isRevealed);
    if (RevealButton) RevealButton->setProperty("enabled", canReveal);
    SetText(RevealButtonText, GetString("draft_reveal", {DraftClass::DRAFT_REVEAL_PRICE}));
    SetVisible(DraftButton, isDraftDay);
    if (DraftButton) DraftButton->setProperty("enabled", isUsersTurn);
}

void DraftScreen::CloseDetailsDialog() {
    if (DraftDetailsDialog) DraftDetailsDialog->Hide(true);
}

void DraftScreen::OnDraftPlayerClick() {
    if (!draft || !isUsersTurn || !selectedPlayer) return;
    if (chips.HasFilters()) chips.ClearFilters();
    isUsersTurn = false;
    CloseDetailsDialog();
    SetVisible(LoadingScreen, true);
    DraftPlayer(std::exchange(selectedPlayer, nullptr));
}

void DraftScreen::OnAutoPickClick() {
    if (!draft || !isUsersTurn) return;
    const auto scouts =
        ControllerEngines::Get().franchise ? ControllerEngines::Get().franchise->GetDraftScouts() : nullptr;
    if (!scouts || scouts->HasMissingScout()) {
        ToastWithTranslation("draft_auto_pick_error");
        return;
    }
    const auto pick = draft->ChoosePick();
    if (pick)
        Toast(GetString("draft_auto_pick_success", {scouts->LeaderScout->GetCompleteName(), pick->Name}));
    isUsersTurn = false;
    DraftPlayer(pick);
}

void DraftScreen::OnRevealPlayerClick() {
    if (!isDraftDay || !selectedPlayer || !coachTeam || !draftClass) return;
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
        SlotChanges changes(*hub.DataSaver);
        hub.SaveDraftClass(draftClass);
        SaveSeason(false);
        changes.Commit();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    FillDetails();
    DisplayPlayersList();
    SendEvent("EVENT_DRAFT_REVEAL");
}

void DraftScreen::OnBattersClick() {
    isShowingBatters = true;
    DisplayPlayersList();
}

void DraftScreen::OnPitchersClick() {
    isShowingBatters = false;
    DisplayPlayersList();
}

void DraftScreen::DisplayPlayersList() {
    if (!draftClass) return;
    const std::uint64_t generation = ++listGeneration;
    auto query = std::make_shared<DraftProspectQuery>(
        DraftProspectQuery::Snapshot(*draftClass, chips, isShowingBatters, false, generation));
    std::shared_future<std::vector<std::shared_ptr<BaseballPlayer>>> answer;
    try {
        answer = VornEngine::TaskPool()->Submit([query] { return query->Run(); }).share();
    } catch (const std::exception& e) {
        Logger::LogException(e);
        ShowPlayers(query->Run());
        return;
    }
    UiTasks::WhenReady<std::vector<std::shared_ptr<BaseballPlayer>>>(this, answer,
                                                                     [this, generation](const auto& done) {
                                                                         if (generation != listGeneration)
                                                                             return;
                                                                         try {
                                                                             ShowPlayers(done.get());
                                                                         } catch (const std::exception& e) {
                                                                             Logger::LogException(e);
                                                                         }
                                                                     });
}

void DraftScreen::ShowPlayers(const std::vector<std::shared_ptr<BaseballPlayer>>& players) {
    if (PlayersList) {
        ObjectTreeUtils::DeleteChildItems(PlayersList);
        int index = 0;
        for (const auto& player : players) {
            QQuickItem* row = InstantiateTemplate(DraftCellTemplate, PlayersList, true);
            if (!row) continue;
            row->setObjectName(QStringLiteral("DraftPlayerCell_") + QString::number(index++));
            const bool isRevealed = draftClass->IsRevealed(*player);
            const auto report = draftClass->GetProspectScoutingReport(*player);
            row->setProperty("playerName",
                             QString::fromStdString(player->Name + " - " + player->GetPositionLetter()));
            row->setProperty("subtitle", QString::fromStdString(GetString("draft_player_subtitle_formatter",
                                                                          {std::string(), player->Age})));
            row->setProperty(
                "rating", isRevealed ? QString::number(report ? report->Rating
                                                              : BaseballDraftClass::GetDraftRating(*player))
                                     : QStringLiteral("?"));
            row->setProperty("isFavorite", draftClass->IsFavorite(*player));
            row->setProperty("isRevealed", isRevealed);
            ClickRelay::Connect(
                row, [this, player] { OnPlayerClick(player); }, row);
        }
    }
    SetVisible(EmptyListCard, players.empty());
    if (BottomBar) BottomBar->setProperty("showingBatters", isShowingBatters);
}

void DraftScreen::FinishDraft() {
    if (!draft || draft->IsFinished()) return;
    SetVisible(LoadingScreen, false);
    try {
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
