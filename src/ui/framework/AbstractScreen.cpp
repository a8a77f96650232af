/*
 * Carries a screen into and out of the stack. The back key, asked for in OnFrame, and the
 * "BackButton" widget both end in OnBackPressed, whose default goes through Finish to the stack's
 * GoBack. The ways forward all pass through the two-argument NavigateToScreen and differ in route
 * and arguments. While no stack is set, closing and navigating do nothing.
 */
#include "ui/framework/AbstractScreen.h"

#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"
#include "online/GameBackendService.h"
#include "state/AnalyticsConstants.h"
#include "state/AppConsts.h"
#include "state/DataContainer.h"
#include "ui/framework/PortraitArtwork.h"
#include "ui/framework/ScreenManager.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QUrlQuery>

namespace xb {

AbstractScreen::AbstractScreen(QQuickItem* root) : VelkornComponent(root, root) {
    FadeGroup = root;
    // The virtual method is looked up at the click, not here, so a subclass's override answers the
    // button as it does the key.
    ConnectClick("BackButton", [this] { OnBackPressed(); });
}

void AbstractScreen::Finish(bool shouldEnablePreviousScreen) {
    if (!ScreenManager) return;
    // A closed screen lives on until its deletion; a late timer of it must
    // not close the screen that now stands on top.
    const auto screens = ScreenManager->Screens();
    if (screens.empty() || screens.back() != this) return;
    ScreenManager->GoBack(shouldEnablePreviousScreen, nullptr);
}

void AbstractScreen::OnFrame() {
    if (!ScreenManager || !ScreenManager->TakeBackKeyPress()) return;
    // CanGoBack holds back the key alone; the button calls OnBackPressed directly.
    if (ScreenManager->CanGoBack()) OnBackPressed();
}

void AbstractScreen::OnBackPressed() {
    Finish(true);
}

void AbstractScreen::NavigateToScreen(const std::string& screenName, std::shared_ptr<INavigationArgs> args) {
    if (ScreenManager) ScreenManager->LoadScreen(screenName, std::move(args), true);
}

void AbstractScreen::SeePlayerDetails(const std::shared_ptr<SportsTeam>& team,
                                      const std::shared_ptr<SportsPlayer>& player, bool isFreeAgent) {
    // The card's arguments carry ids, not the objects, so an empty id would leave it nothing to
    // find the player by.
    if (!team || !player || team->Id.empty() || player->Id.empty()) return;
    try {
        NavigateToScreen("Lineup/PlayerDetailsScreen", std::make_shared<PlayerDetailsArgs>(
                                                           team->Id, player->Id, isFreeAgent, false, false));
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void AbstractScreen::DisplayQuilloArticle(const std::string& articleId) {
    NavigateToScreen("Inbox/QuilloScreen", std::make_shared<QuilloArgs>(articleId));
}

void AbstractScreen::GoToHelpPage(int id) {
    NavigateToScreen("More/Help", std::make_shared<HelpArgs>(id));
}

void AbstractScreen::GoToHelpPage(const std::string& id) {
    NavigateToScreen("More/Help", std::make_shared<HelpArgs>(id));
}

void AbstractScreen::OnSupportClick() {
    QUrl mail(QStringLiteral("mailto:") + QLatin1String(AppConsts::SUPPORT_EMAIL));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("XB23-Request from ") +
                                                      QString::fromStdString(GameBackendService::GetGamerTag()) +
                                                      QStringLiteral(" - ") +
                                                      QCoreApplication::applicationVersion());
    mail.setQuery(query);
    QDesktopServices::openUrl(mail);
    // Sent whether or not a mail program opened, since the result of openUrl is not read.
    SendEvent(AnalyticsConstants::EVENT_MORE_SUPPORT);
}

void AbstractScreen::SetDefaultAvatarToPlayer(const SportsPlayer& player, bool isFemale, bool shouldSave) {
    const int number = RandomExtension::NextInt(1, isFemale ? PortraitArtwork::FEMALE_PORTRAITS : PortraitArtwork::MALE_PORTRAITS);
    const std::string portrait =
        std::string("default/npc_portrait_") + (isFemale ? "female" : "male") + "_" + std::to_string(number);
    // Number 7 for a woman stores "default/npc_portrait_female_7", a form AvatarView reads back:
    // "default/" marks a packaged portrait and "npc" picks its folder, so changing the pattern
    // means changing both.
    DataContainer::Instance().AddNewAvatar(player.Id, portrait, shouldSave);
}

} // namespace xb
