/*
 * Draws the current tower level, sends tower games and settles the bonus choice that can be due
 * between them. The level's team comes from currentTower, while level number, energy, money and
 * the pending choice come from currentMpProfile, so AfterResult reloads both. A choice runs from
 * OnDecisionClick through OnDecisionReply to DisplayBonusLayout; the reply's figures go into the
 * profile at once, before the account is loaded again. towerLoadingShown_ keeps the tower's own
 * loading layer apart from the one raised for a choice.
 */
#include "ui/online/MpTowerScreen.h"

#include "model/Strings.h"
#include "online/PellumService.h"
#include "online/PlayfabService.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/online/TowerRules.h"

namespace xb {
namespace {

// Position i means the same choice in both arrays, in the price key and in the bonus request, so
// the order cannot be changed here alone.
constexpr std::array<const char*, MpTowerScreen::BONUS_CHOICES> PRICE_LABELS = {"BonusPrice0", "BonusPrice1",
                                                                                "BonusPrice2"};
constexpr std::array<const char*, MpTowerScreen::BONUS_CHOICES> CHOICE_BUTTONS = {
    "BonusChoice0", "BonusChoice1", "BonusChoice2"};

// Choice 2 reads its price from "mp_tower_bonus_price_2". An empty result means the price is not
// known, which callers must not take for a price of 0.
std::optional<int> BonusPrice(int index) {
    return TowerRules::ParsePrice(
        PlayfabService::GetInstance().GetTitleDataValue("mp_tower_bonus_price_" + std::to_string(index)));
}

} // namespace

MpTowerScreen::MpTowerScreen(QQuickItem* root) : MpModeScreen(root, {.rank = false}) {
    BindWidget(LevelLabel, "LevelLabel", WidgetKind::Text);
    BindWidget(MoneyLabel, "MoneyLabel", WidgetKind::Text);
    BindWidget(HelpLabel, "HelpLabel", WidgetKind::Text);
    BindWidget(TeamNameLabel, "TeamNameLabel", WidgetKind::Text);
    BindWidget(TeamLogo, "TeamLogo");
    BindWidget(CityBackground, "CityBackground");
    BindWidget(CityGradient, "CityGradient");
    BindWidget(FloorBadge, "FloorBadge");
    BindWidget(TeamBand, "TeamBand");
    // The panels' own texts live inside the panels, which are popups of their own.
    const auto inPanel = [this](const char* name) { return qobject_cast<QQuickItem*>(FindObject(name)); };
    MoneyPanelAmount = inPanel("MoneyPanelAmount");
    BonusPanelText = inPanel("BonusPanelText");
    for (int i = 0; i < BONUS_CHOICES; ++i) {
        PriceLabels[static_cast<std::size_t>(i)] = inPanel(PRICE_LABELS[static_cast<std::size_t>(i)]);
        // The index is captured by value, since the loop variable is gone by the time a button is
        // tapped.
        ConnectClick(CHOICE_BUTTONS[static_cast<std::size_t>(i)], [this, i] { OnDecisionClick(i); });
    }
    const auto popup = [this](const char* name) -> GamePopup* {
        auto* item = qobject_cast<QQuickItem*>(FindObject(name));
        return item ? new GamePopup(item, item) : nullptr;
    };
    BonusSheet = popup("BonusSheet");
    MoneyPanel = popup("MoneyPanel");
    BonusPanel = popup("BonusPanel");
    ConnectClick("RewardsButton", [this] { OnRewardsHelpClick(); });
    ConnectClick("MoneyButton", [this] { OnMoneyClick(); });
    ConnectClick("CloseMoneyButton", [this] { HideMoneyLayout(); });
    ConnectClick("CloseBonusPanelButton", [this] { HideBonusLayout(); });
    ConnectClick("CloseBonusSheetButton", [this] {
        if (BonusSheet) BonusSheet->Hide();
    });
}

void MpTowerScreen::TakeCachedState() {
    currentTower = PellumService::GetTowerInfo();
}

void MpTowerScreen::LoadTowerInfo() {
    const QPointer<MpTowerScreen> self(this);
    // Shared by the request that never started and the reply without a tower. It tests the screen
    // itself because a copy of it travels with the request. The loading layer is lowered first, or
    // it would stay up with no reply left to remove it.
    const auto failed = [self] {
        if (!self) return;
        self->HideTowerLoading();
        self->ToastWithTranslation("tournament_load_error");
    };
    const bool started = StartRequest([&] {
        VelkornApiHelper::GetTowerData(GetSessionId().value_or(""),
                                       [self, failed](const VelkornApiHelper::Task<MpTower>& task) {
                                           if (!self) return;
                                           std::shared_ptr<MpTower> tower;
                                           try {
                                               if (auto reply = task.get())
                                                   tower = std::make_shared<MpTower>(std::move(*reply));
                                           } catch (const std::exception& e) {
                                               Logger::LogException(e);
                                           }
                                           if (!tower) {
                                               failed();
                                               return;
                                           }
                                           // Kept in the member for this screen and in the cache
                                           // for TakeCachedState, which reads it back from there.
                                           self->currentTower = tower;
                                           PellumService::SaveTower(tower);
                                           self->UpdateUi();
                                       });
    });
    if (!started) failed();
}

std::string MpTowerScreen::EnergyText() const {
    return GetString("tower_energy_label", {ModeEnergy()});
}

void MpTowerScreen::FillModeUi() {
    // Without a tower the level view is left alone and the loading layer covers the wait; the
    // refresh after a successful load comes back here and lowers it.
    if (currentTower) {
        HideTowerLoading();
        FillLevelView(*currentTower);
    } else {
        ShowTowerLoading();
    }
    const int level = currentMpProfile ? currentMpProfile->towerLevel : 0;
    // towerLevel counts from 0, so level 0 is shown as the ordinal of 1 and level 4 as that of 5.
    // The help text below gets the uncorrected level.
    SetText(LevelLabel, Strings::getOrdinalFor(level + 1));
    SetText(HelpLabel, GetString(TowerRules::HelpKey(level, ModeEnergy())));
    FillPrices();
}

void MpTowerScreen::FillLevelView(const MpTower& tower) {
    const MpTowerLevel& level = tower.CurrentLevel;
    // The team colour is needed in two forms: parsed for the tinted items, and as the original
    // string for the logo.
    const QColor color = ColorUtils::ParseColor(level.TeamColor);
    if (CityBackground) CityBackground->setProperty("city", QString::fromStdString(level.TeamCity));
    if (TeamLogo) {
        TeamLogo->setProperty("logo", QString::fromStdString(level.TeamLogo));
        TeamLogo->setProperty("teamColor", QString::fromStdString(level.TeamColor));
    }
    for (QQuickItem* item : {CityGradient.data(), FloorBadge.data(), TeamBand.data()})
        if (item) item->setProperty("tint", color);
    SetText(TeamNameLabel, level.GetTeamName());
    // Money belongs to the account, not to the tower, so it reads 0 while no account is loaded.
    SetText(MoneyLabel, std::to_string(currentMpProfile ? currentMpProfile->towerMoney : 0));
}

// A label whose price is not known keeps the text it had, rather than showing a 0 that would read
// as free.
void MpTowerScreen::FillPrices() {
    for (int i = 0; i < BONUS_CHOICES; ++i)
        if (const auto price = BonusPrice(i))
            SetText(PriceLabels[static_cast<std::size_t>(i)], std::to_string(*price));
}

void MpTowerScreen::ShowTowerLoading() {
    // FillModeUi can run several times before the tower arrives; the flag keeps that to one
    // StartLoading, matched by one HideLoading.
    if (towerLoadingShown_) return;
    towerLoadingShown_ = true;
    StartLoading(GetString("tower_loading"));
}

void MpTowerScreen::HideTowerLoading() {
    // Only the layer the tower's own loading raised: a game or a choice under way keeps its own.
    if (!towerLoadingShown_) return;
    towerLoadingShown_ = false;
    HideLoading();
}

// True means the tap has been used up here, false lets it go on. The pending choice is tested
// before the energy: with 0 energy and a choice due, the bonus sheet opens rather than the money
// panel, and a bonus may itself change the energy.
bool MpTowerScreen::TakesPlayTap() {
    if (!currentMpProfile) return false;
    if (currentMpProfile->hasTowerChoiceToMake) {
        if (BonusSheet) BonusSheet->Show();
        return true;
    }
    if (currentMpProfile->towerEnergy < 1) {
        OnMoneyClick();
        return true;
    }
    return false;
}

void MpTowerScreen::SendPlayRequest(int) {
    VelkornApiHelper::PlayTowerGame(GetSessionId().value_or(""), PlayReply<MpGameScore>());
}

std::string MpTowerScreen::TravelTitle() const {
    return GetString("tower_title");
}

// A game can change the tower as well as the account, so both are fetched again. `done` follows
// the account reply, whether or not that load succeeded, and does not wait for the tower.
void MpTowerScreen::AfterResult(std::function<void()> done) {
    LoadTowerInfo();
    const QPointer<MpTowerScreen> self(this);
    LoadUserInfo([self, done](bool) {
        if (!self) return;
        self->UpdateUi();
        done();
    });
}

void MpTowerScreen::SendPlayEvents(const MpGameScore& score) {
    SendAnalyticsEvent("EVENT_TOWER_GAME");
    if (score.IsPlayerWin()) SendEvent("EVENT_TOWER_GAME_WIN");
}

void MpTowerScreen::OnDecisionClick(int index) {
    if (!currentMpProfile) return;
    // With a price of 30, money of 29 is refused here without a request, and 30 passes. When the
    // price is not known the check is skipped and the server's Error flag decides.
    if (const auto price = BonusPrice(index); price && currentMpProfile->towerMoney < *price) {
        ToastWithTranslation("tower_trip_decisions_error_price");
        return;
    }
    // Raised before the request goes out, so the handling of the reply and OnDecisionFailed have
    // to lower it again.
    StartLoading(GetString("tower_trip_decisions_loading"));
    const QPointer<MpTowerScreen> self(this);
    const bool started = StartRequest([&] {
        VelkornApiHelper::PickTowerBonus(GetSessionId().value_or(""), index,
                                         [self](const VelkornApiHelper::Task<MpTowerBonusResponse>& task) {
                                             if (!self) return;
                                             std::shared_ptr<MpTowerBonusResponse> reply;
                                             try {
                                                 if (auto answer = task.get())
                                                     reply = std::make_shared<MpTowerBonusResponse>(
                                                         std::move(*answer));
                                             } catch (const std::exception& e) {
                                                 Logger::LogException(e);
                                             }
                                             // An exception and an empty answer are both passed on
                                             // as null, which leaves the handling of failures to
                                             // one place.
                                             self->OnDecisionReply(std::move(reply));
                                         });
    });
    if (!started) OnDecisionFailed("The bonus request could not be sent");
}

void MpTowerScreen::OnDecisionReply(std::shared_ptr<MpTowerBonusResponse> reply) {
    if (!reply) {
        OnDecisionFailed("Null result");
        return;
    }
    // A refusal leaves the profile as it is: the choice stays pending and the sheet is not closed,
    // so another bonus can be picked.
    if (reply->Error) {
        ToastWithTranslation("tower_trip_decisions_error_price");
        HideLoading();
        return;
    }
    // OnDecisionClick tested the account before the request was sent; it is tested again because
    // the reply comes later.
    if (!currentMpProfile) {
        OnDecisionFailed("No online account to apply the bonus to");
        return;
    }
    // -1 stands for a figure the bonus left as it was.
    if (reply->TowerMoney >= 0) currentMpProfile->towerMoney = reply->TowerMoney;
    // Zero is a real figure: with an energy of 2, a reply of 0 sets it to 0, while -1 leaves it at
    // 2.
    if (reply->TowerEnergy >= 0) currentMpProfile->towerEnergy = reply->TowerEnergy;
    // Cleared before the refresh and without waiting for the account, since TakesPlayTap would
    // otherwise answer the next tap with the same sheet.
    currentMpProfile->hasTowerChoiceToMake = false;
    if (BonusSheet) BonusSheet->Hide();
    UpdateUi();
    DisplayBonusLayout(*reply);
    SendAnalyticsEvent("EVENT_TOWER_TRIP_DECISION");
    const QPointer<MpTowerScreen> self(this);
    LoadUserInfo([self](bool loaded) {
        if (!self) return;
        // If the account could not be loaded, the figures taken from the reply are already on
        // screen and stay there. The loading layer is lowered in both cases.
        if (loaded) self->UpdateUi();
        self->HideLoading();
    });
}

// The reason goes to the log, while the player gets one general message whatever went wrong.
void MpTowerScreen::OnDecisionFailed(const std::string& why) {
    Logger::LogError(why);
    HideLoading();
    ToastWithTranslation("mp_play_game_error");
}

void MpTowerScreen::DisplayBonusLayout(const MpTowerBonusResponse& reply) {
    const auto text = TowerRules::BonusText(reply);
    // No text means the bonus has nothing to report, so a toast takes the place of an empty panel.
    // Otherwise the pair holds the translation key and the value to put into it.
    if (!text) {
        ToastWithTranslation("tower_trip_bonus_none");
        return;
    }
    SetText(BonusPanelText, GetString(text->first, {text->second}));
    if (BonusPanel) BonusPanel->Show();
}

void MpTowerScreen::HideBonusLayout() {
    if (BonusPanel) BonusPanel->Hide();
}

void MpTowerScreen::OnRewardsHelpClick() {
    const auto rewards = PlayfabService::GetInstance().GetTitleDataValue("mp_tower_rewards");
    if (rewards && !rewards->empty()) Toast(*rewards);
}

// TakesPlayTap also comes here when the energy is used up, so the analytics event counts those
// taps along with taps on the money button. The amount is written before the panel opens, so an
// old figure is not shown.
void MpTowerScreen::OnMoneyClick() {
    SetText(MoneyPanelAmount, std::to_string(currentMpProfile ? currentMpProfile->towerMoney : 0));
    if (MoneyPanel) MoneyPanel->Show();
    SendAnalyticsEvent("EVENT_TOWER_MONEY_CLICK");
}

void MpTowerScreen::HideMoneyLayout() {
    if (MoneyPanel) MoneyPanel->Hide();
}

} // namespace xb
