/*
 * Fills Content with one row per news item, a title and a body turned from HTML into text.
 * Navigation asks the service for the list: one already held is shown at once, otherwise the
 * loading layer fades in and the callback later fills the rows, or shows a toast and closes the
 * screen.
 */
#include "ui/online/MpNewsScreen.h"

#include "model/StringExtensions.h"
#include "online/PellumService.h"
#include "ui/framework/AnimationUtils.h"

#include <QVariantList>

namespace xb {

MpNewsScreen::MpNewsScreen(QQuickItem* root) : AbstractScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(LoadingLayout, "LoadingLayout");
}

void MpNewsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs>, bool fromBack) {
    if (!fromBack) PellumService::ReadNews();
    const QPointer<MpNewsScreen> self(this);
    const auto held = PellumService::LoadNews([self](bool loaded) {
        if (!self) return;
        // The callback carries only a flag, so the list itself is fetched by a second call, with
        // no callback needed. A null list after a reported load is handled as an error too.
        const auto news = loaded ? PellumService::LoadNews({}) : nullptr;
        if (!news) {
            self->OnLoadingError();
            return;
        }
        self->UpdateUi(*news);
    });
    if (held) {
        UpdateUi(*held);
        return;
    }
    AnimationUtils::FadeIn(LoadingLayout, true);
}

void MpNewsScreen::UpdateUi(const std::vector<PlayfabService::NewsItem>& listNews) {
    if (LoadingLayout && LoadingLayout->isVisible()) AnimationUtils::FadeOut(LoadingLayout);
    QVariantList rows;
    for (const auto& news : listNews)
        rows.push_back(QVariantMap{
            {QStringLiteral("title"), QString::fromStdString(news.title)},
            {QStringLiteral("body"), QString::fromStdString(StringExtensions::FromHtml(news.body))}});
    if (Content) Content->setProperty("model", rows);
}

void MpNewsScreen::OnLoadingError() {
    ToastWithTranslation("whats_new_error");
    Finish(true);
}

} // namespace xb
