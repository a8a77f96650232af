#pragma once
// The coach's own university: once a year its budget over four lines, the
// policies and facilities on offer, all paid from its college and facility
// points; the university's coach may override the choices. Afterwards the
// decided lines and how each policy went.

#include "ui/framework/AbstractPlayerScreen.h"

#include <array>
#include <vector>

class QQmlComponent;

namespace xb {

class ConfirmPopup;
class GamePopup;
class MyUniversityBudgetCell;
class MyUniversityBuilding;
class MyUniversityBuildingCell;
class MyUniversityData;
class MyUniversityPolicy;
class MyUniversityPolicyCell;
class UniversityData;
struct UniversityMetadata;

class MyUniversityScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int CLOSE_DELAY_MS = 16;
    // The coach overrides on a d100 roll below this less ten per reputation step.
    static constexpr int OVERRIDE_BASE_CHANCE = 50;
    static constexpr int OVERRIDE_CHANCE_PER_REPUTATION = 10;

    explicit MyUniversityScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MY_UNIVERSITY"; }

    void UpdateUi();
    void UpdateHeaderUi();
    void UpdateBudgetUi();
    void UpdateStatsUi();
    void UpdatePolicyCellsUi();
    void UpdateFacilitiesUi();
    void UpdateCollegePointsUi();
    void AddBudgetCell(const std::string& resKey, int minBudget, bool hasDecidedTheBudget, int currentBudget);
    void OnPolicyClick(MyUniversityPolicyCell& policyCell, const MyUniversityPolicy& policy);
    void OnBuildingClick(MyUniversityBuildingCell& buildingCell, const MyUniversityBuilding& building);
    void OnValidateBudgetClick();
    void ChangeCoachDecisions();
    void SwapBudgetBetweenCells(std::size_t index1, std::size_t index2);
    void OnLeaveUniversityClick();
    void OnHelpClick();

    int CurrentCollegePoints() const { return currentCollegePoints; }
    int CurrentFacilityPoints() const { return currentFacilityPoints; }
    const std::vector<MyUniversityBudgetCell*>& BudgetCells() const { return listBudgetCells; }

    QPointer<QQuickItem> ValidateButton;
    QPointer<QQuickItem> LeaveButton;
    QPointer<QQuickItem> HeaderBackground;
    QPointer<QQuickItem> UniversityName;
    QPointer<QQuickItem> UniversityReputationLabel;
    QPointer<QQuickItem> UniversityIcon;
    QPointer<QQuickItem> UniversitySubIcon;
    QPointer<QQuickItem> NeedsGrid;
    QPointer<QQuickItem> CollegePointsContainer;
    QPointer<QQuickItem> CollegePointsLabel;
    QPointer<QQuickItem> PoliciesTitle;
    QPointer<QQuickItem> FacilityTitle;
    QPointer<QQuickItem> FacilityPointsLabel;
    QPointer<QQuickItem> StatsRanking;
    QPointer<QQuickItem> StatsDraftedPlayer;
    QPointer<QQuickItem> StatsAwards;
    QPointer<QQuickItem> SuccessText;
    QPointer<QQmlComponent> BudgetCellTemplate;
    std::vector<MyUniversityPolicyCell*> PolicyCells;
    std::vector<MyUniversityBuildingCell*> AvailableBuildingCells;
    GamePopup* SuccessPopup = nullptr;
    ConfirmPopup* LeaveConfirmPopup = nullptr;

private:
    // The four lines as the user set them, with his ticks.
    struct Choices {
        std::array<int, 4> lines{};
        std::vector<std::string> policies;
        std::vector<std::string> buildings;
    };
    Choices CurrentChoices() const;
    void Restore(const Choices& choices);
    // Whether the coach's override ran and still fits the college points;
    // one that no longer fits is undone.
    bool TryCoachOverride();
    void OnSuccessClosed();
    std::string DisplayedName() const;

    std::shared_ptr<MyUniversityData> myUniversityData;
    const UniversityMetadata* metadata = nullptr;
    std::shared_ptr<UniversityData> university;
    int currentCollegePoints = 0;
    int currentFacilityPoints = 0;
    std::vector<MyUniversityBudgetCell*> listBudgetCells;
    std::vector<std::string> listSelectedPolicies;
    std::vector<std::string> listSelectedBuildings;
    std::vector<const MyUniversityPolicy*> offeredPolicies;
    std::vector<const MyUniversityBuilding*> offeredBuildings;
};

} // namespace xb
