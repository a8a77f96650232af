/*
 * Runs the yearly budget form and, once it is decided, its read-only view. OnNavigateTo loads the
 * data, and UpdateUi redraws each section from it and from the ids ticked so far. Every press or
 * tick ends in UpdateCollegePointsUi, which works out the points left again. Validation checks
 * those points, lets the coach override the choices, hands the result to the engine, saves and
 * redraws. Ticks live only in this screen until then, and HasDecidedTheBudget is the switch
 * between the two views.
 */
#include "ui/university/MyUniversityScreen.h"

#include "careers/UniversityEngine.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/Strings.h"
#include "state/DataContainer.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/UiTasks.h"
#include "ui/university/MyUniversityBudgetCell.h"
#include "ui/university/MyUniversityBuildingCell.h"
#include "ui/university/MyUniversityPolicyCell.h"
#include "ui/university/UniversityUi.h"

#include <QQmlComponent>
#include <algorithm>

namespace xb {
namespace {

struct BudgetLine {
    const char* labelKey;
    // The fewest points the line may hold; an undecided line also starts from it.
    int minBudget;
};

// Always in this order: the engine reads them so.
constexpr BudgetLine BUDGET_LINES[] = {
    {"university_my_budget_marketing", 1},
    {"university_my_budget_hiring", 0},
    {"university_my_budget_training", 0},
    {"university_my_budget_facilities", 0},
};

// Removes the id when present, else appends it; true when it is now selected.
bool Toggle(std::vector<std::string>& selection, const std::string& id) {
    if (const auto found = std::find(selection.begin(), selection.end(), id); found != selection.end()) {
        // Ids are added only when absent, so a single erase is enough, and the others keep the
        // order in which they were ticked.
        selection.erase(found);
        return false;
    }
    selection.push_back(id);
    return true;
}

} // namespace

MyUniversityScreen::MyUniversityScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(ValidateButton, "ValidateButton");
    BindWidget(LeaveButton, "LeaveButton");
    BindWidget(HeaderBackground, "HeaderBackground");
    BindWidget(UniversityName, "UniversityName", WidgetKind::Text);
    BindWidget(UniversityReputationLabel, "UniversityReputationLabel", WidgetKind::Text);
    BindWidget(UniversityIcon, "UniversityIcon");
    BindWidget(UniversitySubIcon, "UniversitySubIcon", WidgetKind::Text);
    BindWidget(NeedsGrid, "NeedsGrid");
    BindWidget(CollegePointsContainer, "CollegePointsContainer");
    BindWidget(CollegePointsLabel, "CollegePointsLabel", WidgetKind::Text);
    BindWidget(PoliciesTitle, "PoliciesTitle", WidgetKind::Text);
    BindWidget(FacilityTitle, "FacilityTitle", WidgetKind::Text);
    BindWidget(FacilityPointsLabel, "FacilityPointsLabel", WidgetKind::Text);
    BindWidget(StatsRanking, "StatsRanking", WidgetKind::Text);
    BindWidget(StatsDraftedPlayer, "StatsDraftedPlayer", WidgetKind::Text);
    BindWidget(StatsAwards, "StatsAwards", WidgetKind::Text);
    BindWidget(SuccessText, "SuccessText", WidgetKind::Text);
    if (root) BudgetCellTemplate = root->property("budgetCellTemplate").value<QQmlComponent*>();
    if (QQuickItem* cells = qobject_cast<QQuickItem*>(FindObject("PolicyCells")))
        for (QQuickItem* item : cells->childItems()) {
            auto* cell = new MyUniversityPolicyCell(item, item);
            // Taken before the push, so it is the cell's own position and also its place in
            // offeredPolicies. The handler looks the policy up at click time, because the offers
            // are replaced on each redraw.
            const std::size_t index = PolicyCells.size();
            PolicyCells.push_back(cell);
            ClickRelay::Connect(
                cell->CellButton,
                [this, cell, index] {
                    if (index < offeredPolicies.size()) OnPolicyClick(*cell, *offeredPolicies[index]);
                },
                cell);
        }
    if (QQuickItem* cells = qobject_cast<QQuickItem*>(FindObject("AvailableBuildingCells")))
        for (QQuickItem* item : cells->childItems()) {
            auto* cell = new MyUniversityBuildingCell(item, item);
            // Same pairing as for the policies: cell n shows offeredBuildings[n]. That list is
            // empty once the budget is decided, so the bounds check then drops a click.
            const std::size_t index = AvailableBuildingCells.size();
            AvailableBuildingCells.push_back(cell);
            ClickRelay::Connect(
                cell->CellButton,
                [this, cell, index] {
                    if (index < offeredBuildings.size()) OnBuildingClick(*cell, *offeredBuildings[index]);
                },
                cell);
        }
    SuccessPopup = new GamePopup(qobject_cast<QQuickItem*>(FindObject("SuccessPopup")), this);
    // Stays null when the layout has no such popup, and OnLeaveUniversityClick then does nothing.
    if (QQuickItem* popup = qobject_cast<QQuickItem*>(FindObject("LeaveConfirmPopup")))
        LeaveConfirmPopup = new ConfirmPopup(popup, popup);
    ConnectClick("ValidateButton", [this] { OnValidateBudgetClick(); });
    ConnectClick("LeaveButton", [this] { OnLeaveUniversityClick(); });
    ConnectClick("HelpButton", [this] { OnHelpClick(); });
    ConnectClick("BuildingsButton", [this] { NavigateToScreen("Clubhouse/Draft/MyUniversityBuildings"); });
    ConnectClick("SuccessOkButton", [this] { OnSuccessClosed(); });
}

void MyUniversityScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back, for instance from the buildings screen, keeps the allocated lines and ticks; a
    // reload here would put the lines back to their minimum.
    if (fromBack) return;
    auto& engine = UniversityEngine::GetInstance();
    myUniversityData = engine.GetMyUniversityData();
    const auto& catalogue = engine.UniversityMetadatas;
    // The id serves as an index into the catalogue, so it must lie between 0 and the size less
    // one: with 20 entries, 0 to 19 pass. The pointer taken below refers to an element of that
    // list and lives no longer than it does.
    if (myUniversityData && catalogue && myUniversityData->UniversityId >= 0 &&
        myUniversityData->UniversityId < static_cast<int>(catalogue->ListMetadatas.size()))
        metadata = &catalogue->ListMetadatas[static_cast<std::size_t>(myUniversityData->UniversityId)];
    university = myUniversityData ? engine.GetUniversityById(myUniversityData->UniversityId) : nullptr;
    if (!myUniversityData || !metadata || !university) {
        // Nothing can be drawn without all three objects, so the screen closes, after a short
        // delay and not from inside the navigation call.
        UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
        return;
    }
    currentCollegePoints = myUniversityData->CollegePoints;
    currentFacilityPoints = myUniversityData->FacilityPoints;
    if (IsCollegeMode() && coachTeam && HeaderBackground)
        HeaderBackground->setProperty("teamColor", ColorUtils::ParseColor(coachTeam->Color));
    UpdateUi();
}

// Dereferences metadata when it does not use the team's name, so it may be called only once
// OnNavigateTo has found it.
std::string MyUniversityScreen::DisplayedName() const {
    if (IsCollegeMode() && coachTeam) return coachTeam->teamCompleteName();
    return UniversityEngine::GetInstance().GetUniversityName(*metadata, university.get());
}

void MyUniversityScreen::UpdateUi() {
    // The section updates below dereference these pointers without checks of their own; call them
    // through here or after the same test.
    if (!myUniversityData || !metadata || !university) return;
    UpdateHeaderUi();
    UpdateBudgetUi();
    UpdateStatsUi();
    UpdatePolicyCellsUi();
    UpdateFacilitiesUi();
    const bool undecided = !myUniversityData->HasDecidedTheBudget;
    SetVisible(ValidateButton, undecided);
    // In college mode there is no leaving from here, whatever the state of the budget.
    SetVisible(LeaveButton, undecided && !IsCollegeMode());
}

