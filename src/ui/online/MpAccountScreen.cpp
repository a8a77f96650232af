/*
 * Runs an account form with three states: sign-up, login and logged in. CurrentState selects the
 * content group that ShowOnly fades in, and the validate handlers check their fields before they
 * call PlayfabService. Its answers arrive in callbacks that go to OnLoginCompleted or
 * OnSignUpCompleted. Success ends in Finish, with a newsletter request in between if the toggle is
 * on, and a refused login or sign-up goes to OnWsError, which leaves the form open.
 */
#include "ui/online/MpAccountScreen.h"

#include "model/GlobalPlayerProfile.h"
#include "model/Logger.h"
#include "model/RegexUtilities.h"
#include "online/PlayfabService.h"
#include "online/VelkornApiHelper.h"
#include "state/DataContainer.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/OsTaskHelper.h"
#include "ui/shell/MakerLinks.h"

namespace xb {
namespace {

// A missing field reads as empty text. Outer whitespace is cut from passwords as well as
// addresses; login and sign-up both read through here, so a password typed the same way gives the
// same string in both.
std::string TrimmedText(const QQuickItem* field) {
    return field ? field->property("text").toString().trimmed().toStdString() : std::string();
}

// A missing toggle counts as off, so sign-up stops at the terms check and the newsletter is
// skipped.
bool IsOn(const QQuickItem* toggle) {
    return toggle && toggle->property("checked").toBool();
}

} // namespace

MpAccountScreen::MpAccountScreen(QQuickItem* root) : AbstractMpScreen(root) {
    BindWidget(SignUpContent, "SignUpContent");
    BindWidget(SignUpEmailField, "SignUpEmailField");
    BindWidget(SignUpPasswordField, "SignUpPasswordField");
    BindWidget(SignUpTermsToggle, "SignUpTermsToggle");
    BindWidget(SignUpNewsletterToggle, "SignUpNewsletterToggle");
    BindWidget(LoginContent, "LoginContent");
    BindWidget(LoginEmailField, "LoginEmailField");
    BindWidget(LoginPasswordField, "LoginPasswordField");
    BindWidget(LoggedInContent, "LoggedInContent");
    BindWidget(LoggedInTag, "LoggedInTag", WidgetKind::Text);
    ConnectClick("ShowLoginButton", [this] { ChangeScreenState(static_cast<int>(ScreenState::Login)); });
    ConnectClick("ShowSignUpButton", [this] { ChangeScreenState(static_cast<int>(ScreenState::SignUp)); });
    ConnectClick("ValidateLoginButton", [this] { OnValidateLoginClick(); });
    ConnectClick("ValidateSignUpButton", [this] { OnValidateSignUpClick(); });
    ConnectClick("SignOutButton", [this] { OnSignOutClick(); });
    ConnectClick("ReadTermsButton", [this] { OnReadTermsClick(); });
}

void MpAccountScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    // An account with an e-mail overrides the default SignUp state, and this must come before
    // UpdateUi draws the state.
    if (PlayfabService::GetInstance().HasEmailInAccount()) CurrentState = ScreenState::LoggedIn;
    if (!fromBack) UpdateUi();
}

void MpAccountScreen::ChangeScreenState(int newStateIndex) {
    // LoggedIn serves as the upper bound because it is the last enumerator; a state added after it
    // needs this check changed. A value outside the range would match no case in UpdateUi.
    if (newStateIndex < 0 || newStateIndex > static_cast<int>(ScreenState::LoggedIn)) return;
    CurrentState = static_cast<ScreenState>(newStateIndex);
    UpdateUi();
}

void MpAccountScreen::UpdateUi() {
    switch (CurrentState) {
    case ScreenState::LoggedIn:
        ShowOnly(LoggedInContent);
        if (LoggedInTag)
            LoggedInTag->setProperty("text",
                                     QString::fromStdString(PlayfabService::GetInstance().GetGamerTag()));
        break;
    case ScreenState::Login:
        ShowOnly(LoginContent);
        break;
    case ScreenState::SignUp:
        ShowOnly(SignUpContent);
        break;
    }
}

void MpAccountScreen::ShowOnly(QQuickItem* content) {
    // A group already fully shown is left alone, so repeating a state does not restart its fade.
    // One still below full opacity goes through the fade again.
    if (content && content->isVisible() && content->opacity() >= 1) return;
    for (QQuickItem* group : {SignUpContent.data(), LoginContent.data(), LoggedInContent.data()})
        if (group && group != content) SetVisible(group, false);
    AnimationUtils::FadeIn(content, true);
}

void MpAccountScreen::OnValidateLoginClick() {
    const std::string email = TrimmedText(LoginEmailField);
    const std::string password = TrimmedText(LoginPasswordField);
    if (!RegexUtilities::IsValidEmail(email)) {
        ToastWithTranslation("newsletter_error");
        return;
    }
    StartLoading(GetString("mp_account_signup_loading"));
    // Fetched on first use and kept, because OnLoginCompleted records the gamer tag in the same
    // profile. Without a profile the login is not attempted, and OnWsError takes the loading
    // display down again.
    if (!globalPlayerProfile) globalPlayerProfile = DataContainer::Instance().GetGlobalPlayerProfile();
    if (!globalPlayerProfile) {
        OnWsError();
        return;
    }
    // The answer may come after the screen is gone, so the callback tests a QPointer instead of
    // using a bare this.
    const QPointer<MpAccountScreen> self(this);
    PlayfabService::GetInstance().LoginWithEmail(*globalPlayerProfile, email, password,
                                                 [self, email](bool result) {
                                                     if (self) self->OnLoginCompleted(result, email);
                                                 });
}

