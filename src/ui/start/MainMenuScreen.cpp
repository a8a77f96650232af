/*
 * Drives the main menu: it fills the continue button from the last slot, guards new careers behind
 * the terms, and toggles the sound. Slots and the careers list come from DataContainer, and
 * settings are fetched anew in each handler rather than kept here. Continuing and starting anew
 * both set up the slot first and then navigate to the loading screen, which is given no slot of
 * its own. Widgets are null-checked before use, so a layout may lack some of them.
 */
#include "ui/start/MainMenuScreen.h"

#include "model/GameSaveMetadata.h"
#include "model/Logger.h"
#include "state/DataContainer.h"
#include "state/GameSettings.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/UiTasks.h"
#include "ui/start/SceneStart.h"

#include <QDesktopServices>
#include <QUrl>
#include <algorithm>

namespace xb {

MainMenuScreen::MainMenuScreen(QQuickItem* root) : AbstractScreen(root) {
    BindWidget(ContinueButton, "ContinueButton");
    BindWidget(ContinueButtonBackground, "ContinueButtonBackground");
    BindWidget(ContinueTeamLogo, "ContinueTeamLogo", WidgetKind::Image);
    BindWidget(ContinueTeamName, "ContinueTeamName", WidgetKind::Text);
    BindWidget(DefaultTeamLogo, "DefaultTeamLogo", WidgetKind::Image);
    BindWidget(PrivacyToggle, "PrivacyToggle");
    BindWidget(UpdateAvailableButton, "UpdateAvailableButton");
    BindWidget(SoundSettingButton, "SoundSettingButton");
    BindWidget(SoundEnabledIcon, "SoundEnabledIcon");
    BindWidget(SoundDisabledIcon, "SoundDisabledIcon");
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("PrivacyPopup")))
        PrivacyPopup = new GamePopup(popup, popup);
    ConnectClick("ContinueButton", [this] { OnContinueClick(); });
    ConnectClick("NewGameButton", [this] { OnNewGameClick(); });
    ConnectClick("LoadGameButton", [this] { OnLoadGameClick(); });
    ConnectClick("TermsButton", [this] { OnTermsClick(); });
    ConnectClick("PrivacyPolicyButton", [this] { OnPrivacyPolicyClick(); });
    ConnectClick("ValidateTermsButton", [this] { OnValidateTermsClick(); });
    ConnectClick("SoundSettingButton", [this] { OnSoundClick(); });
}

void MainMenuScreen::OnNavigateTo(std::shared_ptr<INavigationArgs>, bool fromBack) {
    ShowContinue();
    if (FxManager* fx = FxManager::Instance()) {
        fx->LoadSoundSettings();
        fx->PlayMusic(FxManager::MAIN, false);
    }
    UpdateSoundIcon();
    // No in-app update service on this platform: the update button stays hidden.
    if (UpdateAvailableButton) UpdateAvailableButton->setVisible(false);
    const auto settings = GetGameSettings();
    // The popup opens by itself only on a forward visit with settings present, terms not accepted
    // and no last slot. Returning with the back key never triggers it.
    const bool isFirstStart = !fromBack && settings && !settings->HasAcceptedTerms &&
                              !DataContainer::Instance().GetLastGameSaveId();
    if (isFirstStart && PrivacyPopup)
        UiTasks::Delay(this, PRIVACY_POPUP_DELAY_MS, [this] {
            // Checked again because the popup may have been destroyed during the delay.
            if (PrivacyPopup) PrivacyPopup->Show();
        });
}

