#pragma once
// The More tab: back to the main menu, the settings, help and the beginner's
// guide, what's new, the newsletter, the about page, and out of the app to
// the store, the community pages and the studio's other games.

#include "ui/framework/AbstractPlayerScreen.h"

namespace xb {

class BottomView;

class MoreScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr const char* SETTINGS_ROUTE = "More/Settings";
    static constexpr const char* WHATS_NEW_ROUTE = "More/WhatsNew";
    static constexpr const char* NEWSLETTER_ROUTE = "More/RegisterNewsletter";

    explicit MoreScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MORE"; }

    void OnMainMenuClick();
    void OnRateGameClick();
    void OnHelpClick();
    void OnBeginnerGuideClick();
    void OnAboutClick();
    void OnDiscordClick();
    void OnNewsletterClick();
    void OnTwitterClick();
    void OnFacebookClick();
    void OnInstagramClick();
    void OnSteamClick();
    void OnRedditClick();
    void OnXbkClick();
    void OnXfClick();
    void OnXhClick();
    void OnXeClick();

    BottomView* bottomView = nullptr;

private:
    void Open(const char* eventName, const std::string& url);
    // A screen of the menu's layout, when the game has it.
    void OpenIfAvailable(const char* route);
};

} // namespace xb