void MyUniversityScreen::UpdateHeaderUi() {
    SetText(UniversityName, DisplayedName());
    UniversityUi::ShowCrest(this, UniversityIcon, UniversitySubIcon, *metadata, university.get());
    const auto levels = GetStringArray("university_my_reputation_levels");
    const int reputation = myUniversityData->Reputation;
    // Reputation counts from 1 and the names from 0: 3 reads levels[2], while 0 or less falls back
    // to the first name. Above the last name the text is empty, but the number is still shown.
    const std::size_t level = static_cast<std::size_t>(std::max(reputation - 1, 0));
    SetText(UniversityReputationLabel,
            GetString("university_my_reputation",
                      {level < levels.size() ? levels[level] : std::string(), reputation}));
}

void MyUniversityScreen::UpdateBudgetUi() {
    // Each cell is a child of its row and goes with it, so the list of raw pointers has to be
    // emptied at the same time.
    if (NeedsGrid) ObjectTreeUtils::DeleteChildItems(NeedsGrid);
    listBudgetCells.clear();
    // Paired by index with BUDGET_LINES; a change of order in one needs the same change in the
    // other.
    const int values[] = {myUniversityData->BudgetMarketing, myUniversityData->BudgetHiring,
                          myUniversityData->BudgetTraining, myUniversityData->BudgetFacilities};
    for (std::size_t i = 0; i < std::size(BUDGET_LINES); ++i)
        AddBudgetCell(BUDGET_LINES[i].labelKey, BUDGET_LINES[i].minBudget,
                      myUniversityData->HasDecidedTheBudget, values[i]);
    // Has to follow the loop, since it sums the rows just built.
    UpdateCollegePointsUi();
}

void MyUniversityScreen::AddBudgetCell(const std::string& resKey, int minBudget, bool hasDecidedTheBudget,
                                       int currentBudget) {
    QQuickItem* row = InstantiateTemplate(BudgetCellTemplate, NeedsGrid, true);
    if (!row) return;
    // The cell is not in the list yet, so the rows are named from BudgetCell0 to BudgetCell3.
    row->setObjectName(QStringLiteral("BudgetCell%1").arg(listBudgetCells.size()));
    // The layout derives the line's info key from it.
    row->setProperty("labelKey", QString::fromStdString(resKey));
    auto* cell = new MyUniversityBudgetCell(row, row);
    SetText(cell->BudgetLabel, GetString(resKey));
    // Set before the base budget, so that the line already has its lower bound when the value
    // arrives.
    cell->MinBudget = minBudget;
    cell->SetBaseBudget(hasDecidedTheBudget ? currentBudget : minBudget);
    cell->SetReadOnly(hasDecidedTheBudget);
    // The points left follow every press.
    for (QQuickItem* button : {cell->MinusButton.data(), cell->AddButton.data()})
        ClickRelay::Connect(
            button, [this] { UpdateCollegePointsUi(); }, row);
    listBudgetCells.push_back(cell);
}

void MyUniversityScreen::UpdateStatsUi() {
    SetText(StatsRanking,
            GetString("university_my_stats_ranking", {Strings::getOrdinalFor(university->Ranking + 1)}));
    SetText(StatsDraftedPlayer, GetString("university_my_stats_drafted", {university->DraftedPlayers}));
    SetText(StatsAwards, GetString("university_my_stats_awards", {university->StatsPlayersWithTitles}));
}

