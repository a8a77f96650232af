#pragma once
// The news published on the game backend, loaded once a run and then
// served from memory. Opening it records when the news was last read.

#include "online/PlayfabService.h"
#include "ui/framework/AbstractScreen.h"

#include <memory>
#include <vector>

namespace xb {

class MpNewsScreen : public AbstractScreen {
    Q_OBJECT

public:
    explicit MpNewsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_NEWS"; }

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> LoadingLayout;

private:
    void UpdateUi(const std::vector<PlayfabService::NewsItem>& listNews);
    void OnLoadingError();
};

} // namespace xb
