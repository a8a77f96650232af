/*
 * Loads one article by its id and lays it out in a page sized to its text. Entering the screen
 * looks the article up, and UpdateUi then fills the header, title, author and body. When there is
 * nothing to show, the screen schedules its own closing instead. Links tapped in the body are
 * handed on to ArticleLinkOpener.
 */
#include "ui/season/QuilloScreen.h"

#include "model/Logger.h"
#include "state/DataContainer.h"
#include "text/IQuilloEngine.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/UiTasks.h"
#include "ui/season/ArticleLinkOpener.h"
#include "ui/season/ArticleText.h"

namespace xb {

QuilloScreen::QuilloScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(HeaderBackground, "HeaderBackground", WidgetKind::Image);
    BindWidget(Content, "Content");
    BindWidget(ArticleTitle, "ArticleTitle", WidgetKind::Text);
    BindWidget(ArticleContent, "ArticleContent", WidgetKind::Text);
    BindWidget(ArticleAuthor, "ArticleAuthor", WidgetKind::Text);
    if (ArticleContent) connect(ArticleContent, SIGNAL(linkActivated(QString)), this, SLOT(OnLinkActivated(QString)));
}

void QuilloScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // On the way back the article and its layout are still in place, so nothing is loaded again.
    if (fromBack) return;
    const auto record = std::dynamic_pointer_cast<QuilloArgs>(args);
    if (!record) {
        // Closed on the next frame, not inside the stack's own load of this screen.
        UiTasks::Delay(this, 0, [this] { Finish(true); });
        return;
    }
    // An exception, a null engine and an unknown id all leave selectedArticle as it was, null on a
    // first entry, and the test below handles them together.
    try {
        if (const auto press = DataContainer::Instance().GetQuilloEngine())
            selectedArticle = press->GetArticleById(record->ArticleId);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    if (!selectedArticle) {
        Logger::Log("The article doesn't exist: " + record->ArticleId);
        UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
        return;
    }
    UpdateUi();
}

// Needs selectedArticle to be set, as it is read without a check. Missing widgets are tolerated.
void QuilloScreen::UpdateUi() {
    if (coachTeam)
        PictureCache::ShowIn(HeaderBackground, QStringLiteral("article_header/") + QString::fromStdString(coachTeam->City),
                             TeamUiUtils::GetTeamBackground(coachTeam->CustomBackgroundUrl, coachTeam->City));
    if (ArticleTitle) ArticleTitle->setProperty("text", QString::fromStdString(selectedArticle->Title));
    if (ArticleAuthor)
        ArticleAuthor->setProperty("text", QString::fromStdString(GetString("quillo_written_by", selectedArticle->Author)));
    if (!ArticleContent || !Content) return;
    ArticleContent->setProperty("markup", QString::fromStdString(ArticleText::ToRichText(selectedArticle->Content)));
    // The label lays its text out as soon as it is read.
    QMetaObject::invokeMethod(ArticleContent, "forceLayout");
    // A rich label counts no lines of its own: its lines are of a fixed
    // height. An empty label still lays out one line.
    const double lineHeight = ArticleContent->property("lineHeight").toDouble();
    // Rounding absorbs small fractions in the measured height: 129.6 over a line height of 26 is
    // 4.98, which counts as 5 lines. The test on lineHeight also prevents a division by zero.
    const int lines = selectedArticle->Content.empty() || lineHeight <= 0
                          ? 0
                          : qRound(ArticleContent->property("contentHeight").toDouble() / lineHeight);
    Content->setHeight(ArticleText::ContentHeightForLines(lines));
    // The first layout served to measure the text; this one runs again now that Content has its
    // final height.
    QMetaObject::invokeMethod(ArticleContent, "forceLayout");
}

void QuilloScreen::OnLinkActivated(const QString& link) {
    ArticleLinkOpener::Open(*this, link);
}

} // namespace xb
