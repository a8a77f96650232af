/*
 * Fills one checklist row from an item: the constructor looks up the row's widgets once, and
 * SetItem writes the item's values into their properties. A widget the layout lacks is skipped.
 */
#include "ui/shell/TrainingChecklistCell.h"

#include "ui/framework/ColorUtils.h"

namespace xb {

TrainingChecklistCell::TrainingChecklistCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    // The whole row is the tap target, so the root itself serves as the button.
    CellButton = root;
    BindWidget(CellBackground, "CellBackground");
    BindWidget(Icon, "Icon", WidgetKind::Image);
    BindWidget(Title, "Title", WidgetKind::Text);
    BindWidget(Hint, "Hint", WidgetKind::Text);
}

void TrainingChecklistCell::SetItem(const TrainingChecklistItem& item) {
    if (Icon) {
        Icon->setProperty("name", QString::fromStdString(item.Icon));
        Icon->setProperty("color", ColorUtils::ParseColor(item.IconColor));
    }
    if (Title) Title->setProperty("text", QString::fromStdString(item.Title));
    if (Hint) Hint->setProperty("text", QString::fromStdString(item.Hint));
    if (CellButton) CellButton->setProperty("highlighted", item.IsHighlighted);
}

} // namespace xb