void MyUniversityScreen::UpdatePolicyCellsUi() {
    auto& engine = UniversityEngine::GetInstance();
    // Kept as a member because the click handlers index into it. The pointers are not owned here.
    offeredPolicies =
        myUniversityData->GetAvailablePolicies(*university, *engine.UniversityMetadatas, IsCollegeMode());
    for (std::size_t i = 0; i < PolicyCells.size(); ++i) {
        MyUniversityPolicyCell* cell = PolicyCells[i];
        // The layout fixes the number of cells. With two offers and four cells the last two are
        // hidden; offers beyond the last cell are not shown.
        const bool offered = i < offeredPolicies.size() && offeredPolicies[i];
        cell->Root()->setVisible(offered);
        if (!offered) continue;
        const MyUniversityPolicy& policy = *offeredPolicies[i];
        const bool enacted = ListExtensions::Contains(myUniversityData->ListEnactedPolicies, policy.Id);
        // Success counts only for an enacted policy; one that was not enacted gets the "not
        // selected" text.
        cell->SetPolicy(policy, myUniversityData->HasDecidedTheBudget, enacted,
                        enacted &&
                            ListExtensions::Contains(myUniversityData->ListSuccessPolicies, policy.Id));
        // SetPolicy has just hidden the badge, so the tick is put back from the selected ids,
        // which outlive a redraw.
        if (!myUniversityData->HasDecidedTheBudget)
            cell->SetIsSelected(ListExtensions::Contains(listSelectedPolicies, policy.Id));
    }
    SetVisible(PoliciesTitle, !offeredPolicies.empty());
}

void MyUniversityScreen::UpdateFacilitiesUi() {
    // Stays empty after the decision, which hides all the building cells and both facility labels
    // below.
    offeredBuildings.clear();
    if (!myUniversityData->HasDecidedTheBudget)
        offeredBuildings = myUniversityData->GetAvailableFacilities(
            *university, *UniversityEngine::GetInstance().UniversityMetadatas);
    for (std::size_t i = 0; i < AvailableBuildingCells.size(); ++i) {
        MyUniversityBuildingCell* cell = AvailableBuildingCells[i];
        const bool offered = i < offeredBuildings.size() && offeredBuildings[i];
        cell->Root()->setVisible(offered);
        if (!offered) continue;
        cell->SetBuilding(*offeredBuildings[i]);
        cell->SetIsSelected(ListExtensions::Contains(listSelectedBuildings, offeredBuildings[i]->Id));
    }
    const bool shown = !offeredBuildings.empty();
    SetVisible(FacilityTitle, shown);
    SetVisible(FacilityPointsLabel, shown);
}

void MyUniversityScreen::OnPolicyClick(MyUniversityPolicyCell& policyCell, const MyUniversityPolicy& policy) {
    if (!myUniversityData || myUniversityData->HasDecidedTheBudget) return;
    // Toggle returns the new state, so the list and the tick change together. Going over the
    // points is allowed here; only validation refuses it.
    policyCell.SetIsSelected(Toggle(listSelectedPolicies, policy.Id));
    UpdateCollegePointsUi();
}

void MyUniversityScreen::OnBuildingClick(MyUniversityBuildingCell& buildingCell,
                                         const MyUniversityBuilding& building) {
    if (!myUniversityData || myUniversityData->HasDecidedTheBudget) return;
    buildingCell.SetIsSelected(Toggle(listSelectedBuildings, building.Id));
    UpdateCollegePointsUi();
}

void MyUniversityScreen::UpdateCollegePointsUi() {
    const auto& catalogue = *UniversityEngine::GetInstance().UniversityMetadatas;
    // Starts again from the stored total on each call, so repeated calls do not add up. With 10
    // points, lines of 1, 2, 0 and 3 and a policy priced 2, 10 - 6 - 2 leaves 2.
    currentCollegePoints = myUniversityData->CollegePoints;
    for (const auto* cell : listBudgetCells)
        currentCollegePoints -= cell->AllocatedBudget();
    // An id the catalogue does not know costs nothing, and validation leaves it out as well.
    for (const auto& id : listSelectedPolicies)
        if (const auto* policy = catalogue.GetPolicyById(id)) currentCollegePoints -= policy->Price;
    SetText(CollegePointsLabel, std::to_string(currentCollegePoints));
    if (CollegePointsLabel) CollegePointsLabel->setProperty("negative", currentCollegePoints < 0);
    SetVisible(CollegePointsContainer, !myUniversityData->HasDecidedTheBudget);

    // A separate purse: only buildings draw on it, while the budget lines and policies draw on the
    // college points.
    currentFacilityPoints = myUniversityData->FacilityPoints;
    for (const auto& id : listSelectedBuildings)
        if (const auto* building = catalogue.GetBuildingById(id)) currentFacilityPoints -= building->Price;
    SetText(FacilityPointsLabel, GetString("university_my_facility_points", {currentFacilityPoints}));
}

