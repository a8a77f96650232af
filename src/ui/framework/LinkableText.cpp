/*
 * Turns a tapped link in a label into a call on the parent screen: the label's signal reaches
 * OnLinkActivated, which extracts the player id and passes it on.
 */
#include "ui/framework/LinkableText.h"

#include "model/Logger.h"

namespace xb {

LinkableText::LinkableText(QQuickItem* label, QObject* parent) : VelkornComponent(label, parent) {
    if (label) connect(label, SIGNAL(linkActivated(QString)), this, SLOT(OnLinkActivated(QString)));
}

// "player/42" gives "42"; a link without the prefix gives an empty string, which OnLinkActivated
// drops.
QString LinkableText::PlayerIdOfLink(const QString& link) {
    if (!link.contains(QLatin1String(PLAYER_LINK_PREFIX))) return {};
    return QString(link).remove(QLatin1String(PLAYER_LINK_PREFIX));
}

void LinkableText::OnLinkActivated(const QString& link) {
    if (link.isEmpty()) return;
    Logger::Log("Link is " + link.toStdString());
    const QString playerId = PlayerIdOfLink(link);
    if (!ParentScreen || playerId.isEmpty()) return;
    QMetaObject::invokeMethod(ParentScreen, "SeePlayerDetails", Q_ARG(QString, playerId));
}

} // namespace xb
