#pragma once
// One stored article of the press: title, author line and body, in a page
// whose height follows the number of lines the body is laid out in.

#include "text/QuilloArticle.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>

namespace xb {

class QuilloScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int CLOSE_DELAY_MS = 16;

    explicit QuilloScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_QUILLO"; }

    void UpdateUi();

    QPointer<QQuickItem> HeaderBackground;
    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> ArticleTitle;
    QPointer<QQuickItem> ArticleContent;
    QPointer<QQuickItem> ArticleAuthor;
    std::shared_ptr<QuilloArticle> selectedArticle;

public slots:
    void OnLinkActivated(const QString& link);
};

} // namespace xb
