/*
 * Lists the event's players for sale and takes one purchase from the tap to the player joining the
 * team. UpdateUi fills the visible rows and the sales vector side by side, and OnCellClick uses
 * the row's index to find the sale. OnPlayerClick checks the balance and asks for confirmation,
 * Buy sends the request, and RecordPurchase stores the outcome even if the screen is gone. The
 * isPurchasing flag is held over this whole path, so each way out of it on a living screen has to
 * clear it.
 */
#include "ui/online/MpLiveShopScreen.h"

#include "model/GlobalPlayerProfile.h"
#include "online/LiveOpsManager.h"
#include "online/PellumService.h"
#include "online/VelkornApiHelper.h"
#include "sports/baseball/BaseballSeason.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/UiTasks.h"
#include "ui/online/EventPlayerGrants.h"
#include "ui/online/MpLiveShopCell.h"

#include <QVariantList>

namespace xb {

MpLiveShopScreen::MpLiveShopScreen(QQuickItem* root) : AbstractMpScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(CurrencyLabel, "CurrencyLabel", WidgetKind::Text);
    BindWidget(ConfirmPopupLayout, "ConfirmPopup");
    if (ConfirmPopupLayout) confirmPopup = new ConfirmPopup(ConfirmPopupLayout, this);
    ConnectClick("HelpButton", [this] { OnHelpClick(); });
    if (root) root->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

void MpLiveShopScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    // On a return from another screen the event and the collections already loaded are kept.
    if (!fromBack) {
        liveEvent = PellumService::GetWeeklyLiveEvent();
        try {
            // A failed refresh is only logged, and the shop goes on with the collections it has.
            PlayersCollections.RefreshPlayersCollections();
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
        // Runs before UpdateUi, so the rows are built after the players still owed have been
        // handed over.
        GrantPendingPlayers();
    }
    if (!liveEvent || !liveEvent->IsEnabled) {
        Logger::Log(
            "Live event is null or finished: " +
            (liveEvent ? std::to_string(liveEvent->Id) + " " + liveEvent->Name : std::string("none")));
        // The close is delayed and not done inside the navigation call. A disabled event is still
        // drawn until then, while a missing one has to return here because UpdateUi reads
        // liveEvent without a check.
        UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
        if (!liveEvent) return;
    }
    UpdateUi();
}

void MpLiveShopScreen::GrantPendingPlayers() {
    const auto baseballSeason = std::dynamic_pointer_cast<BaseballSeason>(season);
    if (!baseballSeason || !coachTeam) return;
    for (const MpEventPlayer& player : EventPlayerGrants::GrantPending(baseballSeason, coachTeam.get()))
        Toast(GetString("mp_live_shop_buy_success", player.Name));
}

void MpLiveShopScreen::UpdateUi() {
    // Cleared together with the new list of cells: both are filled in the same order, which keeps
    // a row's index valid for sales.
    sales.clear();
    QVariantList cells;
    const LiveOpsManager& liveOps = LiveOpsManager::GetInstance();
    for (const std::string& id : liveEvent->ShopAvailableCollections) {
        const auto collection = PlayersCollections.GetCollectionById(liveOps, id);
        // An id the loaded collections do not know is skipped, and the other collections are still
        // listed.
        if (!collection) continue;
        for (const MpEventPlayer& player : collection->ListPlayers)
            AddPlayerCell(player, cells);
    }
    if (Content) Content->setProperty("model", cells);
    SetText(CurrencyLabel, std::to_string(currentMpProfile ? currentMpProfile->LiveCurrency : 0));
}

void MpLiveShopScreen::AddPlayerCell(const MpEventPlayer& player, QVariantList& cells) {
    Sale sale;
    sale.player = player;
    // The featured player is recognised by his event id and sold at the promo price; the others
    // share one price.
    sale.isPromo = player.EventId == liveEvent->FeaturedPlayerId;
    sale.price = sale.isPromo ? liveEvent->EventPlayerPricePromo : liveEvent->EventPlayerPrice;
    sale.isInCollection = globalPlayerProfile && globalPlayerProfile->HasUnlockedEventPlayer(player.EventId);
    cells.push_back(MpLiveShopCell::SetPlayer(*this, player, sale.price, sale.isPromo, sale.isInCollection));
    sales.push_back(std::move(sale));
}

void MpLiveShopScreen::OnCellClick(int index) {
    // The index comes from the layout and may be out of date after the list was rebuilt, so it is
    // checked against the present sales.
    if (index < 0 || index >= static_cast<int>(sales.size())) return;
    // A copy, because a later UpdateUi clears the vector while the purchase may still be under
    // way.
    const Sale sale = sales[static_cast<std::size_t>(index)];
    OnPlayerClick(sale.player, sale.price, sale.isPromo, sale.isInCollection);
}

void MpLiveShopScreen::OnPlayerClick(const MpEventPlayer& player, int price, bool isPromo,
                                     bool isInCollection) {
    if (isPurchasing || !currentMpProfile) return;
    // Named as its row names it, so the confirmation never speaks of another player.
    const std::string displayName = MpLiveShopCell::IsShownAsSecret(player, isPromo, isInCollection)
                                        ? GetString("mp_live_shop_secret")
                                        : player.Name;
    // A balance equal to the price is enough: 50 coins buy a player who costs 50, while 49 show
    // the error.
    if (currentMpProfile->LiveCurrency < price) {
        Toast(GetString("mp_live_shop_confirm_error", displayName));
        return;
    }
    // No purchase starts during a game in progress, since a bought player is added to the team of
    // the save.
    if (HasGameInProgress()) {
        Toast(
            GetString("stadium_error_game_progress", coachTeam ? coachTeam->getTeamCompleteName(true) : ""));
        return;
    }
    if (!confirmPopup) return;
    ConfirmPopupLayout->setProperty("title", QString::fromStdString(displayName));
    ConfirmPopupLayout->setProperty(
        "hint", QString::fromStdString(GetString("mp_live_shop_confirm_hint", {displayName, price})));
    // Taken before the popup opens, so a second tap during the question is turned away by the
    // check at the top. Declining releases it here; confirming leaves the release to Buy.
    SetPurchasing(true);
    QPointer<MpLiveShopScreen> self(this);
    // The player and the promo flag are captured by value, as the answer comes after this method
    // has returned.
    confirmPopup->ShowForAnswer().then(this, [self, player, isPromo](bool confirmed) {
        if (!self) return;
        if (confirmed)
            self->Buy(player, isPromo);
        else
            self->SetPurchasing(false);
    });
}

void MpLiveShopScreen::Buy(const MpEventPlayer& player, bool isPromo) {
    StartLoading(GetString("mp_live_shop_confirm_loading", player.Name));
    const QPointer<MpLiveShopScreen> self(this);
    // What the purchase changes is held by the callback: a paid player joins even if the screen has closed.
    const auto account = currentMpProfile;
    const auto baseballSeason = std::dynamic_pointer_cast<BaseballSeason>(season);
    const auto team = coachTeam;
    // The outer lambda may capture by reference because it is used during this call; the reply
    // callback inside runs later and holds its own copies.
    const bool started = StartRequest([&] {
        VelkornApiHelper::BuyEventPlayer(
            GetSessionId().value_or(""), player.EventId,
            [self, player, isPromo, account, baseballSeason,
             team](const VelkornApiHelper::Task<MpApiResponse>& task) {
                std::optional<MpApiResponse> reply;
                try {
                    reply = task.get();
                } catch (const std::exception& e) {
                    Logger::LogException(e);
                }
                // An exception from the task leaves reply empty, which counts as not bought.
                const bool isBought = reply && reply->success;
                bool hasJoined = false;
                if (isBought)
                    hasJoined = RecordPurchase(*account, baseballSeason, team.get(), player, reply->Points);
                // The balance and the player are already recorded at this point; what follows only
                // touches the screen.
                if (!self) return;
                if (hasJoined)
                    self->OnBought(player, isPromo);
                else if (reply && !reply->success && !reply->message.empty())
                    self->Toast(reply->message);
                else
                    self->Toast(self->GetString("mp_live_shop_buy_error", player.Name));
                // Redraws after a payment whether or not the player joined, as the balance has
                // changed in both cases.
                if (isBought) self->UpdateUi();
                self->EndPurchase();
            });
    });
    // Without a started request there is no answer to wait for, so the error and the release of
    // the purchase happen here.
    if (started) return;
    Toast(GetString("mp_live_shop_buy_error", player.Name));
    EndPurchase();
}

// Takes the server's balance as it stands and does not subtract the price locally. A failure to
// save the account is logged and does not stop the grant, because the player has been paid for.
bool MpLiveShopScreen::RecordPurchase(PellumUser& account, const std::shared_ptr<BaseballSeason>& season,
                                      BaseballTeam* team, const MpEventPlayer& player, long long balance) {
    account.LiveCurrency = static_cast<int>(balance);
    try {
        PellumService::SaveUserAccount(std::make_shared<PellumUser>(account));
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    // A player the save could not take stays pending in it and joins on the next opening.
    return EventPlayerGrants::Grant(season, team, player) != nullptr;
}

void MpLiveShopScreen::OnBought(const MpEventPlayer& player, bool isPromo) {
    Toast(GetString("mp_live_shop_buy_success", player.Name));
    FxManager::Play(FxManager::SUCCESS);
    SendAnalyticsEvent("EVENT_LIVE_SHOP_BUY");
    if (isPromo) SendEvent("EVENT_LIVE_SHOP_BUY_PROMO");
}

// Closes a purchase that reached Buy, undoing both StartLoading and SetPurchasing(true).
void MpLiveShopScreen::EndPurchase() {
    HideLoading();
    SetPurchasing(false);
}

// Keeps the flag the code tests and the property the layout reads in step, so isPurchasing should
// be changed only through here.
void MpLiveShopScreen::SetPurchasing(bool purchasing) {
    isPurchasing = purchasing;
    if (Root()) Root()->setProperty("isPurchasing", purchasing);
}

void MpLiveShopScreen::OnHelpClick() {
    NavigateToScreen("More/Help", std::make_shared<HelpArgs>("mp_weekly_live_players"));
}

} // namespace xb
