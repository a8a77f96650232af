// The guild screen's money pages: the bank and its transfers to the
// departments, the park and its upgrade, and the home-games and away-games
// shops. The device checks roles and prices before it asks; the server
// applies every rule, and after each success the guild is loaded again.

#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/ItemProperties.h"
#include "ui/online/road/MpGuildBuyItemDialog.h"
#include "ui/online/road/MpGuildGiveMoneyDialog.h"
#include "ui/online/road/MpRoadGuildScreen.h"

#include <QFuture>

namespace xb {

// Needs a loaded guild, as do the other page updates here. The transfer buttons appear for the
// admin and for a holder of the finance role; without a profile only the admin test can show them.
void MpRoadGuildScreen::UpdateFinanceUi() {
    SetText(BankMoneyLabel, std::to_string(guild->MoneyNotUsed));
    SetText(ParkMoneyLabel, std::to_string(guild->MoneyPark));
    SetText(HomeMoneyLabel, std::to_string(guild->MoneyHome));
    SetText(AwayMoneyLabel, std::to_string(guild->MoneyAway));
    SetVisible(GiveMoneyButtons, IsAdmin() || (currentMpProfile && guild->HasFinanceRole(*currentMpProfile)));
}

void MpRoadGuildScreen::OnOpenGiveMoneyDialogClick(int index) {
    if (!guild || !giveMoneyDialog) return;
    // The role is tested again at the click, so the rule does not rest on the buttons being
    // hidden.
    if (!IsAdmin() && !(currentMpProfile && guild->HasFinanceRole(*currentMpProfile))) return;
    const QPointer<MpRoadGuildScreen> self(this);
    giveMoneyDialog->Show(*guild, index).then(this, [self, index](int amount) {
        // An amount below 1 means that there is nothing to transfer, so no request is sent. The
        // index names the department and goes unchanged to both the dialog and the server.
        if (!self || amount < 1) return;
        self->SendChange(
            [amount, index](const Reply& reply) {
                VelkornApiHelper::GiveMoneyToGuildDepartment(amount, index, GetSessionId().value_or(""),
                                                             reply);
            },
            [self](const MpApiResponse&) {
                // The page is redrawn from the guild held now, and LoadGuildInfo then asks for the
                // new sums; none of them is worked out on the device.
                self->UpdateUi();
                self->LoadGuildInfo();
                self->ToastWithTranslation("mp_road_guild_finance_give_money_success");
            },
            false);
    });
}

void MpRoadGuildScreen::UpdateParkPageUi() {
    const MpGuildMetadata& metadata = Metadata();
    const int level = guild->AdjustedLevel();
    SetText(ParkPageMoneyLabel, std::to_string(guild->MoneyPark));
    SetText(ParkLevelLabel, std::to_string(level));
    // Each limit grows in step with the adjusted level: at 200 per level, level 3 shows 600.
    SetText(ParkLimitsLabel, GetString("mp_road_guild_park_level_limits",
                                       {metadata.RevenuesPerLevel * level, metadata.MaxMoneyPerLevel * level,
                                        metadata.AllowedShieldsPerLevel * level}));
    const bool mayUpgrade = IsAdmin() || (currentMpProfile && guild->HasParkRole(*currentMpProfile));
    // The button needs both a role and room to grow. The room is judged by the stored Level, not
    // by the adjusted one that the page shows.
    SetVisible(UpgradeButton, guild->Level < metadata.MaxParkLevel && mayUpgrade);
}

void MpRoadGuildScreen::OnGuildLevelClick() {
    if (!guild || !(IsAdmin() || (currentMpProfile && guild->HasParkRole(*currentMpProfile)))) return;
    const auto& prices = Metadata().ParkUpgradePrices;
    // The stored level is also the index of the next upgrade's price. With 4 prices, level 0 pays
    // prices[0] and level 3 pays prices[3], while level 4 has no next step. The lower bound keeps
    // a negative level from being used as an index.
    const bool hasNext = guild->Level >= 0 && guild->Level < static_cast<int>(prices.size());
    SetText(LevelSheetLevel, std::to_string(guild->AdjustedLevel()));
    // The highest level has no price: nothing more to buy.
    SetText(LevelSheetPrice, hasNext ? GetString("mp_road_guild_park_upgrade_hint",
                                                 {prices[static_cast<std::size_t>(guild->Level)]})
                                     : GetString("mp_road_guild_park_max_level"));
    // hasNext must come first, since it stops the price from being read past the end of the list.
    // Park money equal to the price is enough.
    if (LevelSheetNextButton)
        LevelSheetNextButton->setProperty(
            "enabled", hasNext && guild->MoneyPark >= prices[static_cast<std::size_t>(guild->Level)]);
    if (levelSheet) levelSheet->Show();
}

// Sends no level or price, only the session. After success the guild is loaded again, which brings
// the new level and the money left.
void MpRoadGuildScreen::OnUpgradeGuildClick() {
    if (levelSheet) levelSheet->Hide(true);
    const QPointer<MpRoadGuildScreen> self(this);
    SendChange(
        [](const Reply& reply) { VelkornApiHelper::UpgradeGuildPark(GetSessionId().value_or(""), reply); },
        [self](const MpApiResponse&) {
            self->UpdateUi();
            self->LoadGuildInfo();
            // The guild may be gone when the reply arrives, so its name falls back to an empty
            // text.
            self->Toast(self->GetString("mp_road_guild_park_upgrade_success",
                                        {self->guild ? self->guild->Name : std::string()}));
        },
        false);
}

void MpRoadGuildScreen::UpdateHomePageUi() {
    SetText(HomePageMoneyLabel, std::to_string(guild->MoneyHome));
    // Shows the shields owned against the most allowed: 4 shields at 2 per level and adjusted
    // level 3 read "4/6".
    SetText(ShieldsLabel, std::to_string(guild->ItemShields) + "/" +
                              std::to_string(Metadata().AllowedShieldsPerLevel * guild->AdjustedLevel()));
    SetText(HomeProtectionsLabel, std::to_string(guild->ItemHomeProtections));
}

void MpRoadGuildScreen::UpdateAwayPageUi() {
    SetText(AwayPageMoneyLabel, std::to_string(guild->MoneyAway));
    SetText(WinBonusLabel, std::to_string(guild->ItemWinBonus));
}

void MpRoadGuildScreen::OnBuyItemClick(int index) {
    if (!guild || !currentMpProfile || !buyItemDialog) return;
    // A user without the right to this item is told so at once, and the dialog does not open. A
    // missing guild, profile or dialog ends the click silently instead.
    if (!guild->CanBuyShopItem(*currentMpProfile, index)) {
        ToastWithTranslation("mp_road_guild_items_buy_error_permission");
        return;
    }
    const QPointer<MpRoadGuildScreen> self(this);
    buyItemDialog->Show(*guild, index, Metadata()).then(this, [self, index](bool yes) {
        // Only a yes sends the purchase. The index captured at the click is the one checked, shown
        // and bought, so all three steps concern the same item.
        if (!self || !yes) return;
        self->SendChange(
            [index](const Reply& reply) {
                VelkornApiHelper::BuyGuildItem(index, GetSessionId().value_or(""), reply);
            },
            [self](const MpApiResponse&) {
                self->UpdateUi();
                self->LoadGuildInfo();
                self->ToastWithTranslation("mp_road_guild_items_buy_success");
            },
            false);
    });
}

} // namespace xb
