#pragma once
// The online identity of the device: attaching an e-mail address and a
// password to the backend account made at start-up (with the maker's
// newsletter when asked), logging in with them on another device, and, once
// linked, the gamer tag and unlinking the e-mail from this device. The
// session and the online account stay when the e-mail is unlinked.

#include "ui/online/AbstractMpScreen.h"

namespace xb {

class MpAccountScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    enum class ScreenState { SignUp = 0, Login = 1, LoggedIn = 2 };
    static constexpr int MIN_PASSWORD_LENGTH = 7;
    static constexpr int SIGN_UP_TRAINING_POINTS = 250;

    explicit MpAccountScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_ACCOUNT"; }

    void ChangeScreenState(int newStateIndex);
    void OnValidateLoginClick();
    void OnValidateSignUpClick();
    void OnSignOutClick();
    void OnReadTermsClick();
    ScreenState CurrentState = ScreenState::SignUp;

    QPointer<QQuickItem> SignUpContent;
    QPointer<QQuickItem> SignUpEmailField;
    QPointer<QQuickItem> SignUpPasswordField;
    QPointer<QQuickItem> SignUpTermsToggle;
    QPointer<QQuickItem> SignUpNewsletterToggle;
    QPointer<QQuickItem> LoginContent;
    QPointer<QQuickItem> LoginEmailField;
    QPointer<QQuickItem> LoginPasswordField;
    QPointer<QQuickItem> LoggedInContent;
    QPointer<QQuickItem> LoggedInTag;

private:
    void UpdateUi();
    void ShowOnly(QQuickItem* content);
    void OnLoginCompleted(bool result, const std::string& email);
    void OnSignUpCompleted(bool result, const std::string& email);
    void RegisterToNewsletter(const std::string& email);
    void OnRegistrationSuccessful();
    void OnWsError();
    std::string CoachName() const;
};

} // namespace xb
