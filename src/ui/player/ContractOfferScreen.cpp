/*
 * Lets the user build one contract offer and attach it to a player. Navigation finds the player
 * and his team, decides whether this is an extension, runs the entry checks, then seeds the offer
 * and draws the screen. Every money or years click changes the shared offer object and refreshes
 * its label, which also recomputes the summary, the validate button and the assistant's advice.
 * Validation stores the contract on the player, saves and closes. The extension flag must be known
 * before the checks, the budget or the starting money are worked out.
 */
#include "ui/player/ContractOfferScreen.h"

#include "franchise/PlayerGoalsEngine.h"
#include "model/DotNetFormat.h"
#include "model/Logger.h"
#include "model/StringExtensions.h"
#include "model/Strings.h"
#include "sports/baseball/BaseballCoaches.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/ContractAdvice.h"
#include "sports/baseball/FrontOfficeEngine.h"
#include "sports/baseball/PlayerUiHelper.h"
#include "state/DataContainer.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/ScreenRoutes.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/ToastService.h"
#include "ui/framework/TranslationService.h"
#include "ui/framework/UiTasks.h"
#include "ui/player/PlayerMessages.h"

namespace xb {
namespace {

// One constant serves both the test that the route exists and the navigation to it, so the two
// cannot drift apart.
constexpr const char* FRONT_OFFICE_COACHES = "Clubhouse/FrontOffice/FrontOfficeCoaches";

} // namespace

ContractOfferScreen::ContractOfferScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(TeamHeaderBackground, "TeamHeaderBackground");
    BindWidget(PlayerName, "PlayerName", WidgetKind::Text);
    BindWidget(PlayerPositionTitle, "PlayerPositionTitle", WidgetKind::Text);
    BindWidget(YearsLabel, "YearsLabel", WidgetKind::Text);
    BindWidget(ContractMoneyField, "ContractMoneyField", WidgetKind::Text);
    BindWidget(RemainingMoneyLabel, "RemainingMoneyLabel", WidgetKind::Text);
    BindWidget(SummaryLabel, "SummaryLabel", WidgetKind::Text);
    BindWidget(YearsContainer, "YearsContainer");
    BindWidget(ValidateButton, "ValidateButton");
    BindWidget(LifetimeButton, "LifetimeButton");
    BindWidget(AssistantTitle, "AssistantTitle", WidgetKind::Text);
    BindWidget(AssistantText, "AssistantText", WidgetKind::Text);
    ConnectClick("IncreaseYearsButton", [this] { OnIncreaseYearsClick(); });
    ConnectClick("DecreaseYearsButton", [this] { OnDecreaseYearsClick(); });
    // Steps are whole tenths of the money unit, so 10 moves the offer by 1.0 and 1 moves it by
    // 0.1.
    ConnectClick("Add1MButton", [this] { OnMoneyStep(10); });
    ConnectClick("Remove1MButton", [this] { OnMoneyStep(-10); });
    ConnectClick("Add100KButton", [this] { OnMoneyStep(1); });
    ConnectClick("Remove100KButton", [this] { OnMoneyStep(-1); });
    ConnectClick("LifetimeButton", [this] { OnLifetimeContractClick(); });
    ConnectClick("AssistantButton", [this] { OnAssistantClick(); });
    ConnectClick("ValidateButton", [this] { OnValidateClick(); });
}

// The order matters: the player is looked up first, the extension flag is derived from him, the
// checks read that flag, and InitUi fills the offer that UpdateUi then draws.
void ContractOfferScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    const auto record = std::dynamic_pointer_cast<ContractOfferArgs>(args);
    // Coming back from another screen only redraws. Running the setup again would replace the
    // money and years the user has already set with the starting values.
    if (!record || fromBack) {
        UpdateUi();
        return;
    }
    if (const auto baseballSeason = std::dynamic_pointer_cast<BaseballSeason>(season)) {
        selectedTeam = record->IsFreeAgent ? baseballSeason->GetFreeAgentsTeam()
                                           : baseballSeason->getTeamById(record->TeamId);
        isMinorTeam = record->IsMinorTeam;
        // A minor team player is looked up in the separately stored minor team, not in
        // selectedTeam. The record's TeamId must still lead to a team, because the check below
        // requires one in every case.
        if (isMinorTeam) {
            if (const auto minorTeam = DataContainer::Instance().GetMinorTeam<BaseballMinorTeam>())
                selectedPlayer = std::dynamic_pointer_cast<BaseballPlayer>(minorTeam->GetPlayerById(record->PlayerId));
        } else if (selectedTeam) {
            selectedPlayer = std::dynamic_pointer_cast<BaseballPlayer>(selectedTeam->getPlayerById(record->PlayerId));
        }
    }
    // Clearing the player turns the money, years and validate handlers into no-ops while the
    // delayed close is pending.
    if (!selectedPlayer || !selectedTeam || !coachTeam) {
        selectedPlayer.reset();
        // The close is put off by CLOSE_DELAY_MS so that it does not run inside the navigation
        // call itself.
        UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
        return;
    }
    isExtensionContract = ContractNegotiation::IsExtension(*selectedTeam, coachTeam->Id, *selectedPlayer);
    if (!CheckForConditions()) {
        selectedPlayer.reset();
        UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
        return;
    }
    InitUi(*record);
    UpdateUi();
}

