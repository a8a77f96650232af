#pragma once
// The sheet of one building's upgrade: its price in gold, what the next
// level brings, and the confirm action, which is offered only when the
// ballpark's gold covers the price.

#include "ui/framework/GameBottomSheet.h"

#include <functional>
#include <string>

namespace xb {

class MpBallparkUpgradeSheet : public GameBottomSheet {
    Q_OBJECT

public:
    // `onConfirm` gets the building the sheet was last prepared for.
    MpBallparkUpgradeSheet(QQuickItem* root, std::function<void(int)> onConfirm);

    void Fill(const std::string& price, const std::string& hint);
    // The confirm action for `buildingId`, enabled when `gold` covers `cost`.
    void PrepareConfirm(int buildingId, int gold, int cost);
    bool CanConfirm() const { return confirmBuilding_ >= 0; }

    QPointer<QQuickItem> PriceLabel;
    QPointer<QQuickItem> HintLabel;
    QPointer<QQuickItem> ConfirmButton;

private:
    std::function<void(int)> onConfirm_;
    // -1 while the confirm action is disabled.
    int confirmBuilding_ = -1;
};

} // namespace xb
