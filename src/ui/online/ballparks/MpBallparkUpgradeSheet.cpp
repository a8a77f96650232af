/*
 * Remembers which building the confirm button stands for and passes it to the owner's callback on
 * a tap. PrepareConfirm sets it, so it has to run for each building shown; Fill changes only the
 * texts.
 */
#include "ui/online/ballparks/MpBallparkUpgradeSheet.h"

#include "ui/framework/ItemProperties.h"

namespace xb {

MpBallparkUpgradeSheet::MpBallparkUpgradeSheet(QQuickItem* root, std::function<void(int)> onConfirm)
    : GameBottomSheet(root, root), onConfirm_(std::move(onConfirm)) {
    BindWidget(PriceLabel, "UpgradePriceLabel", WidgetKind::Text);
    BindWidget(HintLabel, "UpgradeHintLabel", WidgetKind::Text);
    BindWidget(ConfirmButton, "UpgradeConfirmButton");
    ConnectClick("UpgradeConfirmButton", [this] {
        if (confirmBuilding_ >= 0 && onConfirm_) onConfirm_(confirmBuilding_);
    });
    ConnectClick("UpgradeCancelButton", [this] { Hide(true); });
}

void MpBallparkUpgradeSheet::Fill(const std::string& price, const std::string& hint) {
    SetText(PriceLabel, price);
    SetText(HintLabel, hint);
}

void MpBallparkUpgradeSheet::PrepareConfirm(int buildingId, int gold, int cost) {
    // Equal amounts pass: 500 gold for a cost of 500 stores the id, 499 stores -1 and so drops an
    // earlier building.
    confirmBuilding_ = gold >= cost ? buildingId : -1;
    if (ConfirmButton) ConfirmButton->setProperty("enabled", CanConfirm());
}

} // namespace xb
