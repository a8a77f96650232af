/*
 * Lists the facilities already built by the player's own university, one marked cell for each id
 * that the metadata knows. Forward entry loads the university's data, its metadata and the
 * university itself, and the list is drawn only when all three are there. Coming back keeps the
 * rows as they were.
 */
#include "ui/university/MyUniversityBuildingsScreen.h"

#include "careers/UniversityEngine.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/UiTasks.h"
#include "ui/university/MyUniversityBuildingCell.h"

#include <QQmlComponent>

namespace xb {

MyUniversityBuildingsScreen::MyUniversityBuildingsScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(EmptyView, "EmptyView");
    if (root) BuildingCellTemplate = root->property("buildingCellTemplate").value<QQmlComponent*>();
}

void MyUniversityBuildingsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack) return;
    auto& engine = UniversityEngine::GetInstance();
    myUniversityData = engine.GetMyUniversityData();
    if (myUniversityData && engine.UniversityMetadatas)
        metadata = engine.UniversityMetadatas->GetMetadataById(myUniversityData->UniversityId);
    university = myUniversityData ? engine.GetUniversityById(myUniversityData->UniversityId) : nullptr;
    // Must return before UpdateUi, which dereferences myUniversityData without a check. The screen
    // closes itself after CLOSE_DELAY_MS instead.
    if (!myUniversityData || !metadata || !university) {
        UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
        return;
    }
    UpdateUi();
}

void MyUniversityBuildingsScreen::UpdateUi() {
    if (Content) ObjectTreeUtils::DeleteChildItems(Content);
    for (const auto& id : myUniversityData->ListBuiltFacilities)
        AddBuildingCell(id);
    // Goes by the stored ids, not by the rows that were really added.
    SetVisible(EmptyView, myUniversityData->ListBuiltFacilities.empty());
}

void MyUniversityBuildingsScreen::AddBuildingCell(const std::string& id) {
    // Relies on the check made on entry, where the metadata could only be found through a non-null
    // UniversityMetadatas.
    const auto* building = UniversityEngine::GetInstance().UniversityMetadatas->GetBuildingById(id);
    // An id with no matching building is skipped and the remaining ones still get their rows.
    if (!building) return;
    QQuickItem* row = InstantiateTemplate(BuildingCellTemplate, Content, true);
    if (!row) return;
    auto* cell = new MyUniversityBuildingCell(row, row);
    cell->SetBuilding(*building);
    // Built already: the mark shows it.
    cell->SetIsSelected(true);
}

} // namespace xb
