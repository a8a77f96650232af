/*
 * Fills the title, the price hint and the state of the confirm button for one shop item, then
 * leaves the question and its answer to ConfirmPopup. PriceOf and MoneyFor read the same item
 * index, so a new item needs a case in both.
 */
#include "ui/online/road/MpGuildBuyItemDialog.h"

#include "ui/framework/ObjectTreeUtils.h"

namespace xb {

MpGuildBuyItemDialog::MpGuildBuyItemDialog(QQuickItem* root, QObject* parent) : ConfirmPopup(root, parent) {}

int MpGuildBuyItemDialog::PriceOf(int itemIndex, const MpGuildMetadata& metadata) {
    switch (itemIndex) {
    case 0:
        return metadata.ShieldPrice;
    case 1:
        return metadata.HomeProtectionPrice;
    case 2:
        return metadata.WinBonusItemPrice;
    default:
        return metadata.KarmaBombPrice;
    }
}

int MpGuildBuyItemDialog::MoneyFor(int itemIndex, const MpGuild& guild) {
    // Items 0 and 1 are paid from MoneyHome, items from 2 on from MoneyAway.
    return itemIndex <= 1 ? guild.MoneyHome : guild.MoneyAway;
}

QFuture<bool> MpGuildBuyItemDialog::Show(const MpGuild& guild, int itemIndex,
                                         const MpGuildMetadata& metadata) {
    const int price = PriceOf(itemIndex, metadata);
    const int money = MoneyFor(itemIndex, guild);
    const QVariantList names = Root() ? Root()->property("itemNames").toList() : QVariantList();
    // itemNames holds translation keys. Without a root the list is empty, so this test also guards
    // the Root() call below.
    if (itemIndex >= 0 && itemIndex < names.size())
        Root()->setProperty("title",
                            QString::fromStdString(GetString(names[itemIndex].toString().toStdString())));
    if (Root())
        Root()->setProperty(
            "hint", QString::fromStdString(GetString("mp_road_guild_items_buy_hint", {price, money})));
    // Exact money is enough: 300 against a price of 300 enables the button.
    if (QObject* confirm = ObjectTreeUtils::FindDeepChild(Root(), QStringLiteral("ConfirmButton")))
        confirm->setProperty("enabled", money >= price);
    return ShowForAnswer();
}

} // namespace xb
