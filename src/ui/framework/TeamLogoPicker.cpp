/*
 * Fills a panel with one cell per logo and passes the chosen logo to a listener. A tap on a free
 * logo reports it and closes the panel; a tap on a locked one opens the unlock popup, whose button
 * starts an asynchronous unlock through the game session. The tapped name is kept in selectedLogo
 * between the popup and the unlock. Show has to run before any tap, as it sets the listener, the
 * points and the catalogue that the later steps read.
 */
#include "ui/framework/TeamLogoPicker.h"

#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "model/Season.h"
#include "model/TeamData.h"
#include "state/AnalyticsConstants.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/IGameSession.h"
#include "ui/framework/ITeamLogoPickerListener.h"
#include "ui/framework/TeamLogoPickerCell.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/framework/UiTasks.h"

#include <QQmlComponent>
#include <algorithm>

namespace xb {

TeamLogoPicker::TeamLogoPicker(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    FadeGroup = root;
    BindWidget(Content, "Content");
    if (root) CellTemplate = root->property("cellTemplate").value<QQmlComponent*>();
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("UnlockPopup")))
        UnlockPopup = new GamePopup(popup, popup);
    BindWidget(UnlockHint, "UnlockHint", WidgetKind::Text);
    BindWidget(UnlockButton, "UnlockButton");
    ConnectClick("UnlockButton", [this] { OnUnlockClick(); });
    ConnectClick("UnlockCancelButton", [this] {
        if (UnlockPopup) UnlockPopup->Hide();
    });
    ConnectClick("CloseButton", [this] { Hide(); });
}

// Names come before cities, and a repeated logo keeps its first place: names using a, b, a and
// cities using b, c give a, b, c.
std::vector<std::string> TeamLogoPicker::ListLogos(const TeamData& catalogue, bool shouldShowLocked) {
    std::vector<std::string> logos;
    auto add = [&logos](const std::string& logo) {
        if (std::find(logos.begin(), logos.end(), logo) == logos.end()) logos.push_back(logo);
    };
    for (const TeamName& teamName : catalogue.listTeamNames)
        if (!teamName.isLocked || shouldShowLocked) add(teamName.logo);
    for (const City& city : catalogue.listCities)
        add(city.logo);
    return logos;
}

void TeamLogoPicker::Show(ITeamLogoPickerListener* pickerListener, bool shouldShowLocked,
                          int trainingPoints) {
    listener = pickerListener;
    currentTrainingPoints = trainingPoints;
    // The listener, the points and the fade are handled before the early return below, so a later
    // Show takes effect even though the cells already exist.
    AnimationUtils::FadeIn(FadeGroup, true);
    if (!Content || !Content->childItems().isEmpty()) return;
    // Shared ownership keeps this catalogue alive for the lookups made at each later tap.
    catalogue_ = DataContainer::Instance().GetTeamData();
    for (const std::string& logo : ListLogos(*catalogue_, shouldShowLocked)) {
        QQuickItem* item = InstantiateTemplate(CellTemplate, Content, true);
        if (!item) continue;
        auto* cell = new TeamLogoPickerCell(item, item);
        const TeamName* teamName = TeamNameOfLogo(*catalogue_, logo);
        cell->SetTeamLogo(teamName, logo, IsLocked(teamName));
        // The logo is captured by value because the list it comes from is gone after the loop. A
        // template without a CellButton makes the whole cell clickable.
        ClickRelay::Connect(
            cell->CellButton ? cell->CellButton.data() : item, [this, logo] { OnCellClick(logo); }, item);
    }
}

void TeamLogoPicker::Hide() {
    if (UnlockPopup) UnlockPopup->Hide();
    AnimationUtils::FadeOut(FadeGroup);
}

void TeamLogoPicker::OnCellClick(const std::string& logo) {
    // The lock is judged at the tap: an unlock may have happened meanwhile.
    const TeamName* teamName = catalogue_ ? TeamNameOfLogo(*catalogue_, logo) : nullptr;
    // IsLocked returns false for null, so teamName can be dereferenced inside this branch. City
    // logos have no team name and so go straight to the listener.
    if (IsLocked(teamName)) {
        ShowUnlockPopup(*teamName);
        return;
    }
    if (listener) listener->onLogoClick(logo);
    Hide();
}

