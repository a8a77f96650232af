#pragma once
// One article row of the help list: its title; the row is the button.

#include "ui/framework/VelkornComponent.h"
#include "ui/shell/HelpMessages.h"

namespace xb {

class HelpCell : public VelkornComponent {
    Q_OBJECT

public:
    HelpCell(QQuickItem* root, QObject* parent);

    void SetMessage(const HelpMessage& message);

    QPointer<QQuickItem> CellButton;
    QPointer<QQuickItem> Title;
};

} // namespace xb
