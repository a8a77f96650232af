#pragma once
// The weekly event's shop: the players of the collections the event lists,
// sold for the event coins. One purchase runs at a time; a paid player joins
// the save's team, and one the save could not take is created on the next
// opening.

#include "online/MpEventPlayersCollections.h"
#include "online/MpWeeklyLiveEvent.h"
#include "ui/online/AbstractMpScreen.h"

#include <memory>
#include <vector>

namespace xb {

class BaseballSeason;
class ConfirmPopup;

class MpLiveShopScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    static constexpr int CLOSE_DELAY_MS = 32;

    explicit MpLiveShopScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_LIVE_SHOP"; }

    void UpdateUi();
    // The cell at `index` of the list, as the layout taps it.
    Q_INVOKABLE void OnCellClick(int index);
    void OnPlayerClick(const MpEventPlayer& player, int price, bool isPromo, bool isInCollection);
    void OnHelpClick();
    bool IsPurchasing() const { return isPurchasing; }

    MpEventPlayersCollections PlayersCollections;
    std::shared_ptr<MpWeeklyLiveEvent> liveEvent;

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> CurrencyLabel;
    QPointer<QQuickItem> ConfirmPopupLayout;

private:
    struct Sale {
        MpEventPlayer player;
        int price = 0;
        bool isPromo = false;
        bool isInCollection = false;
    };

    void AddPlayerCell(const MpEventPlayer& player, QVariantList& cells);
    void Buy(const MpEventPlayer& player, bool isPromo);
    // The new balance cached and the player granted; false when he stays pending.
    static bool RecordPurchase(PellumUser& account, const std::shared_ptr<BaseballSeason>& season,
                               BaseballTeam* team, const MpEventPlayer& player, long long balance);
    void OnBought(const MpEventPlayer& player, bool isPromo);
    void EndPurchase();
    void GrantPendingPlayers();
    void SetPurchasing(bool purchasing);

    std::vector<Sale> sales;
    ConfirmPopup* confirmPopup = nullptr;
    // Set from the tap to the server's answer: the buttons are held meanwhile.
    bool isPurchasing = false;
};

} // namespace xb
