/*
 * Shows one building of a ballpark and passes taps on its upgrade button to the owner's callback.
 * SetBuilding stores the shared ballpark and fills the cell, and OnFrame keeps the effect line
 * current while that building is under construction. The building's id, read once from the layout,
 * picks the texts, the metadata and the build to watch.
 */
#include "ui/online/ballparks/MpBallparkBuildingCell.h"

#include "model/StringExtensions.h"
#include "model/TimeUtils.h"
#include "ui/framework/ItemProperties.h"

#include <QVariant>

namespace xb {

MpBallparkBuildingCell::MpBallparkBuildingCell(QQuickItem* root, std::function<void(int)> onUpgrade)
    : VelkornComponent(root, root), onUpgrade_(std::move(onUpgrade)) {
    // Without a root the id stays 0, which is itself a real building: the one that makes the gold.
    if (root) buildingId_ = root->property("buildingId").toInt();
    BindWidget(NameLabel, "BuildingName", WidgetKind::Text);
    BindWidget(EffectLabel, "BuildingEffect", WidgetKind::Text);
    BindWidget(UpgradeButton, "UpgradeButton");
    ConnectClick("UpgradeButton", [this] {
        if (onUpgrade_) onUpgrade_(buildingId_);
    });
}

std::string MpBallparkBuildingCell::EffectValue(const MpBallpark& ballpark, int buildingId, int level) {
    // Building 0 takes its figure from the metadata and ignores the level; for the others level 3
    // gives "30%".
    if (buildingId == 0) return std::to_string(ballpark.GetMetadataByBuildingId(0).GoldGeneration);
    return StringExtensions::Format("{0}%", level * 10);
}

std::string MpBallparkBuildingCell::ArrayEntry(const char* key) const {
    const auto entries = GetStringArray(key);
    // The id comes from the layout and may lie outside the translated list; the text is then empty
    // instead of a read past its end.
    return buildingId_ >= 0 && buildingId_ < static_cast<int>(entries.size())
               ? entries[static_cast<std::size_t>(buildingId_)]
               : std::string();
}

bool MpBallparkBuildingCell::IsUnderConstruction() const {
    return ballpark_ && ballpark_->IsBuilding && ballpark_->BuildingId == buildingId_;
}

void MpBallparkBuildingCell::SetBuilding(std::shared_ptr<const MpBallpark> ballpark, int level) {
    ballpark_ = std::move(ballpark);
    // A null ballpark also ends the countdown, while the labels keep their last texts.
    if (!ballpark_) return;
    SetText(NameLabel, StringExtensions::Format(ArrayEntry("mp_ballpark_buildings"), level));
    // During construction the effect line belongs to OnFrame, called below, so it is not filled
    // here.
    if (!IsUnderConstruction())
        SetText(EffectLabel, StringExtensions::Format(ArrayEntry("mp_ballpark_buildings_effects"),
                                                      EffectValue(*ballpark_, buildingId_, level)));
    // Hidden at the top level. This has to come before OnFrame, which shows the button again for a
    // build whose time is up.
    SetVisible(UpgradeButton, level < ballpark_->GetMetadataByBuildingId(buildingId_).MaxLevel);
    OnFrame();
}

void MpBallparkBuildingCell::OnFrame() {
    if (!IsUnderConstruction()) return;
    // An empty result means the end time has passed; the line then says completed and the button
    // returns, whatever the level.
    if (const auto remaining =
            TimeUtils::GetRemainingDuration(static_cast<double>(ballpark_->BuildingEndTime))) {
        SetText(EffectLabel, GetString("mp_ballpark_upgrade_progress", {*remaining}));
        return;
    }
    SetText(EffectLabel, GetString("mp_ballpark_upgrade_completed"));
    SetVisible(UpgradeButton, true);
}

} // namespace xb
