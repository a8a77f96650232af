/*
 * Shows a named colour in a list cell: SetColor writes the name and paints the preview. No click
 * handler is attached to CellButton here.
 */
#include "ui/framework/ColorPickerCell.h"

#include "model/CustomColor.h"
#include "ui/framework/ColorUtils.h"

namespace xb {

ColorPickerCell::ColorPickerCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(CellButton, "CellButton");
    BindWidget(ColorPreviewImage, "ColorPreviewImage");
    BindWidget(ColorName, "ColorName", WidgetKind::Text);
}

void ColorPickerCell::SetColor(const CustomColor& color) {
    if (ColorName) ColorName->setProperty("text", QString::fromStdString(color.Name));
    // A code that ParseColor cannot read becomes transparent black.
    if (ColorPreviewImage) ColorPreviewImage->setProperty("color", ColorUtils::ParseColor(color.ColorCode));
}

} // namespace xb
