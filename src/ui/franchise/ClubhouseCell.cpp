/*
 * Paints the label, icon and icon background of a cell in a given colour, in the light look only;
 * a widget that the layout lacks is skipped.
 */
#include "ui/franchise/ClubhouseCell.h"

#include <QQuickItem>

namespace xb {

ClubhouseCell::ClubhouseCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(IconBackground, "IconBackground");
    BindWidget(Icon, "Icon", WidgetKind::Image);
    BindWidget(Label, "Label", WidgetKind::Text);
    // A layout that does not declare the property leaves the field at its initial value.
    if (root && root->property("shouldColorizeIcon").isValid())
        ShouldColorizeIcon = root->property("shouldColorizeIcon").toBool();
}

void ClubhouseCell::SetColor(const QColor& color, bool isDarkMode) {
    // The dark look keeps the layout's own colours.
    if (isDarkMode) return;
    if (Label) Label->setProperty("color", color);
    if (IconBackground) IconBackground->setProperty("tint", color);
    if (Icon && ShouldColorizeIcon) Icon->setProperty("color", color);
}

} // namespace xb
