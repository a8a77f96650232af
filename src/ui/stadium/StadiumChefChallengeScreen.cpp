/*
 * Runs a contest round as a chain of steps held in currentStep. OnNavigateTo loads or creates the
 * challenge, UpdateUi draws the page of the step, and OnNextClick, OnMealClick or the end of the
 * baking countdown moves the step and calls UpdateUi again. Grades stay in the challenge object,
 * kept by the engine's StadiumContainer; the screen holds the step, the picked meal and the
 * speaker. The pick is saved before the baking starts, and the round ends when the recap is left.
 * chefChallenge is bound only after the container is known to exist, so later methods rely on
 * both.
 */
#include "ui/stadium/StadiumChefChallengeScreen.h"

#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "model/Strings.h"
#include "stadium/CookingContestRules.h"
#include "stadium/StadiumEngine.h"
#include "state/DataContainer.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/OutsideText.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/FrameTicker.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/UiTasks.h"
#include "ui/stadium/StadiumChefPortrait.h"

#include <QVariantList>
#include <QVariantMap>

namespace xb {
namespace {

// The second delay is counted from the first sound, so the two sounds fall 1000 ms and 2500 ms
// into the five-second baking.
constexpr int FIRST_BAKING_SOUND_MS = 1000;
constexpr int SECOND_BAKING_SOUND_MS = 1500;
// CurrentRound counts from zero, so this is the fifth round: round 2 is titled with the ordinal of
// 3, round 4 with the grand final text.
constexpr int GRAND_FINAL_ROUND = 4;
constexpr int SCRAMBLE_MS = 80;
constexpr int CLOSE_DELAY_MS = 16;

// Without an engine the text is still unsealed, because ReplaceShowText puts the chef's names in
// sealed and they must be readable on screen.
std::string Expand(const std::string& text) {
    const auto& engine = DataContainer::Instance().ProceduralTextEngine;
    return engine ? engine->ReplaceAllProceduralText(text) : OutsideText::Unseal(text);
}

// The keys are read by the item that shows the meal, so they must match on both sides. Stars are
// one more than the numeric difficulty: 0 gives 1 star, 2 gives 3.
QVariantMap MealRow(const StadiumMeal& meal, bool isKnown) {
    return {{QStringLiteral("name"), QString::fromStdString(meal.Name)},
            {QStringLiteral("category"), static_cast<int>(meal.Category)},
            {QStringLiteral("stars"), static_cast<int>(meal.Difficulty) + 1},
            {QStringLiteral("known"), isKnown}};
}

} // namespace

StadiumChefChallengeScreen::StadiumChefChallengeScreen(QQuickItem* root) : StadiumBaseScreen(root) {
    BindWidget(PageTitle, "PageTitle", WidgetKind::Text);
    BindWidget(NextButton, "NextButton");
    // The order must follow ChallengeStep, because UpdateUi passes the step's number to
    // DisplayPage as an index: Results is 4 and opens ResultsPage.
    static constexpr const char* PAGES[STEPS] = {"InitPage",       "ContestIntroPage", "MealSelectionPage",
                                                 "MealBakingPage", "ResultsPage",      "GradePage",
                                                 "RecapPage",      "ConclusionPage"};
    for (std::size_t page = 0; page < Pages.size(); ++page)
        BindWidget(Pages[page], PAGES[page]);
    BindWidget(InitText, "InitText", WidgetKind::Text);
    BindWidget(ContestIntroName, "ContestIntroName", WidgetKind::Text);
    BindWidget(ContestIntroText, "ContestIntroText", WidgetKind::Text);
    BindWidget(MealSelectionName, "MealSelectionName", WidgetKind::Text);
    BindWidget(MealSelectionText, "MealSelectionText", WidgetKind::Text);
    BindWidget(MealSelectionContent, "MealSelectionContent");
    BindWidget(MealBakingCell, "MealBakingCell");
    BindWidget(MealBakingLoadingText, "MealBakingLoadingText", WidgetKind::Text);
    BindWidget(MealBakingProgress, "MealBakingProgress");
    BindWidget(MealBakingIcon, "MealBakingIcon", WidgetKind::Image);
    BindWidget(MealLearnedLabel, "MealLearnedLabel", WidgetKind::Text);
    BindWidget(ResultTitle, "ResultTitle", WidgetKind::Text);
    BindWidget(ResultsText, "ResultsText", WidgetKind::Text);
    BindWidget(GradeTitle, "GradeTitle", WidgetKind::Text);
    BindWidget(GradeText, "GradeText", WidgetKind::Text);
    BindWidget(GradeGrade, "GradeGrade", WidgetKind::Text);
    BindWidget(RecapText, "RecapText", WidgetKind::Text);
    BindWidget(ConclusionTitle, "ConclusionTitle", WidgetKind::Text);
    BindWidget(ConclusionText, "ConclusionText", WidgetKind::Text);
    const auto portrait = [this](const char* name) {
        auto* item = qobject_cast<QQuickItem*>(FindObject(name));
        return item ? new StadiumChefPortrait(item) : nullptr;
    };
    InitPortrait = portrait("InitPortrait");
    ContestIntroPortrait = portrait("ContestIntroPortrait");
    MealSelectionPortrait = portrait("MealSelectionPortrait");
    ResultsPortrait = portrait("ResultsPortrait");
    GradePortrait = portrait("GradePortrait");
    ConnectClick("NextButton", [this] { OnNextClick(); });
    // QQuickItem has no rowTapped signal, so the connection is made by name at run time. Renaming
    // OnMealTapped or changing its parameter would break the taps without a compile error.
    if (MealSelectionContent)
        connect(MealSelectionContent, SIGNAL(rowTapped(int)), this, SLOT(OnMealTapped(int)));
    // The baking countdown belongs to the screen and stops with it.
    bakingTicker = new FrameTicker([this](double seconds) { OnBakingTick(seconds); }, this);
}

// Points into stadiumData and owns nothing. The base screen rebinds stadiumData on each
// navigation, so ask again rather than keep the pointer.
const StadiumChefData* StadiumChefChallengeScreen::ChefData() const {
    return stadiumData ? &stadiumData->StadiumChefData : nullptr;
}

// Binds the challenge, then settles where the visit starts: closed for a chef who is out, at the
// verdicts for a round already graded, otherwise at the step the screen was on. The base call
// comes first because it binds the stadium and catalogue tested below.
void StadiumChefChallengeScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    StadiumBaseScreen::OnNavigateTo(args, fromBack);
    auto& engine = StadiumEngine::GetInstance();
    if (!stadium || !stadiumData || !coachTeam || !engine.StadiumContainer) return;
    chefChallenge = engine.StadiumContainer->GetChefChallenge();
    if (chefChallenge) {
        chefChallenge->CheckJudgeSanity(*stadiumData);
    } else {
        Logger::Log("Creating a new cuisine show!");
        chefChallenge =
            std::make_shared<StadiumChefChallenge>(*ChefData(), *engine.StadiumContainer, *stadium);
        engine.StadiumContainer->SaveChefChallenge(chefChallenge);
        engine.FillEmptyChefsSpot(coachTeam->Id);
    }
    if (!chefChallenge->IsRemaining(coachTeam->Id)) {
        Logger::Log("You're out of the competition!");
        FinishChefChallengeSeason();
        // Finish waits for the event loop, so the screen is not closed from inside its own
        // navigation call.
        UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
        return;
    }
    // A round graded on an earlier visit goes on with what it drew.
    if (currentStep == ChallengeStep::Init && chefChallenge->IsCurrentRoundGraded()) {
        // Reached from Init alone, so coming back to this screen in mid-round keeps its step. If
        // the challenge has no meal for the team, the visit stays at Init. With resultsCurrentChef
        // at -1 the host speaks first, and the restored selectedMeal stops a second pick.
        if (const auto* meal = chefChallenge->GetChefRoundMeal(coachTeam->Id)) {
            selectedMeal = *meal;
            currentStep = ChallengeStep::Results;
            resultsCurrentChef = -1;
        }
    }
    if (FxManager* fx = FxManager::Instance()) fx->PlayMusic(FxManager::CHEF_CHALLENGE, false);
    UpdateUi();
}

