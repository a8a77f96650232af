/*
 * Turns taps on the More menu into navigation inside the app or a jump out of it. The constructor
 * ties named buttons to handlers. The web handlers go through Open, which sends an optional
 * analytics event and then hands the address to OsTaskHelper, while the settings, what's new and
 * sign-up buttons go through OpenIfAvailable, which looks the route up first. The bottom bar is
 * found on construction but gets its ScreenManager on navigation.
 */
#include "ui/shell/MoreScreen.h"

#include "state/DataContainer.h"
#include "ui/framework/BottomView.h"
#include "ui/framework/OsTaskHelper.h"
#include "ui/framework/ScreenManager.h"
#include "ui/shell/MakerLinks.h"

#include <QUrl>
#include <QUrlQuery>

namespace xb {

MoreScreen::MoreScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    // A null root, or a layout without an item named BottomView, leaves bottomView null, which is
    // why OnNavigateTo tests it.
    if (auto* bar = root ? root->findChild<QQuickItem*>(QStringLiteral("BottomView")) : nullptr) {
        bottomView = new BottomView(bar, this);
        bottomView->ParentScreen = this;
    }
    ConnectClick("MainMenuButton", [this] { OnMainMenuClick(); });
    ConnectClick("SettingsButton", [this] { OpenIfAvailable(SETTINGS_ROUTE); });
    ConnectClick("HelpButton", [this] { OnHelpClick(); });
    ConnectClick("BeginnerGuideButton", [this] { OnBeginnerGuideClick(); });
    ConnectClick("WhatsNewButton", [this] { OpenIfAvailable(WHATS_NEW_ROUTE); });
    // Two buttons concern the newsletter: this one opens the sign-up screen in the app, the next
    // one the web page.
    ConnectClick("NewsletterButton", [this] { OpenIfAvailable(NEWSLETTER_ROUTE); });
    ConnectClick("NewsletterPageButton", [this] { OnNewsletterClick(); });
    ConnectClick("AboutButton", [this] { OnAboutClick(); });
    ConnectClick("RateGameButton", [this] { OnRateGameClick(); });
    ConnectClick("DiscordButton", [this] { OnDiscordClick(); });
    ConnectClick("TwitterButton", [this] { OnTwitterClick(); });
    ConnectClick("FacebookButton", [this] { OnFacebookClick(); });
    ConnectClick("InstagramButton", [this] { OnInstagramClick(); });
    ConnectClick("SteamButton", [this] { OnSteamClick(); });
    ConnectClick("RedditButton", [this] { OnRedditClick(); });
    ConnectClick("XbkButton", [this] { OnXbkClick(); });
    ConnectClick("XfButton", [this] { OnXfClick(); });
    ConnectClick("XhButton", [this] { OnXhClick(); });
    ConnectClick("XeButton", [this] { OnXeClick(); });
}

void MoreScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Done after the base class has handled the navigation, so the bar receives whatever
    // ScreenManager holds by then.
    if (bottomView) bottomView->InitScreenManager(ScreenManager);
}

void MoreScreen::OnMainMenuClick() {
    // The restart comes before the scene change, so the main menu opens on the state the restart
    // leaves behind.
    DataContainer::Instance().RestartGame();
    ScreenManager::DisplayScene("MainMenuScene");
}

void MoreScreen::OnRateGameClick() {
    SendEvent("EVENT_MORE_RATE_APP");
    OsTaskHelper::OpenStorePage();
}

void MoreScreen::OnHelpClick() {
    NavigateToScreen("More/Help");
}

// Shares its route with OnHelpClick; the HelpArgs value alone tells the help screen which button
// was tapped.
void MoreScreen::OnBeginnerGuideClick() {
    NavigateToScreen("More/Help", std::make_shared<HelpArgs>(true));
}

void MoreScreen::OnAboutClick() {
    NavigateToScreen("More/About");
}

void MoreScreen::OnDiscordClick() {
    Open("EVENT_MORE_DISCORD", MakerLinks::DISCORD);
}

// Builds the address with QUrl so that the query is joined and encoded properly; the result ends
// in "?source=app". setQuery replaces a whole query, it does not append to one.
void MoreScreen::OnNewsletterClick() {
    QUrl page(QString::fromLatin1(MakerLinks::NEWSLETTER_PAGE));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("source"), QStringLiteral("app"));
    page.setQuery(query);
    Open("EVENT_MORE_NEWSLETTER", page.toString(QUrl::FullyEncoded).toStdString());
}

void MoreScreen::OnTwitterClick() {
    Open("EVENT_MORE_TWITTER", MakerLinks::TWITTER);
}

// A null event name means that the tap is not reported; the link opens all the same.
void MoreScreen::OnFacebookClick() {
    Open(nullptr, MakerLinks::FACEBOOK);
}

void MoreScreen::OnInstagramClick() {
    Open(nullptr, MakerLinks::INSTAGRAM);
}

void MoreScreen::OnSteamClick() {
    Open("EVENT_MORE_STEAM", MakerLinks::STEAM);
}

void MoreScreen::OnRedditClick() {
    Open(nullptr, MakerLinks::REDDIT);
}

void MoreScreen::OnXbkClick() {
    Open(nullptr, MakerLinks::XBK);
}

void MoreScreen::OnXfClick() {
    Open(nullptr, MakerLinks::XF);
}

void MoreScreen::OnXhClick() {
    Open(nullptr, MakerLinks::XH);
}

void MoreScreen::OnXeClick() {
    Open(nullptr, MakerLinks::XE);
}

// The event goes out first, before the app hands over to whatever opens the link.
void MoreScreen::Open(const char* eventName, const std::string& url) {
    if (eventName) SendEvent(eventName);
    OsTaskHelper::OpenLink(url);
}

// An unknown route, or a screen without a ScreenManager, makes the tap do nothing.
void MoreScreen::OpenIfAvailable(const char* route) {
    if (ScreenManager && ScreenManager->Routes().Find(route)) NavigateToScreen(route);
}

} // namespace xb
