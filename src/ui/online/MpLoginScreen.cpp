/*
 * Creates the online account and uploads the team as a chain of asynchronous steps. OnJoinClick
 * writes the team as JSON, LogIn obtains the account, SaveTeam uploads the team for it, and
 * OnJoined opens the dashboard. A failure up to the login ends in OnLoginError, which frees the
 * button for a new attempt, whereas a failed team upload still goes on to OnJoined. The isJoining_
 * flag spans the chain and keeps a second one from starting beside it.
 */
#include "ui/online/MpLoginScreen.h"

#include "franchise/AchievementsEngine.h"
#include "model/JsonConverter.h"
#include "model/Logger.h"
#include "online/PellumService.h"
#include "online/PlayfabService.h"
#include "online/VelkornApiHelper.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/UiTasks.h"

namespace xb {

MpLoginScreen::MpLoginScreen(QQuickItem* root) : AbstractMpScreen(root) {
    BindWidget(JoinButton, "JoinButton");
    BindWidget(JoinButtonCanvas, "JoinButtonCanvas");
    ConnectClick("JoinButton", [this] { OnJoinClick(); });
}

void MpLoginScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    // Coming back to this screen does not start a join by itself; the button is there for that.
    if (fromBack) return;
    if (PellumService::HasAccount()) {
        // After this load has finished: the stack is still placing this screen.
        UiTasks::Delay(this, 1, [this] { OpenDashboard(); });
        return;
    }
    OnJoinClick();
}

void MpLoginScreen::OnJoinClick() {
    // Needed besides disabling the button, since OnNavigateTo also calls this method directly and
    // the button may not be bound.
    if (isJoining_) return;
    isJoining_ = true;
    if (JoinButton) JoinButton->setProperty("enabled", false);
    AnimationUtils::FadeOut(JoinButtonCanvas);
    StartLoading(GetString("mp_account_creation_loading"));
    WriteCoachTeamJson([this](std::optional<std::string> json) {
        try {
            // Thrown into the catch below, so missing JSON and an exception out of LogIn share one
            // way back to the button.
            if (!json) throw std::runtime_error("The team could not be written");
            LogIn(*json);
        } catch (const std::exception& e) {
            Logger::LogException(e);
            OnLoginError();
        }
    });
}

// The team's JSON is only carried along here: the upload waits until the login has returned an
// account.
void MpLoginScreen::LogIn(const std::string& teamJson) {
    const QPointer<MpLoginScreen> self(this);
    auto& backend = PlayfabService::GetInstance();
    VelkornApiHelper::Login(GetSessionId().value_or(""), backend.GetGamerTag(),
                            [self, teamJson](const VelkornApiHelper::Task<PellumUser>& task) {
                                // The reply may come after the screen was closed; then nothing is
                                // saved and no team is sent.
                                if (!self) return;
                                try {
                                    const auto account = task.get();
                                    Logger::Log("Result from login is " +
                                                (account ? JsonConverter::ToJson(*account) : "null"));
                                    // An account without an Id is treated like no account at all,
                                    // so it never reaches SaveTeam.
                                    if (!account || !account->Id) {
                                        self->OnLoginError();
                                        return;
                                    }
                                    // A copy on the heap, because the account has to outlive this
                                    // callback and be shared with the next one.
                                    self->SaveTeam(teamJson, std::make_shared<PellumUser>(*account));
                                } catch (const std::exception& e) {
                                    Logger::LogException(e);
                                    self->OnLoginError();
                                }
                            });
}

void MpLoginScreen::SaveTeam(const std::string& teamJson, std::shared_ptr<PellumUser> account) {
    const QPointer<MpLoginScreen> self(this);
    // Read when the upload is sent; without a team the points go out as 0.
    const int trainingPoints = coachTeam ? coachTeam->TrainingPoints() : 0;
    VelkornApiHelper::SaveTeam(GetSessionId().value_or(""), teamJson,
                               AchievementsEngine::GetInstance().GetPlayerXp(), trainingPoints,
                               [self, account](const VelkornApiHelper::Task<MpApiResponse>& task) {
                                   // The account exists whatever became of the team: it is kept, and a
                                   // refused team is said, since every later game would fail without it.
                                   bool saved = false;
                                   // Only an answer that says success counts as saved. An
                                   // exception and an empty reply both leave the flag false.
                                   try {
                                       const auto reply = task.get();
                                       saved = reply && reply->success;
                                   } catch (const std::exception& e) {
                                       Logger::LogException(e);
                                   }
                                   // Comes before the check of the screen, so the account is
                                   // stored on the device even if the user left during the upload.
                                   PellumService::SaveUserAccount(account);
                                   if (!self) return;
                                   if (!saved) self->ToastWithTranslation("mp_save_lineup_error");
                                   self->OnJoined(account);
                               });
}

// The button stays disabled and faded out, as the dashboard replaces this screen next.
void MpLoginScreen::OnJoined(std::shared_ptr<PellumUser> account) {
    currentMpProfile = std::move(account);
    isJoining_ = false;
    ToastWithTranslation("mp_account_creation_success");
    SendEvent("EVENT_MP_ACCOUNT_CREATED");
    HideLoading();
    OpenDashboard();
}

// The flag has to be cleared along with showing the button, otherwise OnJoinClick would return at
// once on the next tap.
void MpLoginScreen::OnLoginError() {
    isJoining_ = false;
    ShowJoinButton();
    ToastWithTranslation("mp_account_creation_error");
}

void MpLoginScreen::ShowJoinButton() {
    if (JoinButton) JoinButton->setProperty("enabled", true);
    AnimationUtils::FadeIn(JoinButtonCanvas, true);
    HideLoading();
}

void MpLoginScreen::OpenDashboard() {
    // The hub takes this screen's place rather than opening above it.
    const QPointer<::xb::ScreenManager> screens = ScreenManager;
    // This can run from a delay or a server reply, by which time another screen may be on top.
    // Going back then would remove that screen and not this one.
    if (!screens || screens->Screens().empty() || screens->Screens().back() != this) return;
    // The order matters: this screen leaves the stack first, then the dashboard is loaded in its
    // place. Both calls go through the local pointer, so no member is read after the removal.
    screens->GoBack(false, nullptr);
    screens->LoadScreen(DASHBOARD_ROUTE, nullptr, true);
}

} // namespace xb
