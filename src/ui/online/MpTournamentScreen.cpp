/*
 * Shows the franchises' standings, sends tournament games to the server and presents the points
 * they earn. The tournament comes from the PellumService cache or from LoadTournamentInfo, which
 * stores the reply in currentTournament, writes it to the cache and refreshes the screen.
 * FillModeUi then draws the standings from that state. After a game, BeforeScoreScreen fills the
 * result popup and AfterResult reloads both tournament and account. Server replies reach the
 * screen through a QPointer, because it may be gone by then.
 */
#include "ui/online/MpTournamentScreen.h"

#include "franchise/ChallengesEngine.h"
#include "model/Strings.h"
#include "online/PellumService.h"
#include "online/PlayfabService.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ContainerExtensions.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/online/FranchiseCell.h"

#include <QQmlComponent>

namespace xb {
MpTournamentScreen::MpTournamentScreen(QQuickItem* root) : MpModeScreen(root) {
    BindWidget(FranchiseContainer, "FranchiseContainer");
    BindWidget(HistoryButton, "HistoryButton");
    BindWidget(EventEndTitle, "EventEndTitle", WidgetKind::Text);
    BindWidget(EventEndMessage, "EventEndMessage", WidgetKind::Text);
    BindWidget(ResultFranchiseName, "ResultFranchiseName", WidgetKind::Text);
    BindWidget(ResultPoints, "ResultPoints", WidgetKind::Text);
    // The component for the franchise rows is a property of the container itself, so it can be
    // read only once the container has been bound above.
    if (FranchiseContainer)
        FranchiseCellTemplate = FranchiseContainer->property("cellTemplate").value<QQmlComponent*>();
    if (auto* cell = qobject_cast<QQuickItem*>(FindObject("OwnFranchiseCell")))
        OwnFranchiseCell = new FranchiseCell(cell, cell);
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("EventEndPopup")))
        EventEndPopup = new GamePopup(popup, popup);
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("ResultPopup")))
        ResultPopup = new GamePopup(popup, popup);
    if (OwnFranchiseCell)
        ClickRelay::Connect(
            OwnFranchiseCell->Button, [this] { OnFranchiseClick(); }, this);
    ConnectClick("HistoryButton", [this] { OnHistoryClick(); });
    ConnectClick("RewardsButton", [this] { OnRewardsHelpClick(); });
    ConnectClick("CloseEventEndButton", [this] {
        if (EventEndPopup) EventEndPopup->Hide();
    });
    ConnectClick("CloseResultButton", [this] {
        if (ResultPopup) ResultPopup->Hide();
    });
}

bool MpTournamentScreen::CanOpen() {
    if (currentMpFranchise) return true;
    ToastWithTranslation("mp_franchise_required");
    return false;
}

void MpTournamentScreen::TakeCachedState() {
    currentTournament = PellumService::GetTournamentInfo();
}

std::optional<int> MpTournamentScreen::FirstModifier() const {
    return currentTournament ? FirstModifierOf(currentTournament->modifiers) : std::nullopt;
}

void MpTournamentScreen::LoadTournamentInfo() {
    const QPointer<MpTournamentScreen> self(this);
    const bool started = StartRequest([&] {
        VelkornApiHelper::GetTournamentInfo(
            GetSessionId().value_or(""), [self](const VelkornApiHelper::Task<MpTournament>& task) {
                if (!self) return;
                std::shared_ptr<MpTournament> tournament;
                try {
                    if (auto reply = task.get())
                        tournament = std::make_shared<MpTournament>(std::move(*reply));
                } catch (const std::exception& e) {
                    Logger::LogException(e);
                }
                // An exception and an empty reply both end here. The tournament held so far is
                // left in place, so a failed reload does not wipe standings that are already
                // shown.
                if (!tournament) {
                    self->ToastWithTranslation("tournament_load_error");
                    return;
                }
                self->currentTournament = tournament;
                PellumService::SaveTournamentInfo(tournament);
                self->UpdateUi();
            });
    });
    // The reply handler above does not run when no request was started, so this case needs its own
    // message.
    if (!started) ToastWithTranslation("tournament_load_error");
}

// The side is ignored: the request carries nothing but the session id.
void MpTournamentScreen::SendPlayRequest(int) {
    VelkornApiHelper::PlayTournamentGame(GetSessionId().value_or(""), PlayReply<MpGameScore>());
}

void MpTournamentScreen::BeforeScoreScreen(const MpGameScore& score) {
    // An empty name is written when there is no franchise, so that the text of an earlier result
    // does not stay in the popup.
    SetText(ResultFranchiseName, currentMpFranchise ? currentMpFranchise->Name : std::string());
    SetText(ResultPoints, std::to_string(score.EarnedPoints));
    if (ResultPopup) ResultPopup->Show();
}

// The two reloads run independently, and `done` waits for the account alone, so the new standings
// may arrive after it has run. The flag telling whether the account loaded is ignored on purpose
// of the flow: `done` runs after a failed load too, but not once the screen is gone.
void MpTournamentScreen::AfterResult(std::function<void()> done) {
    LoadTournamentInfo();
    const QPointer<MpTournamentScreen> self(this);
    LoadUserInfo([self, done](bool) {
        if (!self) return;
        self->UpdateUi();
        done();
    });
}

