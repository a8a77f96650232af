#pragma once
// One round of the cooking contest with the user's chef: the host opens, a
// judge gives the theme, the user picks a meal, it bakes, the host and each
// judge speak, the grade is revealed, the round's standing is read and the
// conclusion says whether the chef goes on. A round already graded resumes
// at the verdicts with its theme, meals and grades.

#include "stadium/StadiumChefChallenge.h"
#include "stadium/StadiumMeal.h"
#include "ui/stadium/StadiumBaseScreen.h"

#include <array>
#include <optional>

namespace xb {

class FrameTicker;
class StadiumChefPortrait;

class StadiumChefChallengeScreen : public StadiumBaseScreen {
    Q_OBJECT

public:
    enum class ChallengeStep {
        Init = 0,
        ContestIntro,
        MealSelection,
        MealBaking,
        Results,
        Grade,
        Recap,
        Conclusion
    };
    static constexpr int STEPS = 8;
    static constexpr double BAKING_SECONDS = 5.0;
    static constexpr int GRADE_REVEAL_MS = 2000;

    explicit StadiumChefChallengeScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    void OnNavigateFrom() override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_CHEF_CHALLENGE"; }

    void UpdateUi();
    void DisplayPage(int index);
    void OnNextClick();
    void OnMealClick(const StadiumMeal& meal);
    void FinishChefChallengeSeason();
    std::string ReplaceShowText(const std::string& text) const;

    std::shared_ptr<StadiumChefChallenge> chefChallenge;
    ChallengeStep currentStep = ChallengeStep::Init;
    std::optional<StadiumMeal> selectedMeal;
    bool isBaking = false;
    double bakingTimeRemaining = BAKING_SECONDS;
    int resultsCurrentChef = -1;
    bool isClosing = false;
    // The meals on offer this visit, and the grade the judge now speaking announced.
    std::vector<StadiumMeal> listMeals;
    int announcedGrade = 0;

public slots:
    void OnMealTapped(int row);

private:
    const StadiumChefData* ChefData() const;
    void ShowPortrait(StadiumChefPortrait* portrait, const StadiumChef* chef);
    void FillResults();
    void StartBaking();
    void OnBakingTick(double seconds);
    void RevealGrade();
    std::string IngredientOf(const StadiumMeal& meal) const;
    void PlayOneOf(const char* listProperty, bool modulate) const;

    QPointer<QQuickItem> PageTitle;
    QPointer<QQuickItem> NextButton;
    std::array<QPointer<QQuickItem>, STEPS> Pages;
    QPointer<QQuickItem> InitText;
    QPointer<QQuickItem> ContestIntroName;
    QPointer<QQuickItem> ContestIntroText;
    QPointer<QQuickItem> MealSelectionName;
    QPointer<QQuickItem> MealSelectionText;
    QPointer<QQuickItem> MealSelectionContent;
    QPointer<QQuickItem> MealBakingCell;
    QPointer<QQuickItem> MealBakingLoadingText;
    QPointer<QQuickItem> MealBakingProgress;
    QPointer<QQuickItem> MealBakingIcon;
    QPointer<QQuickItem> MealLearnedLabel;
    QPointer<QQuickItem> ResultTitle;
    QPointer<QQuickItem> ResultsText;
    QPointer<QQuickItem> GradeTitle;
    QPointer<QQuickItem> GradeText;
    QPointer<QQuickItem> GradeGrade;
    QPointer<QQuickItem> RecapText;
    QPointer<QQuickItem> ConclusionTitle;
    QPointer<QQuickItem> ConclusionText;
    StadiumChefPortrait* InitPortrait = nullptr;
    StadiumChefPortrait* ContestIntroPortrait = nullptr;
    StadiumChefPortrait* MealSelectionPortrait = nullptr;
    StadiumChefPortrait* ResultsPortrait = nullptr;
    StadiumChefPortrait* GradePortrait = nullptr;
    FrameTicker* bakingTicker = nullptr;
};

} // namespace xb
