#pragma once
// One row of the training checklist: icon, title, hint, and the highlight
// of the rows worth doing first, whose colours the layout takes from the look.

#include "ui/framework/VelkornComponent.h"
#include "ui/shell/TrainingChecklist.h"

namespace xb {

class TrainingChecklistCell : public VelkornComponent {
    Q_OBJECT

public:
    TrainingChecklistCell(QQuickItem* root, QObject* parent);

    void SetItem(const TrainingChecklistItem& item);

    QPointer<QQuickItem> CellButton;
    QPointer<QQuickItem> CellBackground;
    QPointer<QQuickItem> Icon;
    QPointer<QQuickItem> Title;
    QPointer<QQuickItem> Hint;
};

} // namespace xb
