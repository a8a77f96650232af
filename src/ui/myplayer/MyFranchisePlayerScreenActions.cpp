// The hub's career actions: rating upgrades, the new season's contract, the
// batting strategy, the legend bought with franchise points, retirement and
// the famous fans.

#include "ui/myplayer/MyFranchisePlayerScreen.h"

#include "careers/CareerNumbers.h"
#include "careers/MyPlayerEngine.h"
#include "careers/MyPlayerMetadata.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballVornEngine.h"
#include "state/VornEngine.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/UiTasks.h"

#include <algorithm>

namespace xb {
namespace {

// Guards the cast from a picked index to the strategy enum. It relies on FocusOnStealing having
// the highest value; a strategy placed after it would be refused until this constant moves.
constexpr int HIGHEST_STRATEGY = static_cast<int>(BaseballPlayer::IndividualStategy::FocusOnStealing);

// The proposed amount raised by the factor, as the record pays it.
int RaisedAmount(int proposed, float raiseFactor) {
    // The factor is widened before the sum so the whole product is worked out in double: 1000 with
    // a factor of 0.25 gives 1250. ShowContractNegotiationPopup tests the result for equality with
    // the last negotiated price, so one unit of rounding would change its branch.
    return CareerNumbers::TruncateToInt(proposed * (1 + static_cast<double>(raiseFactor)));
}

} // namespace

// Each point of raise costs two points of chance: a factor of 0.125 gives 75, and 0.5 gives 0.
// OnAskForContractRaiseClick rolls against the same formula, so both must change together or the
// popup would quote the wrong odds.
int MyFranchisePlayerScreen::RaiseChancePercent(float raiseFactor) {
    return CareerNumbers::TruncateToInt((1 - 2 * static_cast<double>(raiseFactor)) * 100);
}

// Opens the upgrade dialog for one rating. The index is kept in selectedUpgradeIndex so that later
// quantity changes can reprice it, while the rating seen here travels with the answer so
// OnUpgradeConfirmed can tell what the training changed.
void MyFranchisePlayerScreen::OnUpgradeStatClick(int index) {
    if (!HasCareer() || index < 0 || index >= RATINGS || RefuseDuringGame()) return;
    const int rating = franchisePlayer->GetRatingByIndex(index);
    if (rating >= MyFranchisePlayer::MAX_RATING || !upgradeDialog) return;
    // Must be reset before UpdateUpgradePriceUi, which reads it; otherwise the dialog would open
    // with the quantity of the previous upgrade.
    upgradeQuantity = 1;
    selectedUpgradeIndex = index;
    UpdateUpgradePriceUi(index);
    const auto names = GetStringArray(dynamic_cast<const BaseballPitcher*>(selectedPlayer.get())
                                          ? "my_player_pitcher_ratings"
                                          : "my_player_batter_ratings");
    // The names come from the string resources, so their number is checked apart from RATINGS;
    // with too short a list the title is left as it was.
    if (UpgradeDialogItem && index < static_cast<int>(names.size()))
        UpgradeDialogItem->setProperty("title", QString::fromStdString(names[index]));
    const QPointer<MyFranchisePlayerScreen> self(this);
    upgradeDialog->ShowForAnswer().then(this, [self, index, rating](bool confirmed) {
        if (self && confirmed) self->OnUpgradeConfirmed(index, rating);
    });
}

// Takes the new total quantity, not a step up or down. The price update may lower it again at the
// rating cap.
void MyFranchisePlayerScreen::OnUpgradeChangeQuantityClick(int quantity) {
    upgradeQuantity = quantity;
    UpdateUpgradePriceUi(selectedUpgradeIndex);
}

void MyFranchisePlayerScreen::UpdateUpgradePriceUi(int index) {
    if (!franchisePlayer) return;
    const int rating = franchisePlayer->GetRatingByIndex(index);
    // Lowers the member itself, so the price, the quantity shown and the later training agree.
    // With 3 points left below the maximum, a quantity of 5 becomes 3.
    if (rating + upgradeQuantity > MyFranchisePlayer::MAX_RATING) upgradeQuantity = MyFranchisePlayer::MAX_RATING - rating;
    const int price = franchisePlayer->GetUpgradePrice(index, upgradeQuantity, GetMetadata());
    // Points that match the price exactly are enough.
    if (UpgradeButton) UpgradeButton->setProperty("enabled", franchisePlayer->FranchisePoints >= price);
    if (UpgradeDialogItem) UpgradeDialogItem->setProperty("quantity", upgradeQuantity);
    SetText(UpgradeHint, GetString("my_player_upgrade_hint", {upgradeQuantity, price}));
    SetText(UpgradeCurrentSkillLevel, std::to_string(rating));
    const int next = std::min(MyFranchisePlayer::MAX_RATING, rating + upgradeQuantity);
    if (UpgradeNextSkillLevel) QMetaObject::invokeMethod(UpgradeNextSkillLevel, "scrambleTo", Q_ARG(QVariant, next));
}

// The dialog answers later, so the career and the running game are checked again. The quantity is
// read from the member now, which makes the last one chosen the one that is trained.
void MyFranchisePlayerScreen::OnUpgradeConfirmed(int index, int previousRating) {
    if (!HasCareer() || RefuseDuringGame()) return;
    MyPlayerEngine::GetInstance().TrainPlayer(index, upgradeQuantity, *selectedPlayer, false);
    SaveSeason(false);
    UpdateUi();
    SendEvent("EVENT_MY_PLAYER_TRAIN");
    const int rating = franchisePlayer->GetRatingByIndex(index);
    // Integer division compares the tens: 69 to 71 sends the event ending in 7, 71 to 78 sends
    // none. A jump over two tens sends only the one reached.
    if (rating / 10 != previousRating / 10) SendEvent("EVENT_MY_PLAYER_TRAIN_DIX_" + std::to_string(rating / 10));
}

void MyFranchisePlayerScreen::ShowContractNegotiationPopup() {
    if (!HasCareer() || !franchisePlayer->HasToNegotiateContract) return;
    auto& engine = MyPlayerEngine::GetInstance();
    const float raiseFactor = static_cast<float>(engine.GetRaiseRequestFactor());
    const int proposed = engine.GetProposedContractAmount();
    const int raised = RaisedAmount(proposed, raiseFactor);
    // A raise that would only bring back the last price leaves nothing to discuss: the contract is
    // settled without the popup, with the same arguments as a refused raise.
    if (raised == franchisePlayer->LastNegotiatedContractPrice) {
        franchisePlayer->OnContractNegotiated(true, false);
        engine.SaveFranchisePlayer();
        UpdateUi();
        return;
    }
    SetText(ContractAcceptText, GetString("my_player_negotiate_accept", {proposed}));
    SetText(ContractRaiseText, GetString("my_player_negotiate_raise", {raised, RaiseChancePercent(raiseFactor)}));
    SetText(ContractNegotiationHint, GetString("my_player_negotiate_hint",
                                               {PlayerDisplayName(), franchisePlayer->LastNegotiatedContractPrice}));
    if (contractNegotiationPopup) contractNegotiationPopup->Show();
}

void MyFranchisePlayerScreen::OnAcceptContractClick() {
    // A second tap during the fade would pay the contract twice.
    if (!HasCareer() || !franchisePlayer->HasToNegotiateContract) return;
    // The first argument is false only on this path; both outcomes of a raise request pass true.
    // The toast shows the amount the record returns, not the one computed for the popup.
    const int amount = franchisePlayer->OnContractNegotiated(false, false);
    Toast(GetString("my_player_negotiate_accept_success", {amount}));
    MyPlayerEngine::GetInstance().SaveFranchisePlayer();
    UpdateUi();
    if (contractNegotiationPopup) contractNegotiationPopup->Hide();
}

void MyFranchisePlayerScreen::OnAskForContractRaiseClick() {
    if (!HasCareer() || !franchisePlayer->HasToNegotiateContract) return;
    auto& engine = MyPlayerEngine::GetInstance();
    const float raiseFactor = static_cast<float>(engine.GetRaiseRequestFactor());
    // The chance must beat the roll: a factor of 0.125 leaves 0.75, so a roll of 0.6 wins the
    // raise and 0.8 loses it.
    if (1 - 2 * static_cast<double>(raiseFactor) > RandomExtension::NextDouble()) {
        const int amount = franchisePlayer->OnContractNegotiated(true, true);
        Toast(GetString("my_player_negotiate_accept_success", {amount}));
    } else {
        // The message is built before the contract is settled, so it names the last price as it
        // stood during the negotiation.
        Toast(GetString("my_player_negotiate_raise_failure", {franchisePlayer->LastNegotiatedContractPrice}));
        franchisePlayer->OnContractNegotiated(true, false);
    }
    engine.SaveFranchisePlayer();
    UpdateUi();
    if (contractNegotiationPopup) contractNegotiationPopup->Hide();
}

// The strategy's enum value serves as the index into the string array, both to preselect and to
// read the pick, so the strings must keep the enum's order.
void MyFranchisePlayerScreen::OnPickStrategyClick() {
    if (!HasCareer() || RefuseDuringGame() || !strategyPicker) return;
    const auto strategies = GetStringArray("individual_strategies");
    const QPointer<MyFranchisePlayerScreen> self(this);
    strategyPicker
        ->Show(GetString("my_player_strategy"), strategies, static_cast<int>(selectedPlayer->Strategy))
        .then(this, [self](int picked) {
            // The answer arrives after the picker was shown, so everything is checked again. A
            // negative index changes nothing, and neither does a string beyond the last enum
            // value.
            if (!self || !self->HasCareer() || picked < 0 || picked > HIGHEST_STRATEGY) return;
            if (self->RefuseDuringGame()) return;
            self->selectedPlayer->Strategy = static_cast<BaseballPlayer::IndividualStategy>(picked);
            self->SaveSeason(false);
            self->ToastWithTranslation("my_player_strategy_success");
        });
}

void MyFranchisePlayerScreen::OnBuyLegendFranchisePointsClick() {
    if (!HasCareer() || !coachTeam || RefuseDuringGame()) return;
    const int price = GetMetadata().LegendaryPlayerPrice;
    if (franchisePlayer->FranchisePoints < price) {
        ToastWithTranslation("my_player_iap_legendary_buy_tp_error");
        return;
    }
    // Paid only once a legend has joined: the pool may have none left to give.
    const auto legend = BaseballVornEngine::AddLegendaryPlayerToTeam(*coachTeam, true, false, {}, {});
    if (!legend) {
        ToastWithTranslation("my_player_legend_none");
        return;
    }
    franchisePlayer->AddTrainingPoints(-price);
    // The roster change and the payment are stored together; saved apart, an interruption could
    // keep the legend without the payment or the reverse.
    SaveSeasonWith([] { MyPlayerEngine::GetInstance().SaveFranchisePlayer(); });
    SendEvent("EVENT_MY_PLAYER_LEGEND_TP");
    OpenScreen("PlayerArrival", std::make_shared<PlayerDetailsArgs>(coachTeam->Id, legend->Id, false, false, false));
}

void MyFranchisePlayerScreen::OnRetireClick() {
    if (!HasCareer() || !season) return;
    if (!franchisePlayer->CanForceRetirement(*season, *selectedPlayer)) {
        // With the season complete the timing was right, so the refusal is explained by age;
        // before that it is explained by timing.
        ToastWithTranslation(season->IsSeasonComplete() ? "my_player_retire_condition_age"
                                                        : "my_player_retire_condition_timing");
        return;
    }
    if (!retirementPopup) return;
    const QPointer<MyFranchisePlayerScreen> self(this);
    retirementPopup->ShowForAnswer().then(this, [self](bool confirmed) {
        if (!self || !confirmed || !self->franchisePlayer) return;
        self->franchisePlayer->ForceRetirement();
        MyPlayerEngine::GetInstance().SaveFranchisePlayer();
        // Copied to a local because the next call closes this screen, and the member should not be
        // needed after that. The type is fully qualified since the member of the same name hides
        // it.
        const QPointer<::xb::ScreenManager> screens = self->ScreenManager;
        self->Finish(false);
        try {
            // Retirement is already stored and this screen finished, so a failed load is logged
            // and nothing is rolled back.
            if (screens) screens->LoadScreen("MyPlayer/MyPlayerEnd", nullptr, true);
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    });
}

void MyFranchisePlayerScreen::OnFamousFansClick() {
    if (!franchisePlayer) return;
    const auto& catalogue = GetMetadata().ListFamousFans;
    std::vector<std::string> names;
    for (const auto& id : franchisePlayer->GetListUnlockedFamousFans()) {
        // An unlocked id without a catalogue entry is skipped. If none can be resolved, the player
        // gets the same message as with no fans at all.
        const auto fan = std::find_if(catalogue.begin(), catalogue.end(), [&id](const auto& f) { return f.Id == id; });
        if (fan != catalogue.end()) names.push_back(fan->GetCompleteName());
    }
    if (names.empty()) {
        ToastWithTranslation("my_player_famous_fans_empty");
        return;
    }
    // Sorting needs no way back to the ids, because the picked index is ignored.
    std::sort(names.begin(), names.end());
    auto* picker = GenericStringPickerPopup::InstantiateNewPopup(*this, StringPickerTemplate, Root());
    if (!picker) return;
    const QPointer<QQuickItem> pickerRoot(picker->Root());
    picker->Show(GetString("my_player_famous_fans"), names, -1).then(this, [this, pickerRoot](int) {
        // The list only informs; it goes once its fade-out is over.
        UiTasks::Delay(this, AnimationUtils::MEDIUM_ANIMATION_TIME_MS + 16, [pickerRoot] {
            if (pickerRoot) pickerRoot->deleteLater();
        });
    });
}

} // namespace xb
