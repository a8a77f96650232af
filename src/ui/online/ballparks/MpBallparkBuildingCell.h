#pragma once
// One building of the user's ballpark: its name and level, what it brings,
// and the way to its upgrade. While it is the building under construction
// its line counts down to the build's end, then offers the upgrade again so
// that a tap reloads the finished ballpark.

#include "online/MpBallpark.h"
#include "ui/framework/VelkornComponent.h"

#include <functional>
#include <memory>
#include <string>

namespace xb {

class MpBallparkBuildingCell : public VelkornComponent {
    Q_OBJECT

public:
    // `onUpgrade` gets the cell's building id, set by the layout.
    MpBallparkBuildingCell(QQuickItem* root, std::function<void(int)> onUpgrade);

    int BuildingId() const { return buildingId_; }
    void SetBuilding(std::shared_ptr<const MpBallpark> ballpark, int level);
    // The countdown of the building under construction, once a frame.
    void OnFrame();

    // The value the effect line names: the gold the ballpark makes, else a
    // tenth per level as a percentage.
    static std::string EffectValue(const MpBallpark& ballpark, int buildingId, int level);

    QPointer<QQuickItem> NameLabel;
    QPointer<QQuickItem> EffectLabel;
    QPointer<QQuickItem> UpgradeButton;

private:
    bool IsUnderConstruction() const;
    std::string ArrayEntry(const char* key) const;

    int buildingId_ = 0;
    std::function<void(int)> onUpgrade_;
    std::shared_ptr<const MpBallpark> ballpark_;
};

} // namespace xb
