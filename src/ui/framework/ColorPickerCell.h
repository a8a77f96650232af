#pragma once
// One of the user's named colours in the colours list.

#include "ui/framework/VelkornComponent.h"

namespace xb {

struct CustomColor;

class ColorPickerCell : public VelkornComponent {
    Q_OBJECT

public:
    explicit ColorPickerCell(QQuickItem* root, QObject* parent = nullptr);

    void SetColor(const CustomColor& color);

    QPointer<QQuickItem> CellButton;
    QPointer<QQuickItem> ColorPreviewImage;
    QPointer<QQuickItem> ColorName;
};

} // namespace xb