void StadiumChefChallengeScreen::OnNavigateFrom() {
    if (FxManager* fx = FxManager::Instance()) fx->RestorePreviousMusic();
}

void StadiumChefChallengeScreen::DisplayPage(int index) {
    for (int page = 0; page < STEPS; ++page) {
        QQuickItem* panel = Pages[static_cast<std::size_t>(page)];
        if (!panel) continue;
        if (page == index) {
            // Read before setVisible, which would change the answer. A page already up keeps its
            // opacity, so going from one judge to the next does not make it blink; a newly shown
            // page starts at 0 and fades in.
            const bool wasShown = panel->isVisible();
            panel->setVisible(true);
            if (!wasShown) panel->setOpacity(0);
            AnimationUtils::Tween(panel, "opacity", 1.0, AnimationUtils::MEDIUM_ANIMATION_TIME_MS,
                                  AnimationUtils::GetShowEase());
        } else {
            panel->setVisible(false);
        }
    }
}

void StadiumChefChallengeScreen::ShowPortrait(StadiumChefPortrait* portrait, const StadiumChef* chef) {
    if (!portrait) return;
    if (chef)
        portrait->SetChef(*chef);
    else
        portrait->SetCreationMode();
}

// Fills the text in order: the challenge's tokens, the show's, the chef's names, then the
// procedural expansion. Each pass reads what the earlier ones put in, so a token brought in by one
// can still be filled by the next. Without a challenge, stadium or catalogue the text comes back
// untouched.
std::string StadiumChefChallengeScreen::ReplaceShowText(const std::string& text) const {
    if (!chefChallenge || !stadium || !ChefData()) return text;
    std::string replaced =
        ChefData()->ReplaceShowText(chefChallenge->ReplaceShowText(text, *ChefData(), *stadium));
    if (stadium->Chef) {
        // Typed names go in sealed: the expansion must not read them as tokens.
        StadiumChef sealed;
        sealed.FirstName = OutsideText::Seal(stadium->Chef->FirstName);
        sealed.Name = OutsideText::Seal(stadium->Chef->Name);
        replaced = CookingContestRules::ReplaceChefTokens(std::move(replaced), sealed);
    }
    return Expand(replaced);
}