void MpAccountScreen::OnLoginCompleted(bool result, const std::string&) {
    if (!result) {
        OnWsError();
        return;
    }
    auto& backend = PlayfabService::GetInstance();
    SendEvent("EVENT_MP_ACCOUNT_SIGNED_IN");
    // The backend keeps the event; the address stays out of it.
    backend.SendEvent("EVENT_MP_ACCOUNT_SIGNED_IN", nlohmann::json{{"gamerTag", backend.GetGamerTag()}});
    Toast(GetString("mp_account_login_success", {CoachName()}));
    // The tag is read after the login, so it is the one the backend now reports. The profile is
    // saved only when the call returns true.
    if (globalPlayerProfile && globalPlayerProfile->AddGamerTagToLoggedInIfNeeded(backend.GetGamerTag()))
        DataContainer::Instance().SaveGlobalPlayerProfile(globalPlayerProfile);
    HideLoading();
    Finish(true);
}

void MpAccountScreen::OnValidateSignUpClick() {
    const std::string email = TrimmedText(SignUpEmailField);
    const std::string password = TrimmedText(SignUpPasswordField);
    if (!RegexUtilities::IsValidEmail(email)) {
        ToastWithTranslation("newsletter_error");
        return;
    }
    // The length is counted in UTF-16 units of the trimmed text, not in UTF-8 bytes: five accented
    // letters such as é take ten bytes but count as 5 and are refused, since 7 is the minimum.
    if (static_cast<int>(QString::fromStdString(password).size()) < MIN_PASSWORD_LENGTH) {
        ToastWithTranslation("mp_account_error_password_length");
        return;
    }
    if (!IsOn(SignUpTermsToggle)) {
        ToastWithTranslation("mp_account_error_terms");
        return;
    }
    StartLoading(GetString("mp_account_signup_loading"));
    const QPointer<MpAccountScreen> self(this);
    PlayfabService::GetInstance().SignUpWithEmail(email, password, [self, email](bool result) {
        if (self) self->OnSignUpCompleted(result, email);
    });
}

void MpAccountScreen::OnSignUpCompleted(bool result, const std::string& email) {
    if (!result) {
        OnWsError();
        return;
    }
    // The points are added and saved before the newsletter request, so its outcome cannot affect
    // them. Without a team the sign-up still succeeds, with no points given.
    if (coachTeam) {
        coachTeam->AddTrainingPoints(SIGN_UP_TRAINING_POINTS);
        SaveSeason(false);
    }
    // From here the reply to the newsletter request decides whether the screen closes, hence the
    // return.
    if (IsOn(SignUpNewsletterToggle)) {
        RegisterToNewsletter(email);
        return;
    }
    OnRegistrationSuccessful();
}

void MpAccountScreen::RegisterToNewsletter(const std::string& email) {
    const QPointer<MpAccountScreen> self(this);
    auto onReply = [self](const VelkornApiHelper::Task<MpApiResponse>& task) {
        if (!self) return;
        bool registered = false;
        // An exception, a null reply and a reply without success all leave registered false and
        // are treated alike below.
        try {
            const auto reply = task.get();
            registered = reply && reply->success;
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
        // The screen stays open in this case and shows no success message, because Finish is
        // reached through OnRegistrationSuccessful.
        if (!registered) {
            // The e-mail is linked all the same; only the newsletter failed.
            self->HideLoading();
            return;
        }
        self->SendEvent("EVENT_NEWSLETTER_SIGNED");
        self->OnRegistrationSuccessful();
    };
    const bool started = StartRequest([&] {
        VelkornApiHelper::RegisterToNewsletter(GetSessionId().value_or(""), email,
                                               PlayfabService::GetInstance().GetGamerTag(), CoachName(),
                                               onReply);
    });
    // The loading display started in OnValidateSignUpClick is normally ended by the reply; when no
    // request was started, it has to end here.
    if (!started) HideLoading();
}

// Common end of a sign-up with and without the newsletter, so the event and the message are sent
// once on either path.
void MpAccountScreen::OnRegistrationSuccessful() {
    SendEvent("EVENT_MP_ACCOUNT_SIGNED_UP");
    ToastWithTranslation("mp_account_signup_success");
    HideLoading();
    Finish(true);
}

// Hides the loading display before the message, so the user can correct the fields and try again.
// A missing profile at login ends here too.
void MpAccountScreen::OnWsError() {
    HideLoading();
    ToastWithTranslation("mp_account_creation_error");
}

void MpAccountScreen::OnSignOutClick() {
    auto& backend = PlayfabService::GetInstance();
    // Both events go out before SignOut, while the account is still in its signed-in state.
    SendEvent("EVENT_MP_ACCOUNT_SIGNED_OUT");
    backend.SendEvent("EVENT_MP_ACCOUNT_SIGNED_OUT", nlohmann::json{{"gamerTag", backend.GetGamerTag()}});
    backend.SignOut();
    // The state is set by hand because HasEmailInAccount is consulted only in OnNavigateTo.
    ChangeScreenState(static_cast<int>(ScreenState::Login));
}

void MpAccountScreen::OnReadTermsClick() {
    OsTaskHelper::OpenLink(MakerLinks::TERMS);
}

// Gives an empty name when there is no team, so the login message and the newsletter request work
// without one.
std::string MpAccountScreen::CoachName() const {
    return coachTeam ? coachTeam->CoachName : std::string();
}

} // namespace xb
