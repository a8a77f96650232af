#pragma once
// The drop-down menu in a screen's corner over its dimming layer. Both fade
// in together; closing may keep the layer for a sheet the menu opens next.
// The screen that holds the menu decides its entries and handles them.

#include "ui/framework/VelkornComponent.h"

#include <QPointer>

namespace xb {

class GameCornerMenu : public VelkornComponent {
    Q_OBJECT

public:
    // `root` is a CornerMenu layout item.
    GameCornerMenu(QQuickItem* root, QObject* parent);

    void Show();
    void Hide(bool hideScrim);

    QPointer<QQuickItem> CanvasGroup;
    QPointer<QQuickItem> ScrimGroup;
    // Played on each opening; a layout may have none.
    QPointer<QObject> DisplayAnimation;

private slots:
    // A tap beside the menu closes it with its layer.
    void OnScrimClicked();
};

} // namespace xb
