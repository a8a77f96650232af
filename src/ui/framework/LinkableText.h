#pragma once
// A label whose rich text holds links: a tapped link "player/<id>" opens that
// player's card through the parent screen's SeePlayerDetails(QString) slot.

#include "ui/framework/VelkornComponent.h"

namespace xb {

class LinkableText : public VelkornComponent {
    Q_OBJECT

public:
    static constexpr const char* PLAYER_LINK_PREFIX = "player/";

    // `label` is a QML Text whose linkActivated signal is followed.
    explicit LinkableText(QQuickItem* label, QObject* parent = nullptr);

    // The player id of a link, or empty when it is no player link.
    static QString PlayerIdOfLink(const QString& link);

    QPointer<QObject> ParentScreen;

public slots:
    void OnLinkActivated(const QString& link);
};

} // namespace xb
