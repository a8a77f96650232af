#pragma once
// One ring of the album: its picture and name once won; the layout's locked
// picture, faded, and the locked text until then.

#include "franchise/CollectableRings.h"
#include "ui/framework/VelkornComponent.h"

namespace xb {

class CollectableRingCell : public VelkornComponent {
    Q_OBJECT

public:
    CollectableRingCell(QQuickItem* root, QObject* parent);

    void SetRing(const CollectableRing& ring, bool isUnlocked);

    QPointer<QQuickItem> CellButton;
    QPointer<QQuickItem> CellCanvas;
    QPointer<QQuickItem> RingImage;
    QPointer<QQuickItem> RingName;
    // The picture of a ring still to win, under the packaged assets.
    static constexpr const char* LOCKED_RING_SPRITE = "Pictures/Rings/ring_locked.png";
    std::string LockedRingResKey = "rings_locked";
    double LockedRingOpacity = 0.45;
};

} // namespace xb
