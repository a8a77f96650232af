#pragma once
// The menu the app opens on: continue the last career, start a new one, open
// the saved careers, switch the sound, and accept the terms on a first start.
// Whichever way a slot is chosen, the loading screen takes over.

#include "ui/framework/AbstractScreen.h"

namespace xb {

class GamePopup;

class MainMenuScreen : public AbstractScreen {
    Q_OBJECT

public:
    static constexpr int PRIVACY_POPUP_DELAY_MS = 32;
    static constexpr const char* TERMS_URL = "https://velkorn.example/xb21/terms";

    explicit MainMenuScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    // The menu reports no screen name.
    std::string GetScreenNameForAnalytics() const override { return {}; }

    void OnContinueClick();
    void OnNewGameClick();
    void OnLoadGameClick();
    void OnTermsClick();
    void OnPrivacyPolicyClick();
    void OnValidateTermsClick();
    void OnSoundClick();
    // The "disabled" face while sound is on: a tap turns it off.
    void UpdateSoundIcon();

    QPointer<QQuickItem> ContinueButton;
    QPointer<QQuickItem> ContinueButtonBackground;
    QPointer<QQuickItem> ContinueTeamLogo;
    QPointer<QQuickItem> ContinueTeamName;
    QPointer<QQuickItem> DefaultTeamLogo;
    QPointer<GamePopup> PrivacyPopup;
    QPointer<QQuickItem> PrivacyToggle;
    QPointer<QQuickItem> UpdateAvailableButton;
    QPointer<QQuickItem> SoundSettingButton;
    QPointer<QQuickItem> SoundEnabledIcon;
    QPointer<QQuickItem> SoundDisabledIcon;

private:
    void ShowContinue();
};

} // namespace xb
