/*
 * Loads title news through a replaceable loader and turns it into cells made from a QML template.
 * OnNavigateTo starts the load, success goes through OnNewsLoaded to AddNewsCell, and both a
 * missing login and a failed load end in OnLoadingError. The callbacks hold guarded pointers,
 * since an answer can arrive after the screen has been destroyed.
 */
#include "ui/shell/WhatsNewScreen.h"

#include "online/GameBackendService.h"
#include "online/PlayfabService.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/UiTasks.h"

#include <QQmlComponent>

namespace xb {

// Returns a reference to one shared static, so assigning to it changes the loader for screens that
// navigate afterwards too.
WhatsNewScreen::NewsLoader& WhatsNewScreen::LoadNews() {
    static NewsLoader loader = [](QObject* context, std::function<void(std::vector<TitleNews>)> onLoaded,
                                  std::function<void()> onError) {
        const QPointer<QObject> guard(context);
        PlayfabService::GetInstance().LoadNews(
            [guard, onLoaded](const std::vector<PlayfabService::NewsItem>& items) {
                if (!guard) return;
                std::vector<TitleNews> news;
                for (const auto& item : items)
                    news.push_back({item.title, item.body});
                onLoaded(news);
            },
            [guard, onError] {
                if (guard) onError();
            });
    };
    return loader;
}

WhatsNewScreen::WhatsNewScreen(QQuickItem* root) : AbstractScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(LoadingLayout, "LoadingLayout");
    if (root) NewsCellTemplate = root->property("newsCellTemplate").value<QQmlComponent*>();
}

// The back flag is ignored, so returning to this screen loads the news again.
void WhatsNewScreen::OnNavigateTo(std::shared_ptr<INavigationArgs>, bool) {
    const QPointer<WhatsNewScreen> self(this);
    const auto onError = [self] {
        // Closing waits for the stack to finish opening this screen.
        if (self) UiTasks::Delay(self, 0, [self] { if (self) self->OnLoadingError(); });
    };
    if (!GameBackendService::IsLoggedIn()) {
        onError();
        return;
    }
    LoadNews()(this, [self](std::vector<TitleNews> list) { if (self) self->OnNewsLoaded(list); }, onError);
}

void WhatsNewScreen::OnNewsLoaded(const std::vector<TitleNews>& list) {
    if (LoadingLayout) AnimationUtils::FadeOut(LoadingLayout);
    if (!Content) return;
    // Old cells go first, so a repeated load replaces the list instead of adding to it.
    ObjectTreeUtils::DeleteChildItems(Content);
    // With 14 items the first 10 are shown, with 3 all 3; the order of the list is kept.
    const std::size_t count = std::min<std::size_t>(list.size(), MAX_NEWS);
    for (std::size_t i = 0; i < count; ++i) AddNewsCell(list[i], static_cast<int>(i));
}

// The labels are found by object name inside the new cell. A template lacking one of them still
// gives a cell, just without that text.
void WhatsNewScreen::AddNewsCell(const TitleNews& news, int index) {
    QQuickItem* cell = InstantiateTemplate(NewsCellTemplate, Content, true);
    if (!cell) return;
    cell->setObjectName(QStringLiteral("NewsCell_%1").arg(index));
    if (auto* title = cell->findChild<QQuickItem*>(QStringLiteral("NewsTitle")))
        title->setProperty("text", QString::fromStdString(news.Title));
    if (auto* text = cell->findChild<QQuickItem*>(QStringLiteral("NewsText")))
        text->setProperty("text", QString::fromStdString(news.Body));
}

void WhatsNewScreen::OnLoadingError() {
    ToastWithTranslation("whats_new_error");
    Finish(true);
}

} // namespace xb