// Without a last slot the button is hidden and the rest is left untouched. A last slot missing
// from the list still shows the button, with an empty name and the default logo.
void MainMenuScreen::ShowContinue() {
    auto& hub = DataContainer::Instance();
    const auto lastId = hub.GetLastGameSaveId();
    if (ContinueButton) ContinueButton->setVisible(lastId.has_value());
    if (!lastId) return;
    const auto saves = hub.GetListGameSaves();
    // Points into the list held by `saves`, so it is valid only as long as that list lives and is
    // not changed.
    const GameSaveMetadata* save = nullptr;
    if (saves) {
        const auto found = std::find_if(saves->begin(), saves->end(), [&](const GameSaveMetadata& entry) {
            return entry.GameId == *lastId;
        });
        if (found != saves->end()) save = &*found;
    }
    if (ContinueTeamName)
        ContinueTeamName->setProperty("text", save ? QString::fromStdString(save->TeamName) : QString());
    const bool hasLogo = save && !save->TeamLogo.empty();
    // Logo and colour are set as a pair, from the career or from the default image, so one
    // career's colour never stays behind on the default logo.
    if (ContinueTeamLogo && hasLogo) {
        ContinueTeamLogo->setProperty("teamColor", QString::fromStdString(save->TeamColor));
        ContinueTeamLogo->setProperty("logo", QString::fromStdString(save->TeamLogo));
    } else if (ContinueTeamLogo && DefaultTeamLogo) {
        ContinueTeamLogo->setProperty("logo", DefaultTeamLogo->property("logo"));
        ContinueTeamLogo->setProperty("teamColor", DefaultTeamLogo->property("teamColor"));
    }
    // With no entry or no team colour the background keeps the colour it already has.
    if (ContinueButtonBackground && save && !save->TeamColor.empty())
        ContinueButtonBackground->setProperty(
            "color", ColorUtils::ParseColor(QString::fromStdString(save->TeamColor)));
}

void MainMenuScreen::OnContinueClick() {
    auto& hub = DataContainer::Instance();
    const auto lastId = hub.GetLastGameSaveId();
    if (!lastId) return;
    const auto opening = SceneStart::CheckSlot(*lastId);
    // The message and the permission are separate answers: a slot with lost damaged days shows a
    // warning and still opens, while a refused one shows its reason and stops here.
    if (!opening.messageKey.empty()) ToastWithTranslation(opening.messageKey);
    if (!opening.mayOpen) return;
    hub.SetGameSaveId(*lastId);
    NavigateToScreen("MainMenu/Loading");
}

void MainMenuScreen::OnNewGameClick() {
    auto& hub = DataContainer::Instance();
    const auto settings = GetGameSettings();
    const auto saves = hub.GetListGameSaves();
    // The terms hold back only a player without any listed career; a missing list counts as empty.
    // Someone with one saved career goes on even if the flag is unset.
    if (settings && !settings->HasAcceptedTerms && (!saves || saves->empty())) {
        if (PrivacyPopup) PrivacyPopup->Show();
        return;
    }
    try {
        // Must succeed before navigating, since the loading screen leads straight into the game
        // scene.
        hub.AddNewSave();
    } catch (const std::runtime_error& e) {
        // The list of careers is damaged: a new one would be saved over it.
        Logger::LogException(e);
        ToastWithTranslation("main_menu_saves_error");
        return;
    }
    NavigateToScreen("MainMenu/Loading");
}

void MainMenuScreen::OnLoadGameClick() {
    NavigateToScreen("MainMenu/LoadGames");
}

void MainMenuScreen::OnTermsClick() {
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(TERMS_URL)));
}

void MainMenuScreen::OnPrivacyPolicyClick() {
    // The policy is a section of the terms page, reached by its fragment.
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(TERMS_URL) + QStringLiteral("#privacy")));
}

void MainMenuScreen::OnValidateTermsClick() {
    // A missing toggle counts as unchecked, so the terms cannot be accepted without it.
    if (!PrivacyToggle || !PrivacyToggle->property("checked").toBool()) {
        ToastWithTranslation("new_game_accept_terms_error");
        return;
    }
    auto settings = GetGameSettings();
    if (!settings) return;
    settings->HasAcceptedTerms = true;
    // Stored before OnNewGameClick is called, because that method fetches the settings again and
    // would reopen the popup while the terms count as not accepted.
    SaveGameSettings(settings);
    if (PrivacyPopup) PrivacyPopup->Hide();
    OnNewGameClick();
}

void MainMenuScreen::OnSoundClick() {
    auto settings = GetGameSettings();
    if (!settings) return;
    settings->HasSoundEnabled = !settings->HasSoundEnabled;
    // Saved first, so that LoadSoundSettings below picks up the new value; its result then decides
    // whether the music is started.
    SaveGameSettings(settings);
    if (FxManager* fx = FxManager::Instance()) {
        if (fx->LoadSoundSettings()) fx->PlayMusic(FxManager::MAIN, true);
    }
    UpdateSoundIcon();
}

void MainMenuScreen::UpdateSoundIcon() {
    const auto settings = GetGameSettings();
    // Missing settings count as sound off.
    const bool isSoundOn = settings && settings->HasSoundEnabled;
    if (SoundDisabledIcon) SoundDisabledIcon->setVisible(isSoundOn);
    if (SoundEnabledIcon) SoundEnabledIcon->setVisible(!isSoundOn);
}

} // namespace xb
