/*
 * Offers the available expeditions and starts the chosen one with a budget. UpdateUi builds one
 * cell per expedition; a tap stores it in selectedExpedition and opens the details dialog, where
 * the option cells set detailsSelectedOption. Those two fields are the state the rest works from:
 * UpdateOptionCells derives the prices and morale shown from them, and OnValidateExpeditionClick
 * reads them to charge and start. The catalogue in ExpeditionsData supplies prices, bonuses and
 * the remarks that can follow a choice of budget.
 */
#include "ui/expedition/ExpeditionAvailableExpeditionsScreen.h"

#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "stadium/ExpeditionEngine.h"
#include "state/DataContainer.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/OutsideText.h"
#include "ui/expedition/ExpeditionUi.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ContainerExtensions.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/UiTasks.h"

#include <QQmlComponent>

namespace xb {
namespace {

// Passed to each cell as its difficultyAlpha property; the layout decides how to apply it.
constexpr float DIFFICULTY_ALPHA = 0.2f;

} // namespace

ExpeditionAvailableExpeditionsScreen::ExpeditionAvailableExpeditionsScreen(QQuickItem* root)
    : StadiumBaseScreen(root) {
    BindWidget(Content, "Content");
    if (Content) ExpeditionCellTemplate = Content->property("cellTemplate").value<QQmlComponent*>();
    BindWidget(TrainingPointsLabel, "TrainingPointsLabel", WidgetKind::Text);
    BindWidget(ExpeditionDetailsDialogLayout, "ExpeditionDetailsDialog");
    // Without the layout the dialog pointer is not set here, which is why later uses test it
    // before showing or hiding.
    if (ExpeditionDetailsDialogLayout)
        ExpeditionDetailsDialog = new GamePopup(ExpeditionDetailsDialogLayout, ExpeditionDetailsDialogLayout);
    BindWidget(ExpeditionDetailsDifficulty, "ExpeditionDetailsDifficulty", WidgetKind::Text);
    BindWidget(DetailsMoraleProgressBar, "DetailsMoraleProgressBar");
    BindWidget(DetailsMoraleLabel, "DetailsMoraleLabel", WidgetKind::Text);
    BindWidget(TouristToast, "TouristToast", WidgetKind::Text);
    for (int i = 0; i < OPTION_COUNT; ++i) {
        const std::string name = "DetailsOptionCell" + std::to_string(i);
        BindWidget(DetailsOptionCells[static_cast<std::size_t>(i)], name.c_str());
        // The index is captured by value, so each cell's handler keeps its own number:
        // DetailsOptionCell2 calls OnOptionClick(2).
        ConnectClick(name.c_str(), [this, i] { OnOptionClick(i); });
    }
    ConnectClick("ValidateExpeditionButton", [this] { OnValidateExpeditionClick(); });
}

void ExpeditionAvailableExpeditionsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    StadiumBaseScreen::OnNavigateTo(args, fromBack);
    // A return from another screen keeps the present cells instead of building them again.
    if (!fromBack) UpdateUi();
}