// Draws an ingredient at random, so two calls for one meal may name different ones. A meal with
// none gives an empty string, and the INGREDIENT marker then vanishes from the text.
std::string StadiumChefChallengeScreen::IngredientOf(const StadiumMeal& meal) const {
    if (meal.ListIngredients.empty()) return {};
    return StadiumFood::GetIngredientName(ListExtensions::Sample(meal.ListIngredients));
}

void StadiumChefChallengeScreen::PlayOneOf(const char* listProperty, bool modulate) const {
    FxManager* fx = FxManager::Instance();
    if (!fx || !Root()) return;
    const QStringList clips = Root()->property(listProperty).toStringList();
    if (clips.isEmpty()) return;
    fx->PlaySound(QUrl(clips[RandomExtension::NextInt(static_cast<int>(clips.size()) - 1)]), modulate);
}

// Draws the page of the current step. A repeated call is not neutral: sampled texts and judges are
// drawn anew, a judge's verdict gets a new swing, and the baking and grade pages start their timed
// sequences again.
void StadiumChefChallengeScreen::UpdateUi() {
    const StadiumChefData* show = ChefData();
    if (!chefChallenge || !show || !stadium || !coachTeam) return;
    const int step = static_cast<int>(currentStep);
    DisplayPage(step);
    const auto randomJudge = [&]() -> const StadiumChef* {
        if (chefChallenge->ListJudgesId.empty()) return nullptr;
        return show->GetChefById(ListExtensions::Sample(chefChallenge->ListJudgesId));
    };
    const auto showNext = [this](const std::string& key) {
        SetVisible(NextButton, true);
        if (NextButton) NextButton->setProperty("text", QString::fromStdString(key));
    };
    switch (currentStep) {
    case ChallengeStep::Init: {
        ShowPortrait(InitPortrait, show->ShowHost.get());
        const auto& texts = show->ListShowInitTexts;
        const auto round = static_cast<std::size_t>(chefChallenge->CurrentRound);
        SetText(InitText, ReplaceShowText(round < texts.size() ? texts[round] : std::string()));
        SetText(PageTitle, show->ShowName);
        showNext(GetString("chef_challenge_next"));
        break;
    }
    case ChallengeStep::ContestIntro: {
        SetText(PageTitle, chefChallenge->CurrentRound == GRAND_FINAL_ROUND
                               ? GetString("chef_challenge_round_grand_final")
                               : GetString("chef_challenge_round",
                                           Strings::getOrdinalFor(chefChallenge->CurrentRound + 1)));
        const StadiumChef* judge = randomJudge();
        ShowPortrait(ContestIntroPortrait, judge);
        SetText(ContestIntroName, judge ? judge->GetCompleteName() : std::string());
        SetText(ContestIntroText, ReplaceShowText(ListExtensions::Sample(show->ListShowMealIntros)));
        showNext(ReplaceShowText(GetString("chef_challenge_intro_next")));
        break;
    }
    case ChallengeStep::MealSelection: {
        const StadiumChef* judge = randomJudge();
        ShowPortrait(MealSelectionPortrait, judge);
        SetText(MealSelectionName, judge ? judge->GetCompleteName() : std::string());
        SetText(MealSelectionText, ReplaceShowText(ListExtensions::Sample(show->ListShowMealSelectionTexts)));
        // Fetched only when empty, so a redraw shows the same offer. OnMealTapped uses the row as
        // an index into listMeals, so the rows must keep its order and length.
        if (listMeals.empty()) listMeals = chefChallenge->GetListAvailableMealsForTheme(*stadiumData);
        QVariantList rows;
        for (const auto& meal : listMeals)
            rows.append(MealRow(meal, stadium->Chef && stadium->Chef->KnowsMeal(meal)));
        if (MealSelectionContent) MealSelectionContent->setProperty("model", rows);
        SetVisible(NextButton, false);
        break;
    }
    case ChallengeStep::MealBaking:
        SetVisible(NextButton, false);
        StartBaking();
        break;
    case ChallengeStep::Results:
        FillResults();
        showNext(GetString("chef_challenge_next"));
        break;
    case ChallengeStep::Grade:
        ShowPortrait(GradePortrait, show->ShowHost.get());
        SetText(GradeTitle, show->ShowHost ? show->ShowHost->FirstName : std::string());
        SetText(GradeText, GetString("chef_challenge_result_loading"));
        RevealGrade();
        showNext(GetString("chef_challenge_next"));
        break;
    case ChallengeStep::Recap: {
        std::string recap;
        int place = 1;
        // Places follow the order in which the challenge returns the chefs; nothing is sorted
        // here, and equal grades still get successive places. The team id links a chef to a meal
        // and a grade, giving a line such as "1. Chef X with Y - 8/10". This is read before
        // OnNextClick ends the round.
        for (const auto& chef :
             chefChallenge->GetListCurrentRoundGrades(*StadiumEngine::GetInstance().StadiumContainer)) {
            const std::string teamId =
                StadiumChefChallenge::GetChefStadiumId(*chef, *StadiumEngine::GetInstance().StadiumContainer);
            const StadiumMeal* meal = chefChallenge->GetChefRoundMeal(teamId);
            recap +=
                StringExtensions::Format("{0}. Chef {1} with {2} - {3}/10{4}", place++,
                                         OutsideText::Escape(chef->Name), meal ? meal->Name : std::string(),
                                         chefChallenge->GetChefRoundGrade(teamId), std::string("\n"));
        }
        SetText(RecapText, recap);
        showNext(GetString("chef_challenge_next"));
        break;
    }
    case ChallengeStep::Conclusion: {
        const std::string chefName = stadium->Chef ? stadium->Chef->Name : std::string();
        SetText(ConclusionTitle, show->ShowName);
        if (chefChallenge->IsFinished()) {
            const bool won = chefChallenge->IsRemaining(coachTeam->Id);
            std::string text = ListExtensions::Sample(won ? show->ListShowFinalWin : show->ListShowFinalLoss);
            // Sealed because the text still goes through ReplaceShowText, which expands tokens. In
            // the other branch the name goes straight into GetString.
            text = StringExtensions::ReplaceEvery(text, "CHEF", OutsideText::Seal(chefName));
            text = StringExtensions::ReplaceEvery(
                text, "REWARD", std::to_string(won ? show->ShowRewardTp : show->ShowRewardFinalLossTp));
            SetText(ConclusionText, ReplaceShowText(text));
        } else {
            SetText(ConclusionText,
                    GetString(chefChallenge->IsRemaining(coachTeam->Id) ? "chef_challenge_round_win"
                                                                        : "chef_challenge_round_loss",
                              chefName));
        }
        showNext(GetString("chef_challenge_next"));
        break;
    }
    }
}

