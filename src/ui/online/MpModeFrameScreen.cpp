/*
 * Keeps the title as a translation key and looks it up on every navigation, including a return,
 * before handing it to the layout.
 */
#include "ui/online/MpModeFrameScreen.h"

namespace xb {

MpModeFrameScreen::MpModeFrameScreen(QQuickItem* root, std::string titleKey)
    : AbstractMpScreen(root), titleKey_(std::move(titleKey)) {
}

void MpModeFrameScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    if (Root()) Root()->setProperty("frameTitle", QString::fromStdString(GetString(titleKey_)));
}

} // namespace xb
