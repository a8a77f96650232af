#pragma once
// The first page of the window until the season hub exists: the game's name
// and the developer options.

#include "ui/framework/AbstractScreen.h"

namespace xb {

class StartScreen : public AbstractScreen {
    Q_OBJECT

public:
    explicit StartScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs>, bool) override {}
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_DEVELOPER_START"; }

    QPointer<QQuickItem> GameTitle;
    QPointer<QQuickItem> GalleryButton;
};

} // namespace xb