// Shows one speaker: -1 is the host, who presents the meal, and from 0 up it is an index in
// ListJudgesId. With 3 judges the clicks lead through -1, 0, 1 and 2; the next one makes it 3 and
// opens the grade page.
void StadiumChefChallengeScreen::FillResults() {
    const StadiumChefData* show = ChefData();
    if (!selectedMeal || !show) return;
    const int roundGrade = chefChallenge->GetChefRoundGrade(coachTeam->Id);
    if (resultsCurrentChef < 0) {
        Logger::Log("Your grade: " + std::to_string(roundGrade));
        ShowPortrait(ResultsPortrait, show->ShowHost.get());
        SetText(ResultTitle, show->ShowHost ? show->ShowHost->FirstName : std::string());
        SetText(ResultsText,
                ReplaceShowText(StringExtensions::ReplaceEvery(
                    ListExtensions::Sample(show->ListShowResultIntros), "MEAL", selectedMeal->Name)));
        return;
    }
    const auto& ids = chefChallenge->ListJudgesId;
    const StadiumChef* judge = static_cast<std::size_t>(resultsCurrentChef) < ids.size()
                                   ? show->GetChefById(ids[static_cast<std::size_t>(resultsCurrentChef)])
                                   : nullptr;
    if (!judge) return;
    // Worked out from the round grade, a fresh random swing, the judge and the meal. It is kept so
    // that the text, sound and face all follow the same draw; the grade page shows the round grade
    // instead.
    announcedGrade = CookingContestRules::AnnouncedJudgeGrade(
        roundGrade,
        RandomExtension::NextInt(CookingContestRules::JUDGE_SWING_MIN, CookingContestRules::JUDGE_SWING_MAX),
        *judge, *selectedMeal);
    ShowPortrait(ResultsPortrait, judge);
    SetText(ResultTitle, judge->GetCompleteName());
    // An empty punch line costs no roll and gives the fallback. The result is returned as a copy,
    // which is needed because the fallback is a temporary of the calling statement.
    const auto punchLine = [&](const std::string& line, const std::string& fallback) {
        return !line.empty() && CookingContestRules::UsesPunchLine(RandomExtension::RollD100(),
                                                                   show->PunchLineProbability)
                   ? line
                   : fallback;
    };
    std::string text;
    switch (CookingContestRules::VerdictOf(announcedGrade)) {
    case CookingContestRules::Verdict::Bad:
        text = punchLine(judge->ShowNegativePunchLine, ListExtensions::Sample(show->ListShowResultBad));
        PlayOneOf("judgeBadGradeSounds", true);
        break;
    case CookingContestRules::Verdict::High:
        text = punchLine(judge->ShowPositivePunchLine, ListExtensions::Sample(show->ListShowResultHigh));
        PlayOneOf(judge->IsFemale() ? "judgeGoodFemaleGradeSounds" : "judgeGoodMaleGradeSounds", true);
        break;
    default:
        text = ListExtensions::Sample(show->ListShowResultMedium);
        PlayOneOf("judgeGoodGradeSounds", true);
        break;
    }
    // Must come after ShowPortrait, since SetChef puts the smile back. The cast needs FaceOf to
    // number its faces as FaceExpression does: 0 smile, 1 stars, 2 bad.
    if (ResultsPortrait)
        ResultsPortrait->SetExpression(
            static_cast<StadiumChefPortrait::FaceExpression>(CookingContestRules::FaceOf(announcedGrade)));
    // The meal goes in before the expansion and the ingredient after it, so the INGREDIENT marker
    // has to come through ReplaceShowText intact.
    text = ReplaceShowText(StringExtensions::ReplaceEvery(text, "MEAL", selectedMeal->Name));
    SetText(ResultsText, StringExtensions::ReplaceEvery(text, "INGREDIENT", IngredientOf(*selectedMeal)));
    Logger::Log("Chef's grade: " + std::to_string(announcedGrade));
}

