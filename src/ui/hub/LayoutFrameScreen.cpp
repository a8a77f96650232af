/*
 * Sets the toolbar title once, at construction, and keeps the record of the last forward entry,
 * which a return by back leaves untouched.
 */
#include "ui/hub/LayoutFrameScreen.h"

namespace xb {

LayoutFrameScreen::LayoutFrameScreen(QQuickItem* root, std::string analyticsName, const std::string& titleKey)
    : AbstractScreen(root), analyticsName_(std::move(analyticsName)) {
    if (root) root->setProperty("title", QString::fromStdString(GetString(titleKey)));
}

void LayoutFrameScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    if (!fromBack) args_ = std::move(args);
}

} // namespace xb
