#pragma once
// One card of the news feed: an ordinary card, or a large one over the
// team's city picture.

#include "text/PostmanMessage.h"
#include "ui/framework/VelkornComponent.h"

namespace xb {

class SportsTeam;

class InboxNewsCell : public VelkornComponent {
    Q_OBJECT

public:
    explicit InboxNewsCell(QQuickItem* root, QObject* parent = nullptr);

    void SetMessage(const PostmanMessage& message);
    void SetBigMessage(const PostmanMessage& message, const SportsTeam& team, bool shouldAnimate);

    QPointer<QQuickItem> BackgroundImage;
    QPointer<QQuickItem> Title;
    QPointer<QQuickItem> Text;
    QPointer<QQuickItem> AuthorLabel;
    QPointer<QQuickItem> ReadArticleButton;
    QPointer<QObject> BackgroundAnimation;
};

} // namespace xb
