#pragma once
// The base of every screen of the stack. A screen class drives the layout its
// route names: it binds the layout's widgets by objectName in its constructor
// and answers the stack's calls:
//
//   class NextGameScreen : public AbstractPlayerScreen {
//   public:
//       explicit NextGameScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
//           BindWidget(ToolbarTitle, "ToolbarTitle", WidgetKind::Text);
//           ConnectClick("PlayButton", [this] { OnPlayClick(); });
//       }
//       void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override {
//           AbstractPlayerScreen::OnNavigateTo(args, fromBack);
//           ...
//       }
//       std::string GetScreenNameForAnalytics() const override { return "SCREEN_NEXT_GAME"; }
//   };
//
// and its route is one line of ScreenRoutes::App(). The layout's root is a
// ScreenLayout item. A widget named "BackButton" presses back.

#include "ui/framework/NavigationArgs.h"
#include "ui/framework/VelkornComponent.h"

#include <QPointer>
#include <memory>
#include <string>

namespace xb {

class ScreenManager;
class SportsPlayer;
class SportsTeam;

class AbstractScreen : public VelkornComponent {
    Q_OBJECT

public:
    explicit AbstractScreen(QQuickItem* root);

    // With `fromBack` false when the screen is created, with true and the
    // closed screen's result when it is the top screen again.
    virtual void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) = 0;
    // A "SCREEN_" name, or empty for a screen that reports none.
    virtual std::string GetScreenNameForAnalytics() const = 0;
    virtual void Finish(bool shouldEnablePreviousScreen);
    // Every frame while the screen is active: a press of the back key closes
    // one screen while there is one to go back to.
    virtual void OnFrame();
    // Closes the screen; screens override it to ask first or to return a result.
    virtual void OnBackPressed();
    // Another screen now covers this one.
    virtual void OnNavigateFrom() {}

    void NavigateToScreen(const std::string& screenName) { NavigateToScreen(screenName, nullptr); }
    void NavigateToScreen(const std::string& screenName, std::shared_ptr<INavigationArgs> args);
    // Opens the player's card; nothing without both and their ids, and a
    // failure to open it is logged and the user stays here.
    void SeePlayerDetails(const std::shared_ptr<SportsTeam>& team,
                          const std::shared_ptr<SportsPlayer>& player, bool isFreeAgent);
    void DisplayQuilloArticle(const std::string& articleId);
    void GoToHelpPage(int id);
    void GoToHelpPage(const std::string& id);
    // A mail to the maker's support naming the user's gamer tag and the app version.
    void OnSupportClick();
    // A random packaged portrait: "default/npc_portrait_female_" 1..19 or
    // "default/npc_portrait_male_" 1..29.
    static void SetDefaultAvatarToPlayer(const SportsPlayer& player, bool isFemale, bool shouldSave);

    // Fades in and out: the layout's root.
    QPointer<QQuickItem> FadeGroup;
    // Set by the stack before the first OnNavigateTo.
    QPointer<::xb::ScreenManager> ScreenManager;
};

} // namespace xb
