#pragma once
// One entry of the clubhouse: an icon on a tinted disc and its caption, in
// the club's colour outside dark mode.

#include "ui/framework/VelkornComponent.h"

#include <QColor>

namespace xb {

class ClubhouseCell : public VelkornComponent {
    Q_OBJECT

public:
    explicit ClubhouseCell(QQuickItem* root, QObject* parent = nullptr);

    void SetColor(const QColor& color, bool isDarkMode);

    QPointer<QQuickItem> IconBackground;
    QPointer<QQuickItem> Icon;
    QPointer<QQuickItem> Label;
    bool ShouldColorizeIcon = true;
};

} // namespace xb