// Prepares the baking page and its sounds; the countdown itself is started by OnMealClick.
void StadiumChefChallengeScreen::StartBaking() {
    if (!selectedMeal) return;
    if (MealBakingCell) MealBakingCell->setProperty("meal", MealRow(*selectedMeal, true));
    if (MealBakingProgress) MealBakingProgress->setProperty("value", 100);
    if (MealBakingIcon)
        MealBakingIcon->setProperty(
            "source",
            QStringLiteral("qrc:/assets/Pictures/Stadium/baking_%1.png").arg(RandomExtension::NextInt(2)));
    const auto loading = GetStringArray("stadium_chef_challenge_loading_texts");
    SetText(MealBakingLoadingText, StringExtensions::ReplaceEvery(ListExtensions::Sample(loading),
                                                                  "INGREDIENT", IngredientOf(*selectedMeal)));
    UiTasks::Delay(this, FIRST_BAKING_SOUND_MS, [this] {
        PlayOneOf("mealBakingSounds", true);
        UiTasks::Delay(this, SECOND_BAKING_SOUND_MS, [this] { PlayOneOf("mealBakingSounds", true); });
    });
}

// Takes the length of each frame off the remaining time, so the baking lasts as long at any frame
// rate: about 300 ticks at 60 frames a second, about 150 at 30.
void StadiumChefChallengeScreen::OnBakingTick(double seconds) {
    if (!isBaking) return;
    bakingTimeRemaining -= seconds;
    if (bakingTimeRemaining > 0) return;
    isBaking = false;
    bakingTicker->stop();
    currentStep = ChallengeStep::Results;
    PlayOneOf("mealCompletedSounds", false);
    UpdateUi();
}

