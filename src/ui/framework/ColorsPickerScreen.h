#pragma once
// The user's own named team colours, shared by every save slot: the list, and
// the sheet that adds, edits and deletes them. A colour is kept only with a
// name of two characters or more and a code of "#" and six hexadecimal digits.

#include "model/CustomColor.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <optional>

class QQmlComponent;

namespace xb {

class ColorPickerDialog;

class ColorsPickerScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit ColorsPickerScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_COLOR_PICKER"; }

    void UpdateUi();
    void AddColorCell(const CustomColor& customColor);
    void OnColorClick(const CustomColor& customColor);
    void OnAddCustomColorClick();
    void OnValidateClick();
    void OnDeleteColorClick();

    // Whether a typed code and name may be kept.
    static bool IsValidColor(const QString& code, const QString& name);

    QPointer<QQuickItem> Content;
    QPointer<QQmlComponent> ColorCellTemplate;
    QPointer<::xb::ColorPickerDialog> ColorPickerDialog;
    QPointer<QQuickItem> EmptyHint;
    std::optional<CustomColor> editedColor;
};

} // namespace xb