// Copies the lines and ticks, so the result does not follow later changes. A line without a cell
// stays 0.
MyUniversityScreen::Choices MyUniversityScreen::CurrentChoices() const {
    Choices choices{{}, listSelectedPolicies, listSelectedBuildings};
    for (std::size_t i = 0; i < listBudgetCells.size() && i < choices.lines.size(); ++i)
        choices.lines[i] = listBudgetCells[i]->AllocatedBudget();
    return choices;
}

// Puts back the values only; the caller must run UpdateCollegePointsUi afterwards to bring the
// points in line.
void MyUniversityScreen::Restore(const Choices& choices) {
    for (std::size_t i = 0; i < listBudgetCells.size() && i < choices.lines.size(); ++i)
        listBudgetCells[i]->SetBaseBudget(choices.lines[i]);
    listSelectedPolicies = choices.policies;
    listSelectedBuildings = choices.buildings;
}

// Drops every tick, then swaps the lines in two pairs so that each line moves once. From 4, 3, 2,
// 1 the first branch gives 1, 2, 3, 4 and the second 3, 4, 1, 2. The ticks on the cells stay drawn
// until the next UpdateUi, which also suits an override that is undone.
void MyUniversityScreen::ChangeCoachDecisions() {
    listSelectedPolicies.clear();
    listSelectedBuildings.clear();
    if (RandomExtension::GetRandomBool()) {
        SwapBudgetBetweenCells(0, 3);
        SwapBudgetBetweenCells(1, 2);
    } else {
        SwapBudgetBetweenCells(0, 1);
        SwapBudgetBetweenCells(2, 3);
    }
}

void MyUniversityScreen::SwapBudgetBetweenCells(std::size_t index1, std::size_t index2) {
    if (index1 >= listBudgetCells.size() || index2 >= listBudgetCells.size()) return;
    // Both values are read before either is written, or the second line would get its own value
    // back.
    const int first = listBudgetCells[index1]->AllocatedBudget();
    const int second = listBudgetCells[index2]->AllocatedBudget();
    // Each value takes its new line's bounds: marketing never goes below its minimum.
    listBudgetCells[index1]->SetBaseBudget(second);
    listBudgetCells[index2]->SetBaseBudget(first);
}

bool MyUniversityScreen::TryCoachOverride() {
    // A reputation of 2 gives 50 - 20 = 30, so a roll of 30 or more leaves the choices alone. From
    // 5 up the chance is 0 or less and the coach never steps in.
    const int chance = OVERRIDE_BASE_CHANCE - OVERRIDE_CHANCE_PER_REPUTATION * myUniversityData->Reputation;
    if (RandomExtension::RollD100() >= chance) return false;
    // Must be taken before the change, which clears the ticks and overwrites the lines.
    const Choices userChoices = CurrentChoices();
    ChangeCoachDecisions();
    UpdateCollegePointsUi();
    // Clamping a swapped line may cost a point more than the user spent.
    if (currentCollegePoints >= 0) return true;
    // For example, 1, 0, 0, 0 with the outer lines swapped becomes 1, 0, 0, 1, because marketing
    // keeps its minimum of 1. That costs 2, so with a single college point the user's choices come
    // back.
    Restore(userChoices);
    UpdateCollegePointsUi();
    return false;
}

