/*
 * Lists the custom colours held by DataContainer and writes edits back to it. Opening the sheet
 * sets editedColor: the clicked cell's colour for an edit, empty for a new one; validating and
 * deleting then act on that choice. Both load the whole list, alter their copy, save it and
 * rebuild the cells from DataContainer.
 */
#include "ui/framework/ColorsPickerScreen.h"

#include "state/DataContainer.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ColorPickerCell.h"
#include "ui/framework/ColorPickerDialog.h"
#include "ui/framework/ObjectTreeUtils.h"

#include <QQmlComponent>
#include <QRegularExpression>
#include <algorithm>

namespace xb {

ColorsPickerScreen::ColorsPickerScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(EmptyHint, "EmptyHint", WidgetKind::Text);
    if (root) ColorCellTemplate = root->property("colorCellTemplate").value<QQmlComponent*>();
    // The member ColorPickerDialog hides the class of the same name in this scope, hence the
    // qualified ::xb:: name below.
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("ColorPickerDialog")))
        ColorPickerDialog = new ::xb::ColorPickerDialog(sheet, sheet);
    ConnectClick("AddColorButton", [this] { OnAddCustomColorClick(); });
    ConnectClick("ValidateButton", [this] { OnValidateClick(); });
    ConnectClick("DeleteColorButton", [this] { OnDeleteColorClick(); });
}

void ColorsPickerScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(std::move(args), fromBack);
    UpdateUi();
}

void ColorsPickerScreen::UpdateUi() {
    if (!Content) return;
    // Old cells go first because every colour is added again below; otherwise each refresh would
    // repeat the list.
    ObjectTreeUtils::DeleteChildItems(Content);
    const std::vector<CustomColor> colors = DataContainer::Instance().GetListCustomColors();
    for (const CustomColor& color : colors)
        AddColorCell(color);
    if (EmptyHint) EmptyHint->setVisible(colors.empty());
}

void ColorsPickerScreen::AddColorCell(const CustomColor& customColor) {
    QQuickItem* row = InstantiateTemplate(ColorCellTemplate, Content, true);
    if (!row) return;
    auto* cell = new ColorPickerCell(row, row);
    cell->SetColor(customColor);
    // The handler holds its own copy of the colour, since the list UpdateUi loops over ends with
    // that call. Saving here rebuilds the cells, which renews the copies.
    ClickRelay::Connect(
        cell->CellButton ? cell->CellButton.data() : row, [this, customColor] { OnColorClick(customColor); },
        row);
}

void ColorsPickerScreen::OnColorClick(const CustomColor& customColor) {
    editedColor = customColor;
    if (ColorPickerDialog) ColorPickerDialog->Show(customColor);
}

void ColorsPickerScreen::OnAddCustomColorClick() {
    // An empty editedColor is what makes OnValidateClick append instead of replace.
    editedColor.reset();
    if (ColorPickerDialog) ColorPickerDialog->Show();
}

bool ColorsPickerScreen::IsValidColor(const QString& code, const QString& name) {
    static const QRegularExpression sixHexDigits(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    return sixHexDigits.match(code).hasMatch() && name.size() >= 2;
}

void ColorsPickerScreen::OnValidateClick() {
    if (!ColorPickerDialog) return;
    const QString name = ColorPickerDialog->ColorNameField
                             ? ColorPickerDialog->ColorNameField->property("text").toString()
                             : QString();
    // Upper-cased before the check and the save, so a typed #ab12ef is stored as #AB12EF. A
    // missing field reads as empty and fails IsValidColor.
    const QString code = ColorPickerDialog->HexCodeField
                             ? ColorPickerDialog->HexCodeField->property("text").toString().toUpper()
                             : QString();
    if (!IsValidColor(code, name)) return;
    DataContainer& hub = DataContainer::Instance();
    std::vector<CustomColor> colors = hub.GetListCustomColors();
    if (editedColor) {
        const auto found = std::find_if(colors.begin(), colors.end(), [this](const CustomColor& color) {
            return color.Id == editedColor->Id;
        });
        // An edited colour no longer in the list is not added back; the list is saved as it
        // stands.
        if (found != colors.end()) {
            found->Name = name.toStdString();
            found->ColorCode = code.toStdString();
        }
    } else {
        CustomColor color;
        color.Name = name.toStdString();
        color.ColorCode = code.toStdString();
        colors.push_back(std::move(color));
    }
    hub.SaveCustomColors(colors);
    UpdateUi();
}

void ColorsPickerScreen::OnDeleteColorClick() {
    if (!editedColor) return;
    DataContainer& hub = DataContainer::Instance();
    std::vector<CustomColor> colors = hub.GetListCustomColors();
    std::erase_if(colors, [this](const CustomColor& color) { return color.Id == editedColor->Id; });
    hub.SaveCustomColors(colors);
    // Reset only after the erase, whose predicate reads editedColor->Id. A second delete click
    // then does nothing until a cell is chosen again.
    editedColor.reset();
    UpdateUi();
    if (ColorPickerDialog) ColorPickerDialog->Hide(true);
}

} // namespace xb
