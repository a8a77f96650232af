/*
 * Wraps one card item: the constructor binds its widgets, SetMessage fills in the texts, and
 * SetBigMessage does the same, then adds the team's background and, on request, starts an
 * animation.
 */
#include "ui/season/InboxNewsCell.h"

#include "model/SportsTeam.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/season/ArticleText.h"

namespace xb {
InboxNewsCell::InboxNewsCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(BackgroundImage, "BackgroundImage", WidgetKind::Image);
    BindWidget(Title, "Title", WidgetKind::Text);
    BindWidget(Text, "Text", WidgetKind::Text);
    BindWidget(AuthorLabel, "AuthorLabel", WidgetKind::Text);
    BindWidget(ReadArticleButton, "ReadArticleButton");
    // May be null, so SetBigMessage checks it before the start.
    BackgroundAnimation = FindObject("BackgroundAnimation");
}

void InboxNewsCell::SetMessage(const PostmanMessage& message) {
    SetText(Title, message.subject);
    SetText(Text, ArticleText::ToRichText(message.body));
    if (AuthorLabel) SetText(AuthorLabel, message.sender);
    // Needs both a tag and a tagId, neither of them empty: a letter tagged "Draft" with an empty
    // tagId hides the button.
    if (ReadArticleButton)
        ReadArticleButton->setVisible(message.tag && !message.tag->empty() && message.tagId && !message.tagId->empty());
}

void InboxNewsCell::SetBigMessage(const PostmanMessage& message, const SportsTeam& team, bool shouldAnimate) {
    SetMessage(message);
    PictureCache::ShowIn(BackgroundImage, QStringLiteral("news_city/") + QString::fromStdString(team.City),
                         TeamUiUtils::GetTeamBackground(team.CustomBackgroundUrl, team.City));
    if (shouldAnimate && BackgroundAnimation) QMetaObject::invokeMethod(BackgroundAnimation, "start");
}

} // namespace xb
