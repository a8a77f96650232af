/*
 * Turns a tapped link into an action. ClassifyLink sorts the text into a kind and a target, then
 * Open hands the target to the screen, the route registry or the system browser. Paths that do not
 * return early meet at one log line and one toast.
 */
#include "ui/season/ArticleLinkOpener.h"

#include "model/Logger.h"
#include "ui/framework/AbstractPlayerScreen.h"
#include "ui/framework/OsTaskHelper.h"
#include "ui/framework/ScreenRoutes.h"
#include "ui/season/ArticleText.h"

#include <QUrl>

namespace xb {

void ArticleLinkOpener::Open(AbstractPlayerScreen& from, const QString& link) {
    const ArticleText::Link parsed = ArticleText::ClassifyLink(link.toStdString());
    try {
        switch (parsed.kind) {
        case ArticleText::LinkKind::Player:
            from.SeePlayerDetails(parsed.target);
            return;
        case ArticleText::LinkKind::Route:
            if (ScreenRoutes::App().Find(parsed.target)) {
                from.NavigateToScreen(parsed.target);
                return;
            }
            break;
        case ArticleText::LinkKind::Web: {
            const QUrl url(QString::fromStdString(parsed.target), QUrl::StrictMode);
            // The conditions run left to right, so the system is asked only for a strictly parsed
            // https address with a host. A false from OpenLink counts as a refusal too.
            if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() &&
                OsTaskHelper::OpenLink(parsed.target))
                return;
            break;
        }
        case ArticleText::LinkKind::Refused:
            break;
        }
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    Logger::Log("Refused link " + link.toStdString());
    from.ToastWithTranslation("inbox_link_refused");
}

} // namespace xb