std::string ContractOfferScreen::PlayerMessage(const std::string& key) const {
    // The leading qualifier is needed: the member of the same name hides the free function, and an
    // unqualified call would find only the member.
    return ::xb::PlayerMessage(*this, key, selectedPlayer.get());
}

std::string ContractOfferScreen::MoneyText(double money) const {
    return GetString(IsCollegeMode() ? "contract_money_college" : "contract_money", {money});
}

// Stops at the first failed condition, so the user sees one toast at most. It reads selectedPlayer
// without a null check and relies on isExtensionContract, so the caller must set both first.
bool ContractOfferScreen::CheckForConditions() {
    if (HasGameInProgress()) {
        Toast(PlayerMessage("contract_offer_game_error"));
        return false;
    }
    if (selectedPlayer->hasAlreadyReceivedOfferFromTeam(DataContainer::Instance().getPlayerTeamId())) {
        Toast(PlayerMessage("contract_offer_already_sent"));
        return false;
    }
    // Morale counts only for an extension of an existing contract, and a value equal to the
    // minimum still passes.
    if (isExtensionContract && selectedPlayer->CurrentContract &&
        selectedPlayer->Morale() < ContractNegotiation::MIN_MORALE_FOR_EXTENSION) {
        Toast(PlayerMessage("contract_offer_low_morale"));
        return false;
    }
    if (isExtensionContract && !selectedPlayer->isEligibleForExtension()) return false;
    if (IsInMyPlayerMode()) {
        ToastWithTranslation("my_player_feature_locked");
        return false;
    }
    return true;
}

// Money left for this kind of contract, after what the club has already engaged. Offers to free
// agents sit on the players of the free agents' team, so that team is scanned too, for the club's
// id. With a budget of 30, 12 engaged on the club's own roster and 5 among free agents, 13
// remains. The result is not clamped and can be negative.
double ContractOfferScreen::GetRemainingMoney() const {
    const auto baseballSeason = std::dynamic_pointer_cast<BaseballSeason>(season);
    if (!coachTeam || !baseballSeason) return 0;
    // Extensions and free agents draw on different budgets, so a wrong extension flag would
    // measure the offer against the wrong one.
    const double budget = isExtensionContract ? coachTeam->moneyForExtension() : coachTeam->moneyForFreeAgents();
    double engaged = ContractNegotiation::MoneyEngagedInContracts(*coachTeam, coachTeam->Id);
    if (const auto freeAgents = baseballSeason->GetFreeAgentsTeam())
        engaged += ContractNegotiation::MoneyEngagedInContracts(*freeAgents, coachTeam->Id);
    return budget - engaged;
}

// Seeds the offer in layers, where each later write wins: the player's own starting values, then
// the record's overrides, then the fixed college length. The remaining money label is written only
// here, so it does not move while the user edits the offer.
void ContractOfferScreen::InitUi(const ContractOfferArgs& record) {
    std::string remaining =
        GetString(isExtensionContract ? "contract_remaining_budgect_extension" : "contract_remaining_budgect",
                  {GetRemainingMoney()});
    if (IsCollegeMode()) remaining = StringExtensions::ReplaceEvery(std::move(remaining), "M", "K");
    SetText(RemainingMoneyLabel, remaining);
    offer.SetMoney(ContractNegotiation::StartingMoney(*selectedPlayer, isExtensionContract));
    // An override of zero or less is ignored even when the record says it has values, so a record
    // can give the years alone or the money alone.
    if (record.HasProvidedOverrideValues && record.Money > 0) offer.SetMoney(record.Money);
    if (YearsContainer) YearsContainer->setVisible(!IsCollegeMode());
    offer.SetYears(selectedPlayer->GetYearsWantedForContract());
    // Must be loaded before UpdateUi, because the assistant's text depends on the leader coach.
    baseballCoaches = FrontOfficeEngine::GetInstance().GetCoaches();
    if (record.HasProvidedOverrideValues && record.Years > 0) offer.SetYears(record.Years);
    if (IsCollegeMode()) {
        // Comes last so that college length beats both the wanted years and the record's years;
        // the years controls are hidden in this mode.
        offer.SetYears(ContractNegotiation::CollegeYears(selectedPlayer->Age));
        Logger::Log("Forcing college contract's length to " + std::to_string(offer.Years()));
    }
}

