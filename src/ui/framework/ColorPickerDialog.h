#pragma once
// The sheet that adds or edits one of the user's named colours: a name, a
// colour chooser and the colour's code, which follows the chooser.

#include "ui/framework/GameBottomSheet.h"

#include <QColor>

namespace xb {

struct CustomColor;

class ColorPickerDialog : public GameBottomSheet {
    Q_OBJECT

public:
    explicit ColorPickerDialog(QQuickItem* root, QObject* parent = nullptr);

    // A new colour, starting from the theme's primary colour.
    void Show() override;
    // The colour to edit, with the delete button.
    void Show(const CustomColor& customColor);
    void OnValidateClick();

    QPointer<QQuickItem> ColorNameField;
    QPointer<QQuickItem> HexCodeField;
    QPointer<QQuickItem> ColorPicker;
    QPointer<QQuickItem> ColorPreview;
    QPointer<QQuickItem> DeleteColorButton;
    QColor selectedColor;

    // "#" and the six upper-case hexadecimal digits of the colour.
    static QString HexCodeOf(const QColor& color);

private slots:
    void OnPickerColorChanged();

private:
    void SetPickerColor(const QColor& color);
};

} // namespace xb
