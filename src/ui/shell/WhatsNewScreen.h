#pragma once
// The game backend's latest title news, newest first. Without a backend
// login the screen says so in a toast and closes.

#include "ui/framework/AbstractScreen.h"

#include <functional>
#include <string>
#include <vector>

class QQmlComponent;

namespace xb {

struct TitleNews {
    std::string Title;
    std::string Body;
};

class WhatsNewScreen : public AbstractScreen {
    Q_OBJECT

public:
    static constexpr int MAX_NEWS = 10;
    using NewsLoader = std::function<void(QObject* context, std::function<void(std::vector<TitleNews>)> onLoaded,
                                          std::function<void()> onError)>;
    // The backend's title news; fails at once when nobody is logged in.
    // Tests put a loader of their own in its place.
    static NewsLoader& LoadNews();

    explicit WhatsNewScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_WHATSNEW"; }

    void OnNewsLoaded(const std::vector<TitleNews>& list);
    void AddNewsCell(const TitleNews& news, int index);
    void OnLoadingError();

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> LoadingLayout;
    QPointer<QQmlComponent> NewsCellTemplate;
};

} // namespace xb