// Redraws from current state and is a no-op without a player, which keeps the screen harmless
// after a failed entry.
void ContractOfferScreen::UpdateUi() {
    if (!selectedPlayer || !coachTeam) return;
    PictureCache::ShowIn(TeamHeaderBackground, QStringLiteral("contract_city/") + QString::fromStdString(coachTeam->City),
                         TeamUiUtils::GetTeamBackground(coachTeam->CustomBackgroundUrl, coachTeam->City));
    SetText(PlayerName, selectedPlayer->Name);
    const auto levels = GetStringArray("player_level");
    // A negative level is raised to 0 before the cast, since it would otherwise become a huge
    // unsigned index. A level past the end gives an empty word: with five names, level 7 shows
    // none.
    const auto level = static_cast<std::size_t>(std::max(0, selectedPlayer->PlayerLevel));
    SetText(PlayerPositionTitle,
            GetString("contract_player_header",
                      {level < levels.size() ? levels[level] : std::string(),
                       PlayerUiHelper::GetPlayerPositionLabel(*TranslationService::Instance(), selectedPlayer.get()),
                       selectedPlayer->Age}));
    // This call and the next each refresh the summary as well, so it is computed twice here with
    // the same result.
    UpdateContractMoneyField();
    UpdateYearsLabel();
    SetVisible(LifetimeButton, IsLifetimeOffered());
}

// Two conditions must hold: he is the favourite player, and his level is above the limit. With the
// limit at 3, level 4 is the first to qualify.
bool ContractOfferScreen::IsLifetimeOffered() const {
    auto& goals = PlayerGoalsEngine::GetInstance();
    return selectedPlayer && goals.GetFavoritePlayerId() == selectedPlayer->Id &&
           goals.GetPlayerCurrentLevel(*selectedPlayer) > LIFETIME_MIN_FAVORITE_LEVEL;
}

void ContractOfferScreen::UpdateContractMoneyField() {
    SetText(ContractMoneyField, MoneyText(offer.Money()));
    UpdateContractPlayerInfo();
}

void ContractOfferScreen::UpdateYearsLabel() {
    SetText(YearsLabel, std::to_string(offer.Years()));
    UpdateContractPlayerInfo();
}

// Without a season there is no window, and the answer is false.
bool ContractOfferScreen::IsOkayToNegotiate() const {
    return season && ContractNegotiation::IsInsideWindow(isExtensionContract, season->IsPreseason, season->CurrentDay,
                                                         season->DaysInSeason());
}

// Joins the same two tests that UpdateContractPlayerInfo uses for the button. Keep them in step,
// or the button and the click handler will disagree.
bool ContractOfferScreen::IsAcceptable() const {
    return selectedPlayer && (IsOkayToNegotiate() || offer.MeetsPlayerTerms(*selectedPlayer)) &&
           offer.FitsBudget(GetRemainingMoney());
}

// Works out the whole verdict on the current offer: summary text, button state and advice. It has
// to run after every change of money or years, which is why both label updates end with it.
void ContractOfferScreen::UpdateContractPlayerInfo() {
    if (!selectedPlayer) return;
    // Timing is tested before budget. Outside the window, terms that do not meet the player's
    // replace the summary with the timing error, and the money is not looked at.
    if (!IsOkayToNegotiate() && !offer.MeetsPlayerTerms(*selectedPlayer)) {
        // After mid-season an extension can only be the player's own terms.
        SetText(SummaryLabel, PlayerMessage("contract_offer_timing_error"));
        if (ValidateButton) ValidateButton->setProperty("enabled", false);
        UpdateAssistantUi(false);
        return;
    }
    std::string summary =
        GetString(IsCollegeMode() ? "contract_offer_formatter_college" : "contract_offer_formatter",
                  {selectedPlayer->Name, offer.Years(), Strings::pluralize(GetString("contract_year"), offer.Years()),
                   offer.Money()});
    const bool acceptable = offer.FitsBudget(GetRemainingMoney());
    // The offer stays readable when it is too expensive; the warning goes on a second line below
    // it.
    if (!acceptable) summary += "\n" + GetString("contract_not_enough_money");
    if (ValidateButton) ValidateButton->setProperty("enabled", acceptable);
    UpdateAssistantUi(acceptable);
    SetText(SummaryLabel, summary);
}

