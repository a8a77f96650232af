#pragma once
// One city of the new-career list: its name over its colour and crest.

#include "model/City.h"
#include "ui/framework/VelkornComponent.h"

namespace xb {

class CityCell : public VelkornComponent {
    Q_OBJECT

public:
    explicit CityCell(QQuickItem* root, QObject* parent = nullptr);

    // `displayName` is what the cell shows: the custom city has a name of its own.
    void SetCity(const City& city, const QString& displayName);

    QPointer<QQuickItem> CityName;
    QPointer<QQuickItem> CityBackground;
    QPointer<QQuickItem> CityLogo;
    QPointer<QQuickItem> Overlay;
    QPointer<QQuickItem> OverlayLogo;
};

} // namespace xb
