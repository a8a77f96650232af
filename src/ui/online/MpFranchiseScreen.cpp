/*
 * Shows one franchise and runs the request to leave it. OnNavigateTo copies the franchise named by
 * the arguments into `franchise`, which the other methods read, and takes the contest afresh on
 * each entry before UpdateUi draws. Leaving takes two steps: the menu button checks the points and
 * shows the dialog, and its confirm button sends the request. Success closes the page, while
 * failure leaves it open with a message.
 */
#include "ui/online/MpFranchiseScreen.h"

#include "online/MakerServer.h"
#include "online/MpRoadTrip.h"
#include "online/PellumService.h"
#include "online/VelkornApiHelper.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/OsTaskHelper.h"
#include "ui/framework/UiTasks.h"

namespace xb {

MpFranchiseScreen::MpFranchiseScreen(QQuickItem* root) : AbstractMpScreen(root) {
    BindWidget(FranchiseName, "FranchiseName", WidgetKind::Text);
    BindWidget(ContestWins, "ContestWins", WidgetKind::Text);
    BindWidget(Motto, "Motto", WidgetKind::Text);
    BindWidget(FranchiseLogo, "FranchiseLogo");
    BindWidget(CityOwned, "CityOwned", WidgetKind::Text);
    BindWidget(LeaveDialogLayout, "LeaveDialog");
    BindWidget(MenuButton, "MenuButton");
    BindWidget(DiscordButton, "DiscordButton");
    if (LeaveDialogLayout) LeaveDialog = new GameBottomSheet(LeaveDialogLayout, this);
    ConnectClick("MenuButton", [this] { OnLeaveFranchiseClick(); });
    ConnectClick("ValidateLeaveButton", [this] { OnValidateLeaveFranchise(); });
    ConnectClick("CancelLeaveButton", [this] {
        if (LeaveDialog) LeaveDialog->Hide(true);
    });
    ConnectClick("DiscordButton", [this] { OnDiscordClick(); });
}

void MpFranchiseScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    // A return from another screen keeps the franchise found on the first entry, so its arguments
    // are not read again.
    if (!fromBack) {
        const auto record = std::dynamic_pointer_cast<MpFranchiseArgs>(args);
        const MpFranchise* found =
            record ? PackagedAsset<MpFranchises>().GetFranchiseById(record->FranchiseId) : nullptr;
        // Arguments of another type and an unknown id both end here: the page closes without being
        // drawn.
        if (!found) {
            CloseSoon();
            return;
        }
        franchise = *found;
    }
    // Still empty if the first entry found nothing, and UpdateUi dereferences it without a check.
    if (!franchise) return;
    currentTournament = PellumService::GetTournamentInfo();
    UpdateUi();
}

// Puts the close off by CLOSE_DELAY_MS, so that OnNavigateTo returns before the screen is
// finished.
void MpFranchiseScreen::CloseSoon() {
    UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
}

void MpFranchiseScreen::UpdateUi() {
    SetVisible(MenuButton, currentMpFranchise && currentMpFranchise->Id == franchise->Id);
    SetVisible(DiscordButton, !MakerServer::CommunityChatUrl().empty());
    SetText(FranchiseName, franchise->Name);
    // The layout binds the name and the emblem to it, so a theme switch keeps the colour.
    if (Root()) Root()->setProperty("franchiseColor", ColorUtils::ParseColor(franchise->Color));
    SetText(Motto, franchise->Description);
    if (FranchiseLogo) FranchiseLogo->setProperty("logo", QString::fromStdString(franchise->AltLogo));
    // Without a contest the line is hidden; with one that has no entry for this franchise it shows
    // 0.
    SetVisible(ContestWins, currentTournament != nullptr);
    if (currentTournament)
        SetText(ContestWins, GetString("mp_tournament_franchise_contest_wins", {GetFranchiseContestWins()}));
    std::string towns;
    if (const auto roadTrip = PellumService::GetRoadTripInfo())
        towns = roadTrip->GetOwnedCitiesByFranchise(*franchise);
    SetText(CityOwned, towns.empty() ? GetString("mp_franchise_cities_owned_none") : towns);
}

// The franchise id serves as the position in franchisePoints. In a list of 8, id 7 reads the last
// entry and id 8 gives 0. The negative test has to come before the cast, which would turn -1 into
// a huge index.
int MpFranchiseScreen::GetFranchiseContestWins() const {
    if (!currentTournament || !franchise || franchise->Id < 0) return 0;
    const auto& entries = currentTournament->franchisePoints;
    const auto index = static_cast<std::size_t>(franchise->Id);
    return index < entries.size() ? entries[index].wins : 0;
}

void MpFranchiseScreen::OnLeaveFranchiseClick() {
    if (!currentMpProfile) return;
    // The limit itself still passes: 25 points open the dialog, 26 bring the message.
    if (currentMpProfile->tournamentPoints > MAX_POINTS_TO_LEAVE_FRANCHISE) {
        ToastWithTranslation("mp_franchise_leave_too_much_points");
        return;
    }
    if (LeaveDialogLayout && franchise)
        LeaveDialogLayout->setProperty(
            "title", QString::fromStdString(GetString("mp_franchise_leave_title", franchise->Name)));
    if (LeaveDialog) LeaveDialog->Show();
}

void MpFranchiseScreen::OnValidateLeaveFranchise() {
    // A second tap while a request is running is dropped, so the leave is not sent twice.
    if (IsLoading()) return;
    if (LeaveDialog) LeaveDialog->Hide(true);
    StartLoading(GetString("mp_franchise_leave_loading"));
    RequestThenReloadAccount(
        [](VelkornApiHelper::Then<MpApiResponse> then) {
            VelkornApiHelper::LeaveFranchise(GetSessionId().value_or(""), std::move(then));
        },
        [this] {
            HideLoading();
            Finish(true);
        },
        [this] { OnLeaveFailed(); });
}

// Taking the loading down also matters for a retry, as OnValidateLeaveFranchise does nothing while
// IsLoading holds.
void MpFranchiseScreen::OnLeaveFailed() {
    ToastWithTranslation("tournament_load_error");
    HideLoading();
}

void MpFranchiseScreen::OnDiscordClick() {
    const std::string link = MakerServer::CommunityChatUrl();
    if (!link.empty()) OsTaskHelper::OpenLink(link);
}

} // namespace xb
