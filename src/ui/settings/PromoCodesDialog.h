#pragma once
// The promo-code sheet of the settings: a typed code, looked up upper-cased
// and trimmed in the packaged list and then the live-operations list, gives
// its reward to the current save once per device. Every refusal is a toast
// and leaves the code available.

#include "mods/PromoCodes.h"
#include "ui/framework/GameBottomSheet.h"

#include <memory>

namespace xb {

class PromoCodesDialog : public GameBottomSheet {
    Q_OBJECT

public:
    explicit PromoCodesDialog(QQuickItem* root, QObject* parent = nullptr);

    void OnValidateClick();
    void ShowWithCode(const std::string& code);

    QPointer<QQuickItem> PromoCodeField;
    std::shared_ptr<const ::xb::PromoCodes> PromoCodes;

private:
    void GiveReward(const PromoCode& promoCode);
    void FinishRedemption(const std::string& code);
};

} // namespace xb