void StadiumChefChallengeScreen::RevealGrade() {
    const int grade = chefChallenge->GetChefRoundGrade(coachTeam->Id);
    // Shared on the heap because the delayed calls run after this method has returned. It adds up
    // planned delays, not clock time: 80, 160 and so on, so 24 random numbers are shown and the
    // 25th call, at 2000, shows the grade.
    auto elapsed = std::make_shared<int>(0);
    // Scrambled digits every few frames, then the grade itself.
    auto step = std::make_shared<std::function<void()>>();
    *step = [this, grade, elapsed, step] {
        *elapsed += SCRAMBLE_MS;
        if (*elapsed >= GRADE_REVEAL_MS) {
            SetText(GradeGrade, std::to_string(grade));
            return;
        }
        SetText(GradeGrade, std::to_string(RandomExtension::NextInt(1, CookingContestRules::HIGHEST_GRADE)));
        UiTasks::Delay(this, SCRAMBLE_MS, *step);
    };
    SetText(GradeGrade, "?");
    UiTasks::Delay(this, SCRAMBLE_MS, *step);
}

// Moves on from the steps that end with a click. Meal selection and baking fall to the default and
// change nothing, so a click there cannot skip the meal.
void StadiumChefChallengeScreen::OnNextClick() {
    if (!chefChallenge || !stadiumData || !coachTeam) return;
    auto& store = *StadiumEngine::GetInstance().StadiumContainer;
    switch (currentStep) {
    case ChallengeStep::Init:
        chefChallenge->StartCurrentRound();
        // Drops any earlier offer, so that MealSelection asks for the meals of the round just
        // started.
        listMeals.clear();
        currentStep = ChallengeStep::ContestIntro;
        break;
    case ChallengeStep::ContestIntro:
        currentStep = ChallengeStep::MealSelection;
        break;
    case ChallengeStep::Results:
        ++resultsCurrentChef;
        if (resultsCurrentChef >= static_cast<int>(chefChallenge->ListJudgesId.size()))
            currentStep = ChallengeStep::Grade;
        break;
    case ChallengeStep::Grade:
        currentStep = ChallengeStep::Recap;
        break;
    case ChallengeStep::Recap:
        // Done on leaving the recap, which needed the round's grades, and before the conclusion,
        // which reads the outcome. The move to Conclusion keeps a second click from ending the
        // round again.
        chefChallenge->EndCurrentRound(*stadiumData, store);
        SaveListStadiums();
        currentStep = ChallengeStep::Conclusion;
        break;
    case ChallengeStep::Conclusion:
        store.SaveChefChallenge();
        // A chef who is out or a finished contest closes the season. Otherwise the stadium's show
        // is only made unavailable, and the challenge stays stored for its next round.
        if (!chefChallenge->IsRemaining(coachTeam->Id) || chefChallenge->IsFinished()) {
            FinishChefChallengeSeason();
        } else {
            stadium->IsCuisineShowAvailable = false;
            SaveListStadiums();
        }
        Finish(true);
        return;
    default:
        return;
    }
    // Once the round has moved, it is left only through its steps.
    SetVisible(qobject_cast<QQuickItem*>(FindObject("BackButton")), false);
    UpdateUi();
}

