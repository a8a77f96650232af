/*
 * Binds the start page's two widgets and makes the gallery button open the widget gallery.
 */
#include "ui/framework/StartScreen.h"

namespace xb {

StartScreen::StartScreen(QQuickItem* root) : AbstractScreen(root) {
    BindWidget(GameTitle, "GameTitle", WidgetKind::Text);
    BindWidget(GalleryButton, "GalleryButton");
    ConnectClick("GalleryButton", [this] { NavigateToScreen("Developer/WidgetGallery"); });
}

} // namespace xb
