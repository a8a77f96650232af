#pragma once
// One row of the mods list: name, description, tag chips, the author and
// the installed mark; the row is the button.

#include "mods/ModsService.h"
#include "ui/framework/VelkornComponent.h"

#include <QColor>

class QQmlComponent;

namespace xb {

class ModCell : public VelkornComponent {
    Q_OBJECT

public:
    ModCell(QQuickItem* root, QObject* parent);

    void SetMod(const ModRecord& mod, bool isInstalled);

    QPointer<QQuickItem> CellButton;
    QPointer<QQuickItem> ModName;
    QPointer<QQuickItem> ModDescription;
    QPointer<QQuickItem> ChipsContainer;
    QPointer<QQuickItem> CreatorName;
    QPointer<QQuickItem> InstalledContainer;
    QQmlComponent* ChipTemplate = nullptr;
    QColor RegularChipColor;
    QColor FullRostersChipColor;
};

} // namespace xb
