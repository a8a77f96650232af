/*
 * Fills one help row with its article's title, and exposes the row's root item as the button to
 * click.
 */
#include "ui/shell/HelpCell.h"

namespace xb {

HelpCell::HelpCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    CellButton = root;
    BindWidget(Title, "Title", WidgetKind::Text);
}

void HelpCell::SetMessage(const HelpMessage& message) {
    if (Title) Title->setProperty("text", QString::fromStdString(message.Title));
}

} // namespace xb