void TeamLogoPicker::ShowUnlockPopup(const TeamName& teamName) {
    // Holds a copy rather than a pointer, for OnUnlockClick to use once the popup is confirmed.
    selectedLogo = teamName;
    if (UnlockHint)
        UnlockHint->setProperty("text",
                                QString::fromStdString(GetString("logos_unlock_hint", {teamName.LogoPrice})));
    // Having exactly the price is enough: 50 points enable a logo that costs 50. The points are
    // those passed to the last Show.
    if (UnlockButton) UnlockButton->setProperty("enabled", currentTrainingPoints >= teamName.LogoPrice);
    if (UnlockPopup) UnlockPopup->Show();
}

void TeamLogoPicker::OnUnlockClick() {
    if (!selectedLogo || unlocking_) return;
    // Sent before the session is checked, so the event counts confirmed taps, not completed
    // unlocks.
    SendEvent(AnalyticsConstants::EVENT_UNLOCK_LOGO);
    const auto& session = UiEnvironment::Instance().GameSession();
    if (!session) return;
    DataContainer& hub = DataContainer::Instance();
    const auto season = session->GetSeason();
    const auto profile = hub.GetPlayer();
    const auto team = season ? season->GetTeamById(hub.getPlayerTeamId()) : nullptr;
    // Copied because another tap can replace selectedLogo while the unlock is still running.
    const TeamName logo = *selectedLogo;
    // Read before the unlock starts; afterwards a logo owned all along could not be told from one
    // just bought.
    const bool wasUnlocked = profile && profile->HasUnlockedLogo(logo);
    std::shared_future<void> unlock;
    try {
        unlock = session->UnlockLogo(season, profile, team, logo);
    } catch (const std::exception& e) {
        Logger::LogException(e);
        return;
    }
    // Set only once the call has returned a future, so an exception thrown above leaves the button
    // usable for another try.
    unlocking_ = true;
    UiTasks::WhenReady<void>(this, unlock,
                             [this, logo, profile, wasUnlocked](const std::shared_future<void>& done) {
                                 // Cleared before the result is examined, so that the failure and
                                 // refusal exits below allow a new attempt too.
                                 unlocking_ = false;
                                 try {
                                     // get() rethrows an exception stored by the unlock; without
                                     // it a failure would pass unnoticed.
                                     done.get();
                                 } catch (const std::exception& e) {
                                     Logger::LogException(e);
                                     return;
                                 }
                                 // A refused unlock (too few points, no team) hands nothing over.
                                 if (!profile || !profile->HasUnlockedLogo(logo)) return;
                                 // Points are reported as spent only when this unlock changed the
                                 // profile, not when the logo was already owned.
                                 if (!wasUnlocked) {
                                     if (const auto& analytics = DataContainer::Instance().AnalyticsSender)
                                         analytics->OnTrainingPointsSpent(logo.LogoPrice, "Logos");
                                 }
                                 if (listener) listener->onLogoClick(logo.logo);
                                 Hide();
                             });
}

// Without a loaded profile a locked logo counts as locked, since nothing proves it was unlocked.
bool TeamLogoPicker::IsLocked(const TeamName* teamName) const {
    if (!teamName || !teamName->isLocked) return false;
    const auto profile = DataContainer::Instance().GetPlayer();
    return !profile || !profile->HasUnlockedLogo(*teamName);
}

// The pointer refers into the catalogue's own list, so it is valid only as long as that catalogue
// lives unchanged.
const TeamName* TeamLogoPicker::TeamNameOfLogo(const TeamData& catalogue, const std::string& logo) {
    for (const TeamName& teamName : catalogue.listTeamNames)
        if (teamName.logo == logo) return &teamName;
    return nullptr;
}

} // namespace xb
