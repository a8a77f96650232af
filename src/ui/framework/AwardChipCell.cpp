/*
 * Fills a chip with an award title and picks its background. SetAward writes the title into the
 * two text items, and SetBackgroundColor reads it back from AwardTitle to choose the colour, so
 * the title has to be set first or the choice rests on the previous text.
 */
#include "ui/framework/AwardChipCell.h"

#include "ui/framework/ItemProperties.h"

#include <QQuickItem>

namespace xb {

AwardChipCell::AwardChipCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(ChipBackground, "ChipBackground");
    BindWidget(AwardChip, "AwardChip", WidgetKind::Text);
    BindWidget(AwardTitle, "AwardTitle", WidgetKind::Text);
    // The layout's colours are read once, here; without a root both stay invalid colours.
    if (root) {
        LegendaryColor = root->property("legendaryColor").value<QColor>();
        EventPlayerColor = root->property("eventPlayerColor").value<QColor>();
    }
}

void AwardChipCell::SetAward(const std::string& title) {
    SetText(AwardChip, title);
    SetText(AwardTitle, title);
}

void AwardChipCell::SetBackgroundColor(const QColor& color) {
    QColor shown = color;
    const std::string title = AwardTitle ? AwardTitle->property("text").toString().toStdString() : std::string();
    if (title == GetString("legendary_player_title") || title == GetString("legendary_player_shiny_title"))
        shown = LegendaryColor;
    else if (title == GetString("event_player_title"))
        shown = EventPlayerColor;
    if (ChipBackground) ChipBackground->setProperty("color", shown);
}

} // namespace xb