void MyUniversityScreen::OnValidateBudgetClick() {
    // Ignores a second press once the budget is decided. The team is needed further down for
    // SetBudget and the coach's name.
    if (!myUniversityData || myUniversityData->HasDecidedTheBudget || !coachTeam) return;
    UpdateCollegePointsUi();
    if (currentCollegePoints < 0) {
        ToastWithTranslation("university_my_budget_validate_negative");
        return;
    }
    if (currentFacilityPoints < 0) {
        ToastWithTranslation("university_my_facility_validate_negative");
        return;
    }
    // Runs before the ids are looked up and the lines read, since it may clear the former and swap
    // the latter. The checks above therefore judge the user's own choices, and TryCoachOverride
    // checks its result itself.
    const bool overridden = TryCoachOverride();

    auto& engine = UniversityEngine::GetInstance();
    const auto& catalogue = *engine.UniversityMetadatas;
    std::vector<const MyUniversityPolicy*> policies;
    for (const auto& id : listSelectedPolicies)
        if (const auto* policy = catalogue.GetPolicyById(id)) policies.push_back(policy);
    std::vector<const MyUniversityBuilding*> buildings;
    for (const auto& id : listSelectedBuildings)
        if (const auto* building = catalogue.GetBuildingById(id)) buildings.push_back(building);
    // Read after the override, so these are the final lines, in the order of BUDGET_LINES.
    const Choices lines = CurrentChoices();
    auto& hub = DataContainer::Instance();
    int points = 0;
    try {
        // Comes before both saves, so that what they write includes the decision.
        myUniversityData->SetBudget(*coachTeam, catalogue, *university, lines.lines[0], lines.lines[1],
                                    lines.lines[2], lines.lines[3], policies, buildings,
                                    hub.GetPersonaEngine().get(), hub.GetListLastNames());
        engine.SaveMyUniversityData();
        engine.SaveListUniversities();
        points = engine.OnMyUniversityBudgetSet(*coachTeam, hub.GetPostmanEngine().get(), IsCollegeMode());
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }

    std::string text =
        GetString(overridden ? "university_my_budget_overriden" : "university_my_budget_validate_success",
                  {coachTeam->CoachName});
    if (IsCollegeMode()) {
        text += "\n";
        if (myUniversityData->BudgetHiring > 0)
            text +=
                GetString("university_my_budget_college_payroll", {myUniversityData->BudgetHiring}) + "\n";
        // A count of 0 adds no line to the message.
        if (points > 0) text += GetString("university_my_budget_college_tp", {points});
    }
    // Cleared before the redraw, which would otherwise still take the prices of these ids off the
    // points.
    listSelectedPolicies.clear();
    listSelectedBuildings.clear();
    UpdateUi();
    SetText(SuccessText, text);
    if (SuccessPopup) SuccessPopup->Show();
    SendEvent("EVENT_MY_UNIVERSITY_SET_BUDGET");
}

void MyUniversityScreen::OnSuccessClosed() {
    if (SuccessPopup) SuccessPopup->Hide();
    // A coach fired over his budget has no university left to show.
    if (myUniversityData && myUniversityData->HasLeft) Finish(true);
}

void MyUniversityScreen::OnLeaveUniversityClick() {
    if (!LeaveConfirmPopup || !myUniversityData) return;
    // The answer comes later and the screen may be gone by then; the callback tests this pointer
    // and does not capture the raw this.
    QPointer<MyUniversityScreen> self(this);
    LeaveConfirmPopup->ShowForAnswer().then([self](bool confirmed) {
        if (!self || !confirmed) return;
        UniversityEngine::GetInstance().LeaveMyUniversity();
        // The name can still be built after leaving, because the screen holds its own share of the
        // university.
        self->Toast(self->GetString("university_my_leave_success", {self->DisplayedName()}));
        self->Finish(true);
    });
}

void MyUniversityScreen::OnHelpClick() {
    GoToHelpPage(IsCollegeMode() ? "my_university_college" : "my_university");
}

} // namespace xb