// Has three outcomes: blank for an offer that cannot be sent, a generic hint when no leader coach
// is hired, and otherwise advice that depends on the coach's skill.
void ContractOfferScreen::UpdateAssistantUi(bool isContractAcceptable) {
    if (!isContractAcceptable) {
        SetText(AssistantTitle, "");
        SetText(AssistantText, "");
        return;
    }
    const auto leader = baseballCoaches ? baseballCoaches->LeaderCoach : nullptr;
    if (!leader) {
        SetText(AssistantTitle, GetString("contract_assistant_title_none"));
        SetText(AssistantText, GetString("contract_assistant_hint_none"));
        return;
    }
    const bool isPitcher = std::dynamic_pointer_cast<BaseballPitcher>(selectedPlayer) != nullptr;
    // The coach's bonus for the player's own side of the game sets the skill, so the same coach
    // can judge a pitcher and a batter differently.
    const int skill = isPitcher ? leader->PitchingBonus : leader->BatterBonus;
    SetText(AssistantTitle, GetString("contract_assistant_title", leader->GetCompleteName()));
    const std::string key =
        ContractAdvice::AdviceKey(*selectedPlayer, skill, offer.Money(), offer.Years(), isExtensionContract);
    // The "none" advice is fetched as plain text, while the other keys go through PlayerMessage to
    // get the player's name and gender words.
    SetText(AssistantText, key == "contract_assistant_advice_none" ? GetString(key) : PlayerMessage(key));
}

void ContractOfferScreen::OnIncreaseYearsClick() {
    if (!selectedPlayer) return;
    // The length of an international contract is not open to change here, so the click gives a
    // toast and leaves the offer as it was.
    if (selectedPlayer->CurrentContract && selectedPlayer->CurrentContract->isInternational) {
        ToastService::Toaster("scouting_contract_error", true);
        return;
    }
    offer.IncreaseYears();
    UpdateYearsLabel();
}

void ContractOfferScreen::OnDecreaseYearsClick() {
    if (!selectedPlayer) return;
    // The same lock as for increasing, so the years can move in neither direction.
    if (selectedPlayer->CurrentContract && selectedPlayer->CurrentContract->isInternational) {
        ToastService::Toaster("scouting_contract_error", true);
        return;
    }
    offer.DecreaseYears();
    UpdateYearsLabel();
}

// Takes a signed count of tenths as an integer; the four money buttons share it with 10, -10, 1
// and -1.
void ContractOfferScreen::OnMoneyStep(int tenths) {
    if (!selectedPlayer) return;
    offer.AddMoneyTenths(tenths);
    UpdateContractMoneyField();
}

// Only the years label needs a refresh, because the money is not rewritten here and the label
// update also redoes the summary.
void ContractOfferScreen::OnLifetimeContractClick() {
    if (!selectedPlayer) return;
    offer.SetLifetime();
    UpdateYearsLabel();
}

// The click leads to the coaches' screen only while no leader is hired and the route is
// registered.
void ContractOfferScreen::OnAssistantClick() {
    // A hired leader coach has said his piece on the screen already.
    if ((baseballCoaches && baseballCoaches->LeaderCoach) || !ScreenRoutes::App().Find(FRONT_OFFICE_COACHES)) return;
    NavigateToScreen(FRONT_OFFICE_COACHES);
    FxManager::Play(FxManager::CLICK);
}

void ContractOfferScreen::OnValidateClick() {
    if (!selectedPlayer || !coachTeam) return;
    // Invalid money gets its own toast before the silent test below, which would otherwise swallow
    // the click with no explanation.
    if (!offer.IsMoneyValid()) {
        Toast(PlayerMessage("contract_offer_money_error"));
        return;
    }
    // The handler follows the button: an offer it would not take is ignored.
    if (hasValidated || !IsAcceptable()) return;
    // Set before the contract is stored, so a second click while the screen is closing cannot add
    // the offer twice.
    hasValidated = true;
    selectedPlayer->ListOfferedContract.push_back(offer.BuildContract(isExtensionContract, *coachTeam));
    SaveSeason(false);
    // A minor team player was taken from the DataContainer's minor team, which has its own save
    // call beside the season's.
    if (isMinorTeam) DataContainer::Instance().SaveMinorTeam();
    Toast(PlayerMessage("contract_offer_sent"));
    Finish(true);
}

} // namespace xb
