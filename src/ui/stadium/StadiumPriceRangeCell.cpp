/*
 * Binds the three level buttons of one price row and keeps the chosen index in Selection, which
 * the report screen reads later; a click and a call from code go through the same SetSelection.
 */
#include "ui/stadium/StadiumPriceRangeCell.h"

namespace xb {

StadiumPriceRangeCell::StadiumPriceRangeCell(QQuickItem* root) : VelkornComponent(root, root) {
    BindWidget(Title, "Title", WidgetKind::Text);
    static constexpr const char* LEVEL_NAMES[LEVELS] = {"PriceLevel0", "PriceLevel1", "PriceLevel2"};
    for (int i = 0; i < LEVELS; ++i) {
        BindWidget(PriceLevels[static_cast<std::size_t>(i)], LEVEL_NAMES[i]);
        ConnectClick(LEVEL_NAMES[i], [this, i] { SetSelection(i); });
    }
    if (!root) return;
    PriceImage = root->property("priceImage").toString();
    TitleRes = root->property("titleRes").toString();
    DisabledColor = root->property("disabledColor").value<QColor>();
    // Without a picture the constructor stops here, so the title keeps the text the layout gave it
    // as well.
    if (PriceImage.isEmpty()) return;
    for (const auto& level : PriceLevels)
        if (level) level->setProperty("picture", PriceImage);
    if (Title) Title->setProperty("text", QString::fromStdString(GetString(TitleRes.toStdString())));
}

// Takes 0 to 2; another value is stored but leaves the three levels unlit.
void StadiumPriceRangeCell::SetSelection(int selection) {
    Selection = selection;
    // The layout tweens the level's colour over 0.25 s, in the current look's colours.
    for (int i = 0; i < LEVELS; ++i)
        if (QQuickItem* level = PriceLevels[static_cast<std::size_t>(i)])
            level->setProperty("selected", i == selection);
}

} // namespace xb
