#pragma once
// Where the user proposes a contract to one player: an extension to a player
// of his own club, or a new contract to a free agent, another club's player
// or a player of his minor team. The user sets the yearly money and the
// years; the offer waits on the player until the season's contract step
// decides it.

#include "sports/baseball/BaseballCoaches.h"
#include "sports/baseball/ContractNegotiation.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>
#include <string>

namespace xb {

class ContractOfferScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int CLOSE_DELAY_MS = 32;
    // Lifetime terms are for the favourite player above this favourite level.
    static constexpr int LIFETIME_MIN_FAVORITE_LEVEL = 3;

    explicit ContractOfferScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_CONTRACT_OFFER"; }

    void InitUi(const ContractOfferArgs& record);
    void UpdateUi();
    void UpdateContractPlayerInfo();
    void UpdateContractMoneyField();
    void UpdateYearsLabel();
    void UpdateAssistantUi(bool isContractAcceptable);
    bool CheckForConditions();
    bool IsOkayToNegotiate() const;
    double GetRemainingMoney() const;

    void OnIncreaseYearsClick();
    void OnDecreaseYearsClick();
    void OnMoneyStep(int tenths);
    void OnLifetimeContractClick();
    void OnAssistantClick();
    void OnValidateClick();

    const ContractNegotiation& Offer() const { return offer; }
    bool IsExtensionContract() const { return isExtensionContract; }

    QPointer<QQuickItem> TeamHeaderBackground;
    QPointer<QQuickItem> PlayerName;
    QPointer<QQuickItem> PlayerPositionTitle;
    QPointer<QQuickItem> YearsLabel;
    QPointer<QQuickItem> ContractMoneyField;
    QPointer<QQuickItem> RemainingMoneyLabel;
    QPointer<QQuickItem> SummaryLabel;
    QPointer<QQuickItem> YearsContainer;
    QPointer<QQuickItem> ValidateButton;
    QPointer<QQuickItem> LifetimeButton;
    QPointer<QQuickItem> AssistantTitle;
    QPointer<QQuickItem> AssistantText;

private:
    bool IsLifetimeOffered() const;
    // Inside the negotiation window, or the player's own terms.
    bool IsAcceptable() const;
    // The key's text with the player's gender words and his name as {0}.
    std::string PlayerMessage(const std::string& key) const;
    // Money as the labels show it: "M", or "K" in college mode.
    std::string MoneyText(double money) const;

    std::shared_ptr<BaseballTeam> selectedTeam;
    std::shared_ptr<BaseballPlayer> selectedPlayer;
    ContractNegotiation offer;
    std::shared_ptr<BaseballCoaches> baseballCoaches;
    bool isExtensionContract = false;
    bool isMinorTeam = false;
    bool hasValidated = false;
};

} // namespace xb
