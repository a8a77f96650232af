/*
 * Runs the sheet for naming and choosing a colour. Whether the colour comes from the user or from
 * a Show call, it passes through OnPickerColorChanged, which copies the chooser's colour into
 * selectedColor, the preview and the code field. The code field is only written here, not read
 * back.
 */
#include "ui/framework/ColorPickerDialog.h"

#include "model/CustomColor.h"
#include "ui/framework/ColorUtils.h"

namespace xb {

ColorPickerDialog::ColorPickerDialog(QQuickItem* root, QObject* parent) : GameBottomSheet(root, parent) {
    BindWidget(ColorNameField, "ColorNameField", WidgetKind::Text);
    BindWidget(HexCodeField, "HexCodeField", WidgetKind::Text);
    BindWidget(ColorPicker, "ColorPicker");
    BindWidget(ColorPreview, "ColorPreview");
    BindWidget(DeleteColorButton, "DeleteColorButton");
    // The chooser's signal is declared in QML, so the connection is made by name at run time.
    if (ColorPicker) connect(ColorPicker, SIGNAL(colorChanged()), this, SLOT(OnPickerColorChanged()));
    ConnectClick("ValidateButton", [this] { OnValidateClick(); });
}

// Alpha is dropped: red 30, green 99, blue 233 gives "#1E63E9" at any opacity.
QString ColorPickerDialog::HexCodeOf(const QColor& color) {
    return color.name(QColor::HexRgb).toUpper();
}

void ColorPickerDialog::Show() {
    GameBottomSheet::Show();
    if (ColorNameField) ColorNameField->setProperty("text", QString());
    SetPickerColor(ColorUtils::Instance().PrimaryColor);
    if (DeleteColorButton) DeleteColorButton->setVisible(false);
}

void ColorPickerDialog::Show(const CustomColor& customColor) {
    // The reset for a new colour runs first and the edited colour then overwrites it, so the
    // delete button has to be shown after this call.
    Show();
    if (ColorNameField) ColorNameField->setProperty("text", QString::fromStdString(customColor.Name));
    SetPickerColor(ColorUtils::ParseColor(customColor.ColorCode));
    if (DeleteColorButton) DeleteColorButton->setVisible(true);
}

void ColorPickerDialog::OnValidateClick() {
    Hide(true);
}

void ColorPickerDialog::OnPickerColorChanged() {
    // Without a chooser selectedColor keeps its earlier value.
    if (!ColorPicker) return;
    selectedColor = ColorPicker->property("color").value<QColor>();
    if (ColorPreview) ColorPreview->setProperty("color", selectedColor);
    if (HexCodeField) HexCodeField->setProperty("text", HexCodeOf(selectedColor));
}

void ColorPickerDialog::SetPickerColor(const QColor& color) {
    if (ColorPicker)
        QMetaObject::invokeMethod(ColorPicker, "pick", Q_ARG(QVariant, QVariant::fromValue(color)));
    // The chooser reports no change for its own colour; the code must show it anyway.
    OnPickerColorChanged();
}

} // namespace xb