void StadiumChefChallengeScreen::OnMealTapped(int row) {
    if (row >= 0 && row < static_cast<int>(listMeals.size()))
        OnMealClick(listMeals[static_cast<std::size_t>(row)]);
}

// Fixes the meal for the round, then starts the baking. selectedMeal is the lock: it is never
// cleared, so a second tap does nothing and one screen bakes one meal.
void StadiumChefChallengeScreen::OnMealClick(const StadiumMeal& meal) {
    if (selectedMeal || !chefChallenge || !stadiumData || !coachTeam) return;
    PlayOneOf("mealSelectionSounds", false);
    currentStep = ChallengeStep::MealBaking;
    // Asked before the pick reaches the challenge, so the label tells what the chef knew until
    // then.
    SetVisible(MealLearnedLabel, stadium->Chef && !stadium->Chef->KnowsMeal(meal));
    auto& store = *StadiumEngine::GetInstance().StadiumContainer;
    chefChallenge->OnMealPickedByCoach(*stadiumData, store, meal, coachTeam->Id);
    // Saved before the countdown rather than after it, so the pick does not depend on the user
    // staying to the end.
    store.SaveChefChallenge();
    SaveListStadiums();
    isBaking = true;
    // Set before UpdateUi, because StartBaking returns at once without a selected meal.
    selectedMeal = meal;
    bakingTicker->start();
    UpdateUi();
}

// Called for a chef found to be out on arrival and from the conclusion. isClosing is set before
// the save and never taken back, so this screen closes the season at most once.
void StadiumChefChallengeScreen::FinishChefChallengeSeason() {
    Logger::Log("Closing the show's season");
    if (isClosing || !coachTeam || !stadium || !chefChallenge) return;
    isClosing = true;
    // The reward and the closed show reach the slot together.
    SaveSeasonWith([this] { StadiumEngine::GetInstance().CloseChefShow(*coachTeam, *stadium, *chefChallenge); });
    Logger::Log("Show Season is finished");
}

} // namespace xb