void ExpeditionAvailableExpeditionsScreen::UpdateUi() {
    ContainerExtensions::DestroyAllChildren(Content);
    SetText(TrainingPointsLabel,
            GetString("expeditions_training_points", {coachTeam ? coachTeam->TrainingPoints() : 0}));
    // With no catalogue the list stays empty and the screen stays open; the points label above is
    // already up to date.
    if (!ExpeditionEngine::GetInstance().ExpeditionsData) {
        Logger::LogWarning("No expedition catalogue: nothing is on offer");
        return;
    }
    try {
        for (const auto& expedition : ExpeditionEngine::GetInstance().GetAvailableListExpeditions(false))
            AddExpeditionCell(expedition);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void ExpeditionAvailableExpeditionsScreen::AddExpeditionCell(const Expedition& expedition) {
    QQuickItem* cell = InstantiateTemplate(ExpeditionCellTemplate, Content, true);
    if (!cell) return;
    // Names count from zero, hence the minus one: with three items in Content the newest cell
    // becomes ExpeditionCell_2.
    cell->setObjectName(QStringLiteral("ExpeditionCell_%1").arg(Content->childItems().size() - 1));
    cell->setProperty("expeditionName", QString::fromStdString(expedition.Name));
    cell->setProperty("difficulty", static_cast<int>(expedition.Difficulty));
    cell->setProperty("difficultyAlpha", DIFFICULTY_ALPHA);
    // The expedition is captured by value, so the handler does not depend on the list that
    // UpdateUi was walking through.
    ClickRelay::Connect(cell, [this, expedition] { OnExpeditionClick(expedition); }, cell);
}

void ExpeditionAvailableExpeditionsScreen::OnExpeditionClick(const Expedition& expedition) {
    FxManager::Play(FxManager::MENU_CLICK);
    // The selection has to be stored before UpdateOptionCells runs, because that method returns at
    // once without one and needs it to work out the morale.
    selectedExpedition = expedition;
    if (ExpeditionDetailsDialogLayout)
        ExpeditionDetailsDialogLayout->setProperty("title", QString::fromStdString(expedition.Name));
    const auto difficulties = GetStringArray("stadium_expeditions_difficulties");
    const auto index = static_cast<std::size_t>(expedition.Difficulty);
    SetText(ExpeditionDetailsDifficulty,
            GetString("expeditions_difficulty_formatter", {index < difficulties.size() ? difficulties[index] : ""}));
    SetText(TouristToast, "");
    // Each opening starts again from the medium budget and an empty remark, so nothing chosen for
    // a previously viewed expedition carries over.
    detailsSelectedOption = static_cast<int>(Expedition::BudgetLevel::Medium);
    UpdateOptionCells();
    if (ExpeditionDetailsDialog) ExpeditionDetailsDialog->Show();
}

// Redraws all option cells and the morale from the two selection fields, so it has to be called
// after either of them changes. The position of a cell doubles as its BudgetLevel value through
// casts; reordering the cells, the enum or the translated arrays means changing the others with
// it.
void ExpeditionAvailableExpeditionsScreen::UpdateOptionCells() {
    if (!selectedExpedition || !ExpeditionEngine::GetInstance().ExpeditionsData) return;
    const auto& data = *ExpeditionEngine::GetInstance().ExpeditionsData;
    const auto titles = GetStringArray("stadium_expeditions_options_titles");
    const auto subtitles = GetStringArray("stadium_expeditions_options_subtitles");
    for (int i = 0; i < OPTION_COUNT; ++i) {
        QQuickItem* cell = DetailsOptionCells[static_cast<std::size_t>(i)];
        if (!cell) continue;
        const auto entry = static_cast<std::size_t>(i);
        // A translated array with fewer entries than there are cells leaves the remaining cells
        // with the text they had.
        if (entry < titles.size()) cell->setProperty("title", QString::fromStdString(titles[entry]));
        if (entry < subtitles.size()) {
            std::string subtitle = subtitles[entry];
            // The subtitles of options 1 and 2 are patterns that take the price first and the
            // morale bonus second, so translations must keep to these arguments. Option 0 has no
            // price and its subtitle is used as it stands.
            if (i == 1)
                subtitle = StringExtensions::Format(subtitle, data.ExpeditionMediumBudgetPrice,
                                                    data.ExpeditionMediumBudgetMoraleBonus);
            if (i == 2)
                subtitle = StringExtensions::Format(subtitle, data.ExpeditionHighBudgetPrice,
                                                    data.ExpeditionHighBudgetMoraleBonus);
            cell->setProperty("subtitle", QString::fromStdString(subtitle));
        }
        cell->setProperty("selected", i == detailsSelectedOption);
    }
    // Morale is asked for the pair of expedition and budget, so it changes with each option
    // tapped. The label prints the number with a percent sign, while the bar measures it against
    // MAX_MORALE.
    const int morale = ExpeditionEngine::GetInstance().GetMoraleForExpedition(
        *selectedExpedition, static_cast<Expedition::BudgetLevel>(detailsSelectedOption));
    SetText(DetailsMoraleLabel, std::to_string(morale) + "%");
    ExpeditionUi::UpdateBar(DetailsMoraleProgressBar, morale, Expedition::MAX_MORALE);
}

void ExpeditionAvailableExpeditionsScreen::OnOptionClick(int index) {
    if (index < 0 || index >= OPTION_COUNT) return;
    FxManager::Play(FxManager::CLICK);
    detailsSelectedOption = index;
    UpdateOptionCells();
    // Cleared before the early returns below, so that a remark about the previous budget does not
    // stay next to the new one.
    SetText(TouristToast, "");
    const auto& data = *ExpeditionEngine::GetInstance().ExpeditionsData;
    const auto budget = static_cast<Expedition::BudgetLevel>(index);
    // The medium budget returns before any roll. For the others a remark appears when the roll is
    // below the probability: with 30, a roll of 29 goes on and a roll of 30 stops here.
    if (budget == Expedition::BudgetLevel::Medium || RandomExtension::RollD100() >= data.ProbabilityBudgetFlavorText)
        return;
    const auto& remarks = budget == Expedition::BudgetLevel::Low ? data.ListLowBudgetFlavorMessages
                                                                 : data.ListHighBudgetFlavorMessages;
    const auto crew = ExpeditionEngine::GetInstance().GetListCrewArcheologists();
    // Sampling needs at least one remark and one crew member to name in it, so an empty list ends
    // the method with the toast left blank.
    if (remarks.empty() || crew.empty()) return;
    // The crew member's name is sealed as it goes in, because the whole remark, name included,
    // then passes through the procedural text engine. When there is no engine, Unseal has to turn
    // the sealed name back into plain text before it is shown.
    std::string remark = BaseProceduralTextEngine::ReplaceEvery(ListExtensions::Sample(remarks), "RANDCHAR",
                                                                OutsideText::Seal(ListExtensions::Sample(crew).FirstName));
    const auto& textEngine = DataContainer::Instance().ProceduralTextEngine;
    remark = textEngine ? textEngine->ReplaceAllProceduralText(remark) : OutsideText::Unseal(remark);
    Logger::Log("Budget remark: " + remark);
    SetText(TouristToast, remark);
}

// Levels other than medium and high cost nothing, so the low budget passes the points check with a
// balance of zero.
int ExpeditionAvailableExpeditionsScreen::GetBudgetPrice(Expedition::BudgetLevel budget) const {
    const auto& data = *ExpeditionEngine::GetInstance().ExpeditionsData;
    if (budget == Expedition::BudgetLevel::High) return data.ExpeditionHighBudgetPrice;
    if (budget == Expedition::BudgetLevel::Medium) return data.ExpeditionMediumBudgetPrice;
    return 0;
}

void ExpeditionAvailableExpeditionsScreen::OnValidateExpeditionClick() {
    // The catalogue is tested before GetBudgetPrice, which dereferences it without a check of its
    // own.
    if (!selectedExpedition || !coachTeam || !ExpeditionEngine::GetInstance().ExpeditionsData) return;
    const auto budget = static_cast<Expedition::BudgetLevel>(detailsSelectedOption);
    const int price = GetBudgetPrice(budget);
    // The dialog stays open when the points fall short, so a cheaper option can be picked straight
    // away. A balance equal to the price is enough.
    if (coachTeam->TrainingPoints() < price) {
        ToastWithTranslation("expeditions_budget_error");
        return;
    }
    FxManager::Play(FxManager::SUCCESS);
    try {
        ExpeditionEngine::GetInstance().StartExpedition(season, *coachTeam, *selectedExpedition, budget,
                                                        price);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    ToastWithTranslation("expeditions_start_success");
    if (ExpeditionDetailsDialog) ExpeditionDetailsDialog->Hide();
    Finish(true);
}

} // namespace xb
