#pragma once
// The latest news of the league as a feed of cards, a large card over the
// team's city at the top and after every six ordinary ones. A card whose
// letter points to an article opens it. Every visit marks the news read.

#include "text/PostmanMessage.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>

class QQmlComponent;

namespace xb {

class InboxNewsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int BIG_CARD_EVERY = 7;

    explicit InboxNewsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_NEWS"; }

    void UpdateUi();
    void OnMessageClick(const std::shared_ptr<PostmanMessage>& message);

    QPointer<QQuickItem> ScrollView;
    QPointer<QQuickItem> Content;
    QPointer<QQmlComponent> InboxNewsCellTemplate;
    QPointer<QQmlComponent> InboxNewsBigCellTemplate;
    QPointer<QQuickItem> EmptyView;

public slots:
    void OnLinkActivated(const QString& link);
};

} // namespace xb
