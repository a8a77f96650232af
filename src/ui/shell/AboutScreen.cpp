/*
 * Shows the running application's version and turns four button clicks into links opened through
 * OsTaskHelper. The constructor binds the label and the clicks, and OnNavigateTo fills the label
 * on a forward arrival.
 */
#include "ui/shell/AboutScreen.h"

#include "ui/framework/OsTaskHelper.h"
#include "ui/shell/MakerLinks.h"

#include <QCoreApplication>

namespace xb {

AboutScreen::AboutScreen(QQuickItem* root) : AbstractScreen(root) {
    BindWidget(VersionLabel, "VersionLabel", WidgetKind::Text);
    ConnectClick("PrivacyPolicyButton", [this] { OnPrivacyPolicyClick(); });
    ConnectClick("TermsButton", [this] { OnTermsClick(); });
    ConnectClick("WhatsNewButton", [this] { OnWhatsNewClick(); });
    ConnectClick("LicensesButton", [this] { OnLicensesClick(); });
}

void AboutScreen::OnNavigateTo(std::shared_ptr<INavigationArgs>, bool fromBack) {
    // Coming back finds the text already set, and a layout without the label is left alone.
    if (fromBack || !VersionLabel) return;
    VersionLabel->setProperty(
        "text", QString::fromStdString(GetString("about_version", QCoreApplication::applicationVersion().toStdString())));
}

void AboutScreen::OnPrivacyPolicyClick() {
    // The privacy text is an anchor on the terms page, so changing TERMS moves both links.
    OsTaskHelper::OpenLink(std::string(MakerLinks::TERMS) + "#privacy");
}

void AboutScreen::OnTermsClick() {
    OsTaskHelper::OpenLink(MakerLinks::TERMS);
}

void AboutScreen::OnWhatsNewClick() {
    OsTaskHelper::OpenLink(MakerLinks::DISCORD);
}

void AboutScreen::OnLicensesClick() {
    OsTaskHelper::OpenLink(MakerLinks::ABOUT);
}

} // namespace xb
