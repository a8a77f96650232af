/*
 * Writes a building's name, description, price and expected bonus into one cell, and shows a
 * status icon for a selected building. SetBuilding resets that icon, so SetIsSelected has to be
 * called after it.
 */
#include "ui/university/MyUniversityBuildingCell.h"

#include "model/MyUniversityBuilding.h"
#include "ui/framework/ItemProperties.h"
#include "ui/university/UniversityUi.h"

namespace xb {

MyUniversityBuildingCell::MyUniversityBuildingCell(QQuickItem* root, QObject* parent)
    : VelkornComponent(root, parent) {
    BindWidget(CellButton, "CellButton");
    BindWidget(BuildingTitle, "BuildingTitle", WidgetKind::Text);
    BindWidget(BuildingText, "BuildingText", WidgetKind::Text);
    BindWidget(BuildingExplanation, "BuildingExplanation", WidgetKind::Text);
    BindWidget(BuildingPrice, "BuildingPrice", WidgetKind::Text);
    BindWidget(BuildingStatusIcon, "BuildingStatusIcon");
}

void MyUniversityBuildingCell::SetBuilding(const MyUniversityBuilding& building) {
    SetText(BuildingTitle, building.Name);
    SetText(BuildingText, building.Description);
    SetText(BuildingPrice, std::to_string(building.Price));
    // Clears the mark left by an earlier building when the cell is filled again.
    SetVisible(BuildingStatusIcon, false);
    // Reputation bonuses use a sentence of their own. Both strings receive the same four arguments
    // in the same order: price, probability, bonus and the name of the bonus line, so a change to
    // the list affects both.
    const bool isReputation = building.Type == MyUniversityBuilding::BonusType::Reputation;
    SetText(
        BuildingExplanation,
        GetString(isReputation ? "university_my_stats_policies_pricing" : "university_my_building_pricing",
                  {building.Price, building.ProbabilityToGenerateBonus, building.Bonus,
                   GetString(UniversityUi::LineKey(building.Type))}));
}

void MyUniversityBuildingCell::SetIsSelected(bool isSelected) {
    SetVisible(BuildingStatusIcon, isSelected);
}

} // namespace xb
