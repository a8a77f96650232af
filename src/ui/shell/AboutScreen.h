#pragma once
// The about page: the app's version and the maker's terms, privacy policy,
// community and credits.

#include "ui/framework/AbstractScreen.h"

namespace xb {

class AboutScreen : public AbstractScreen {
    Q_OBJECT

public:
    explicit AboutScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_ABOUT"; }

    void OnPrivacyPolicyClick();
    void OnTermsClick();
    void OnWhatsNewClick();
    void OnLicensesClick();

    QPointer<QQuickItem> VersionLabel;
};

} // namespace xb
