/*
 * Draws one ring of the album either as won or as locked. The constructor takes the widgets and
 * the layout's overrides, and SetRing can then be called repeatedly with different rings, since it
 * sets the opacity, the name and the lock state each time.
 */
#include "ui/history/CollectableRingCell.h"

#include "model/Logger.h"
#include "model/Resources.h"
#include "ui/history/HistoryTexts.h"

#include <QUrl>

namespace xb {

CollectableRingCell::CollectableRingCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(CellButton, "CellButton");
    BindWidget(CellCanvas, "CellCanvas");
    BindWidget(RingImage, "RingImage", WidgetKind::Image);
    BindWidget(RingName, "RingName", WidgetKind::Text);
    if (root) {
        // A layout that does not define the property gives an invalid QVariant, and the default
        // from the header stays.
        if (const QVariant key = root->property("lockedRingResKey"); key.isValid())
            LockedRingResKey = key.toString().toStdString();
        if (const QVariant opacity = root->property("lockedRingOpacity"); opacity.isValid())
            LockedRingOpacity = opacity.toDouble();
    }
}

void CollectableRingCell::SetRing(const CollectableRing& ring, bool isUnlocked) {
    if (CellCanvas) CellCanvas->setOpacity(isUnlocked ? 1.0 : LockedRingOpacity);
    const std::string sprite = isUnlocked ? ring.Sprite : std::string(LOCKED_RING_SPRITE);
    if (RingImage) {
        // Resolving the path may throw; catching it here lets the name and the lock state below
        // still be set.
        try {
            RingImage->setProperty(
                "source", QUrl::fromLocalFile(QString::fromStdString(Resources::Resolve(sprite).string())));
        } catch (const std::exception& e) {
            // A ring whose picture is missing keeps its name.
            Logger::LogException(e);
        }
    }
    SetText(RingName, isUnlocked ? ring.Name : GetString(LockedRingResKey));
    if (RingName) RingName->setProperty("isLocked", !isUnlocked);
}

} // namespace xb