void MpTournamentScreen::SendPlayEvents(const MpGameScore& score) {
    SendAnalyticsEvent("EVENT_TOURNAMENT_PLAY");
    if (score.IsPlayerWin()) SendEvent("EVENT_TOURNAMENT_PLAY_WIN");
    // Challenge progress grows by 1 for a lost game as well; the outcome matters only to the win
    // event above.
    ChallengesEngine::GetInstance().AddProgressToChallengesOfType(
        ChallengesEngine::ChallengeType::PLAY_CONTEST_GAMES, 1, true, std::nullopt);
}

void MpTournamentScreen::FillModeUi() {
    // A last position of -1 hides the button and one of 3 shows it, provided that both the
    // tournament and the account are there.
    SetVisible(HistoryButton,
               currentTournament && currentMpProfile && currentMpProfile->tournamentLastPosition >= 0);
    UpdateStandings();
}

void MpTournamentScreen::UpdateStandings() {
    if (standingsHidden_) return;
    if (!currentTournament) {
        SetVisible(FranchiseContainer, false);
        if (OwnFranchiseCell) SetVisible(OwnFranchiseCell->Root(), false);
        standingsHidden_ = true;
        return;
    }
    // The user's franchise is drawn in a cell of its own, with its rank looked up in the current
    // tournament by franchise id.
    if (OwnFranchiseCell && currentMpFranchise) {
        OwnFranchiseCell->SetFranchise(*currentMpFranchise, true,
                                       currentTournament->GetFranchiseRanking(currentMpFranchise->Id));
        SetVisible(OwnFranchiseCell->Root(), true);
    }
    SetVisible(FranchiseContainer, true);
    DisplayFranchises();
}

void MpTournamentScreen::DisplayFranchises() {
    if (!FranchiseContainer || !currentTournament) return;
    // The listed cells are children of the items destroyed here. The vector holds plain pointers
    // to them, so it has to be cleared in the same step, or ListedCells would hand out dead cells.
    ContainerExtensions::DestroyAllChildren(FranchiseContainer);
    listedCells_.clear();
    for (const MpFranchise& franchise : PackagedAsset<MpFranchises>().ListFranchises) {
        // The user's franchise already has its own cell and would otherwise appear twice.
        if (currentMpFranchise && franchise.Id == currentMpFranchise->Id) continue;
        QQuickItem* item = InstantiateTemplate(FranchiseCellTemplate, FranchiseContainer, true);
        if (!item) continue;
        // The item is both the cell's root and its parent, so nobody has to delete the cell: it
        // goes with the item at the next redraw.
        auto* cell = new FranchiseCell(item, item);
        cell->SetFranchise(franchise, true, currentTournament->GetFranchiseRanking(franchise.Id));
        listedCells_.push_back(cell);
        // The franchise is captured by value, so the click does not depend on the loop variable.
        // The cell serves as the context object because it is shorter-lived than the screen.
        ClickRelay::Connect(
            cell->Button, [this, franchise] { OnFranchiseClick(franchise); }, cell);
    }
}

void MpTournamentScreen::OnFranchiseClick() {
    if (currentMpFranchise) OnFranchiseClick(*currentMpFranchise);
}

void MpTournamentScreen::OnFranchiseClick(const MpFranchise& franchise) {
    // This runs from a click handler, and an exception must not travel on into Qt's event
    // handling. A failed navigation is logged and the user stays on this screen.
    try {
        NavigateToScreen("MP/MpFranchise", std::make_shared<MpFranchiseArgs>(franchise.Id));
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void MpTournamentScreen::OnHistoryClick() {
    if (!currentMpProfile) return;
    ShowEventEndPopup(GetString("tournament_title"),
                      GetString("tournament_notification_text",
                                {Strings::getOrdinalFor(currentMpProfile->tournamentLastPosition)}),
                      "tournament");
}

void MpTournamentScreen::ShowEventEndPopup(const std::string& title, const std::string& message,
                                           const std::string& notificationId) {
    SetText(EventEndTitle, title);
    SetText(EventEndMessage, message);
    if (EventEndPopup) EventEndPopup->Show();
    // The popup is already open at this point, so a missing session or a failed request costs only
    // the notice to the server, not the message to the user.
    StartRequest([&] {
        VelkornApiHelper::OnUserNotified(GetSessionId().value_or(""), notificationId,
                                         VelkornApiHelper::LogFailure<MpApiResponse>);
    });
    // Set at once, without waiting for the server's answer to the notice.
    if (currentMpProfile) currentMpProfile->TournamentHasNotified = true;
}

void MpTournamentScreen::OnRewardsHelpClick() {
    const auto rewards = PlayfabService::GetInstance().GetTitleDataValue("mp_contest_rewards");
    // Missing and empty reward texts are treated alike: no toast appears.
    if (rewards && !rewards->empty()) Toast(*rewards);
}

} // namespace xb
