#pragma once
// The question before a guild buys a shop item: its name, its price against
// the paying department's money, and a yes that is only enabled when the
// money covers the price.

#include "online/MpGuild.h"
#include "online/MpRoadTrip.h"
#include "ui/framework/ConfirmPopup.h"

namespace xb {

class MpGuildBuyItemDialog : public ConfirmPopup {
    Q_OBJECT

public:
    explicit MpGuildBuyItemDialog(QQuickItem* root, QObject* parent = nullptr);

    // The price of the item at `itemIndex` (shield, home protection, win
    // bonus, karma bomb) and the money of the department that pays it.
    static int PriceOf(int itemIndex, const MpGuildMetadata& metadata);
    static int MoneyFor(int itemIndex, const MpGuild& guild);

    QFuture<bool> Show(const MpGuild& guild, int itemIndex, const MpGuildMetadata& metadata);
    using ConfirmPopup::Show;
};

} // namespace xb
