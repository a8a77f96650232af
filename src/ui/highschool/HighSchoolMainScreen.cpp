/*
 * Runs the school championship's hub: it binds the layout, takes the season from HighSchoolEngine
 * and redraws everything through UpdateUi. OnNavigateTo or OnCreateTeamClick sets schoolSeason and
 * coachSchoolTeam, which the click handlers then read and change. The budget has to be decided
 * before free agents, goals or strategies open up, and until OnValidateBudgetClick passes them to
 * the engine the chosen shares live in the cells on screen. PlayNextGame moves the season on, and
 * CheckForAutoAdvance calls it again while the current day has no game for the coach's school.
 */
#include "ui/highschool/HighSchoolMainScreen.h"

#include "model/DotNetFormat.h"
#include "model/Logger.h"
#include "model/NumberExtensions.h"
#include "model/PlayerProfile.h"
#include "model/SeasonConfig.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/HighSchoolEngine.h"
#include "sports/baseball/HighSchoolSeason.h"
#include "state/DataContainer.h"
#include "text/IPostmanEngine.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TeamHeaderOrion.h"
#include "ui/franchise/EditTeamSheet.h"
#include "ui/highschool/HighSchoolUi.h"

#include <QQmlComponent>
#include <QVariant>
#include <numeric>

namespace xb {
namespace {

// Stars above the coach's level are drawn with this opacity rather than hidden, so the row keeps
// its length.
constexpr double DIM_STAR_OPACITY = 0.4;

// The translation keys of one budget row: its label and the hint toasted by its info button.
struct BudgetLine {
    const char* labelKey;
    const char* infoKey;
};

// The order matters: row i shows share i of GetBudgetShares, and AllocatedBudget hands the values
// to SetBudget in the same order. The number of rows also enters the points formula, one point per
// row.
constexpr BudgetLine BUDGET_LINES[] = {
    {"highschool_budget_coaching", "highschool_budget_coaching_hint"},
    {"university_my_budget_training", "highschool_budget_training_hint"},
    {"university_my_budget_hiring", "highschool_budget_hiring_hint"},
    {"highschool_budget_scouting", "highschool_budget_scouting_hint"},
};

// Coaching shares below these hide the pitching, steal and style controls.
constexpr int PITCHING_STRATEGY_SHARE = 3;
// A coaching share of 2, for instance, hides the pitching control but keeps steals and style.
constexpr int STEAL_STRATEGY_SHARE = 2;
constexpr int COACHING_STYLE_SHARE = 1;

// Null stands for having no text engine, and PlayNextGame passes it on to StartNextStep as it is.
// The factory is tested before the getter is called, and a std::logic_error from the getter counts
// as no engine too. Other exceptions reach the caller.
IPostmanEngine* PostmanOrNone() {
    auto& hub = DataContainer::Instance();
    if (!hub.TextEngineFactory) return nullptr;
    try {
        return hub.GetPostmanEngine().get();
    } catch (const std::logic_error&) {
        return nullptr;
    }
}

} // namespace

HighSchoolMainScreen::HighSchoolMainScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(TeamNameLabel, "TeamNameLabel", WidgetKind::Text);
    BindWidget(TeamRecordLabel, "TeamRecordLabel", WidgetKind::Text);
    BindWidget(TrainingStars, "TrainingStars");
    BindWidget(SeasonButton, "SeasonButton");
    BindWidget(BudgetButton, "BudgetButton");
    BindWidget(ViewBudgetButton, "ViewBudgetButton");
    BindWidget(BudgetGrid, "BudgetGrid");
    BindWidget(CollegePointsContainer, "CollegePointsContainer");
    BindWidget(CollegePointsLabel, "CollegePointsLabel", WidgetKind::Text);
    BindWidget(BudgetValidateButton, "BudgetValidateButton");
    BindWidget(NextGameTeamLogo, "NextGameTeamLogo", WidgetKind::Image);
    BindWidget(NextGameTeamLabel, "NextGameTeamLabel", WidgetKind::Text);
    BindWidget(NextGameRecordLabel, "NextGameRecordLabel", WidgetKind::Text);
    BindWidget(NewspaperTitle, "NewspaperTitle", WidgetKind::Text);
    BindWidget(NewspaperIssueNumber, "NewspaperIssueNumber", WidgetKind::Text);
    BindWidget(NewspaperTeamLogo, "NewspaperTeamLogo", WidgetKind::Image);
    BindWidget(NewspaperResultsTitle, "NewspaperResultsTitle", WidgetKind::Text);
    BindWidget(NewspaperResultsText, "NewspaperResultsText", WidgetKind::Text);
    BindWidget(NewspaperMiscNewsTitle, "NewspaperMiscNewsTitle", WidgetKind::Text);
    BindWidget(NewspaperMiscNewsText, "NewspaperMiscNewsText", WidgetKind::Text);
    if (root) BudgetCellPrefab = root->property("budgetCellTemplate").value<QQmlComponent*>();

    teamHeader = new TeamHeaderOrion(qobject_cast<QQuickItem*>(FindObject("TeamHeaderOrion")), this);
    budgetPopup = new GamePopup(qobject_cast<QQuickItem*>(FindObject("BudgetPopup")), this);
    seasonEndPopup = new GamePopup(qobject_cast<QQuickItem*>(FindObject("SeasonEndPopup")), this);
    teamCreationPopup = new GamePopup(qobject_cast<QQuickItem*>(FindObject("TeamCreationPopup")), this);
    coachingStyleSheet =
        new GameBottomSheet(qobject_cast<QQuickItem*>(FindObject("CoachingStyleSheet")), this);
    // Without this item editTeamSheet stays null, and OnEditTeamClick then does nothing.
    if (QQuickItem* sheet = qobject_cast<QQuickItem*>(FindObject("EditTeamSheet"))) {
        editTeamSheet = new EditTeamSheet(sheet, sheet);
        // The sheet stores the league's season; the school team lives in the championship.
        ClickRelay::Connect(
            ObjectTreeUtils::FindDeepChild(sheet, QStringLiteral("ValidateTeamButton")),
            [this] { SaveSeason(); }, this);
    }

    ConnectClick("CreateTeamButton", [this] { OnCreateTeamClick(); });
    ConnectClick("PlayersButton", [this] { OnPlayersClick(); });
    ConnectClick("SeasonButton", [this] { OnSeasonClick(); });
    ConnectClick("PlayNextGameButton", [this] { OnPlayNextGameClick(); });
    ConnectClick("FreeAgentsButton", [this] { OnFreeAgentsClick(); });
    ConnectClick("GoalsButton", [this] { OnGoalsClick(); });
    ConnectClick("HelpButton", [this] { OnHelpClick(); });
    ConnectClick("EditTeamButton", [this] { OnEditTeamClick(); });
    ConnectClick("BudgetButton", [this] { OnOpenBudgetClick(); });
    ConnectClick("ViewBudgetButton", [this] { OnOpenBudgetClick(); });
    ConnectClick("BudgetValidateButton", [this] { OnValidateBudgetClick(); });
    ConnectClick("StrategiesButton", [this] { OnStrategiesClick(); });
    ConnectClick("ValidateStrategiesButton", [this] { OnValidateStrategiesClick(); });
    // Closing only hides the popup: while the season stays finished, the next UpdateUi shows the
    // newspaper again.
    ConnectClick("CloseNewspaperButton", [this] { seasonEndPopup->Hide(); });
}

// Season and team are looked up on a fresh visit only. Coming back keeps both pointers and just
// redraws, so changes made to the season on another screen show up. Without a season the creation
// popup opens and UpdateUi returns at once.
void HighSchoolMainScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (!fromBack) {
        schoolSeason = HighSchoolEngine::GetInstance().GetSeason();
        coachSchoolTeam = schoolSeason ? schoolSeason->GetCoachTeam() : nullptr;
        if (!schoolSeason) teamCreationPopup->Show();
    }
    UpdateUi();
}

// A save that throws is logged and goes no further, so the callers carry on: the strategy sheet
// still closes and PlayNextGame still refreshes the screen.
void HighSchoolMainScreen::SaveSeason() {
    try {
        HighSchoolEngine::GetInstance().SaveSeason();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

// The helpers called from here dereference schoolSeason, and some of them coachSchoolTeam, without
// a check of their own, so they rely on this guard.
void HighSchoolMainScreen::UpdateUi() {
    if (!schoolSeason || !coachSchoolTeam) return;
    const auto& coach = *schoolSeason->CoachHighSchoolTeam;
    teamHeader->SetTeam(*coachSchoolTeam, false);
    SetText(TeamNameLabel, coachSchoolTeam->teamCompleteName());
    SetText(TeamRecordLabel, HighSchoolUi::RecordText(*schoolSeason, coachSchoolTeam->Id));
    if (TrainingStars) {
        int star = 0;
        // A QML Repeater is itself a child item beside the stars it creates, and counting it would
        // shift the row by one. With Level 3, stars 0, 1 and 2 are fully lit and the rest are
        // dimmed.
        for (QQuickItem* item : TrainingStars->childItems())
            if (!item->inherits("QQuickRepeater"))
                item->setOpacity(star++ < coach.Level ? 1.0 : DIM_STAR_OPACITY);
    }
    SetVisible(SeasonButton, coach.HasDecidedTheBudget);
    SetVisible(ViewBudgetButton, coach.HasDecidedTheBudget);
    SetVisible(BudgetButton, !coach.HasDecidedTheBudget);
    UpdateBudgetUi();
    UpdateNextGameUi();
    // Each refresh of a finished season opens the newspaper, which is also how the play button
    // answers once the year is over.
    if (schoolSeason->CurrentStep == WorldCup::FINISHED) UpdateSeasonEndUi();
}

void HighSchoolMainScreen::UpdateBudgetUi() {
    // deleteLater leaves the old cells alive until control returns to the event loop, so the list
    // is cleared right away to keep them out of the next sum. The null test covers cells that are
    // already destroyed.
    for (const auto& cell : listBudgetCells)
        if (cell) cell->deleteLater();
    listBudgetCells.clear();
    const auto& coach = *schoolSeason->CoachHighSchoolTeam;
    // The loop below indexes the shares without a check, so there must be at least as many of them
    // as BUDGET_LINES has rows.
    const auto shares = coach.GetBudgetShares();
    for (std::size_t i = 0; i < std::size(BUDGET_LINES); ++i)
        AddBudgetCell(BUDGET_LINES[i].labelKey, MIN_BUDGET, coach.HasDecidedTheBudget, shares[i],
                      BUDGET_LINES[i].infoKey);
    UpdateCollegePointsUi();
}

void HighSchoolMainScreen::AddBudgetCell(const std::string& resKey, int minBudget, bool hasDecidedTheBudget,
                                         int currentBudget, const std::string& infoResKey) {
    QQuickItem* cell = InstantiateTemplate(BudgetCellPrefab, BudgetGrid, true);
    if (!cell) return;
    // The list's size before the cell is added serves as its index, so the first row is named
    // BudgetCell0.
    cell->setObjectName(QStringLiteral("BudgetCell") + QString::number(listBudgetCells.size()));
    cell->setProperty("label", QString::fromStdString(GetString(resKey)));
    cell->setProperty("minimum", minBudget);
    cell->setProperty("maximum", MAX_BUDGET);
    // An undecided budget starts the row at the minimum and ignores the stored share. A decided
    // share is forced into 1 to 5, so a stored 0 would read 1.
    cell->setProperty("value",
                      std::clamp(hasDecidedTheBudget ? currentBudget : minBudget, minBudget, MAX_BUDGET));
    cell->setProperty("readOnly", hasDecidedTheBudget);
    // The key is captured by value because the parameter refers to a temporary string, built from
    // the table's char pointer, that is gone by the time of a click.
    ClickRelay::Connect(
        ObjectTreeUtils::FindDeepChild(cell, QStringLiteral("InfoButton")),
        [this, infoResKey] { ToastWithTranslation(infoResKey); }, cell);
    // The points left follow every press.
    for (const auto* name : {"PlusButton", "MinusButton"})
        ClickRelay::Connect(
            ObjectTreeUtils::FindDeepChild(cell, QString::fromLatin1(name)),
            [this] { UpdateCollegePointsUi(); }, cell);
    listBudgetCells.emplace_back(cell);
}

// The cells are the only store of a budget that is not validated yet, so the shares are read back
// from their value property. A destroyed cell counts as the minimum.
std::vector<int> HighSchoolMainScreen::AllocatedBudget() const {
    std::vector<int> values;
    for (const auto& cell : listBudgetCells)
        values.push_back(cell ? cell->property("value").toInt() : MIN_BUDGET);
    return values;
}

void HighSchoolMainScreen::UpdateCollegePointsUi() {
    const auto& coach = *schoolSeason->CoachHighSchoolTeam;
    const auto values = AllocatedBudget();
    // The minimum of each row is free, since one point per row is added before the shares are
    // taken off. With a YearBudget of 6, four rows at 1 leave 6 + 4 - 4 = 6 points, and shares of
    // 3, 3, 2 and 2 leave 6 + 4 - 10 = 0. The number may drop below zero while the player is still
    // choosing.
    const int left = coach.YearBudget + static_cast<int>(std::size(BUDGET_LINES)) -
                     std::accumulate(values.begin(), values.end(), 0);
    SetText(CollegePointsLabel, GetString("highschool_budget_points", {left}));
    SetVisible(CollegePointsContainer, !coach.HasDecidedTheBudget);
    SetVisible(BudgetValidateButton, !coach.HasDecidedTheBudget);
}

void HighSchoolMainScreen::UpdateNextGameUi() {
    const auto game = schoolSeason->GetCoachGameOfCurrentDay();
    if (!game) {
        SetText(NextGameTeamLabel, GetString("highschool_no_game"));
        SetText(NextGameRecordLabel, "");
        SetVisible(NextGameTeamLogo, false);
        return;
    }
    // The coach's school can be on either side of the game, so the opponent is whichever id is not
    // its own.
    const auto opponent = schoolSeason->GetBaseballTeamById(
        game->homeTeamId == coachSchoolTeam->Id ? game->visitorTeamId : game->homeTeamId);
    if (!opponent) return;
    SetText(NextGameTeamLabel, opponent->teamCompleteName());
    SetVisible(NextGameTeamLogo, true);
    if (NextGameTeamLogo) NextGameTeamLogo->setProperty("source", HighSchoolUi::LogoSource(*opponent));
    // Outside the championship step a fixed text replaces the day and the opponent's record.
    if (schoolSeason->CurrentStep != WorldCup::CHAMPIONSHIP) {
        SetText(NextGameRecordLabel, GetString("day_formatter_playoffs"));
        return;
    }
    // The current day has 1 added for display, so day 0 is passed to the text as 1. An opponent
    // without stats reads as no wins, no losses and a percentage of 0.0.
    const auto stats = schoolSeason->GetTeamStatsById(opponent->Id);
    SetText(NextGameRecordLabel,
            GetString("highschool_game_formatter",
                      {schoolSeason->CurrentChampionshipDay + 1, schoolSeason->Metadatas->SeasonLength,
                       stats ? stats->Wins : 0, stats ? stats->Loses : 0,
                       NumberExtensions::ToPercentageString(stats ? stats->Percentage() : 0.0)}));
}

void HighSchoolMainScreen::UpdateSeasonEndUi() {
    const auto& tuning = *schoolSeason->Metadatas;
    SetText(NewspaperTitle, tuning.NewspaperTitle);
    // The first season falls in the origin year itself: an OriginYear of 2020 with a SeasonsCount
    // of 3 gives 2020 + 3 - 1 = 2022. Without a profile the count is taken as 1, which leaves the
    // origin year unchanged.
    const int year = (season && season->SeasonConfig ? season->SeasonConfig->OriginYear : 0) +
                     (playerProfile ? playerProfile->SeasonsCount : 1) - 1;
    SetText(NewspaperIssueNumber,
            DotNetFormat::Format(tuning.NewspaperIssueFormatter, {tuning.CoachTeamCity, year}));
    if (NewspaperTeamLogo)
        NewspaperTeamLogo->setProperty("source", HighSchoolUi::LogoSource(*coachSchoolTeam));
    SetText(NewspaperResultsTitle, schoolSeason->SeasonEndResultTitle);
    SetText(NewspaperResultsText, schoolSeason->SeasonEndResultText);
    SetText(NewspaperMiscNewsTitle, schoolSeason->SeasonEndMiscNewsTitle);
    SetText(NewspaperMiscNewsText, schoolSeason->SeasonEndMiscNewsText);
    seasonEndPopup->Show();
}

void HighSchoolMainScreen::OnCreateTeamClick() {
    auto& engine = HighSchoolEngine::GetInstance();
    // CreateSeason needs the league as a BaseballSeason, so with another kind of season, or none,
    // the handler ends without a message.
    const auto league = std::dynamic_pointer_cast<BaseballSeason>(season);
    if (!league || !engine.HighSchoolMetadatas) return;
    // The starting day itself is already too late: with a start on day 30, day 29 passes and day
    // 30 gets the toast. The popup then stays open.
    if (league->CurrentDay >= engine.HighSchoolMetadatas->RealSeasonStartingDate) {
        Toast(
            GetString("highschool_intro_error_timing", {engine.HighSchoolMetadatas->RealSeasonStartingDate}));
        return;
    }
    schoolSeason = engine.CreateSeason(*league);
    teamCreationPopup->Hide();
    coachSchoolTeam = schoolSeason->GetCoachTeam();
    // The school team takes the coach's name from the league team.
    if (coachTeam && coachSchoolTeam) coachSchoolTeam->CoachName = coachTeam->CoachName;
    for (const auto& team : schoolSeason->ListTeams)
        Logger::Log(team->teamCompleteName() + " with " + std::to_string(team->GetListAllPlayers().size()) +
                    " players");
    UpdateUi();
}

void HighSchoolMainScreen::OnPlayersClick() {
    if (schoolSeason) NavigateToScreen("HighSchool/HighSchoolLineup");
}

void HighSchoolMainScreen::OnSeasonClick() {
    if (schoolSeason) NavigateToScreen("HighSchool/HighSchoolStandings");
}

void HighSchoolMainScreen::OnPlayNextGameClick() {
    if (schoolSeason) PlayNextGame(false);
}

void HighSchoolMainScreen::OnFreeAgentsClick() {
    if (!schoolSeason) return;
    if (!schoolSeason->CoachHighSchoolTeam->HasDecidedTheBudget) {
        ToastWithTranslation("highschool_free_agents_error_budget");
        return;
    }
    // The route is the same as in OnPlayersClick, and only IsFreeAgents in the arguments sets the
    // two visits apart.
    auto args = std::make_shared<LineupArgs>();
    args->IsFreeAgents = true;
    NavigateToScreen("HighSchool/HighSchoolLineup", args);
}

void HighSchoolMainScreen::OnGoalsClick() {
    if (!schoolSeason) return;
    const auto& coach = *schoolSeason->CoachHighSchoolTeam;
    // The lookup can give null, which is answered like an undecided budget, with the text for no
    // goals.
    const HighSchoolGoal* goal = schoolSeason->Metadatas->GetSeasonGoalById(coach.SeasonGoalId);
    if (coach.HasDecidedTheBudget && goal)
        Toast(GetString("highschool_goals_formatter", {goal->Name, goal->Description}));
    else
        ToastWithTranslation("highschool_goals_none");
}

void HighSchoolMainScreen::OnHelpClick() {
    GoToHelpPage("high_school");
}

void HighSchoolMainScreen::OnEditTeamClick() {
    if (!coachSchoolTeam || !editTeamSheet) return;
    editTeamSheet->SetTeams(coachSchoolTeam, coachTeam);
    editTeamSheet->Show();
}

void HighSchoolMainScreen::OnOpenBudgetClick() {
    if (schoolSeason) budgetPopup->Show();
}

void HighSchoolMainScreen::OnValidateBudgetClick() {
    if (!schoolSeason) return;
    const auto& coach = *schoolSeason->CoachHighSchoolTeam;
    // A decided budget is not sent to the engine a second time.
    if (coach.HasDecidedTheBudget) return;
    const auto values = AllocatedBudget();
    // Leftover points are accepted and only a deficit is refused: with a YearBudget of 6, shares
    // of 4, 3, 2 and 2 give 6 + 4 - 11 = -1. The cast to int matters, since an unsigned sum could
    // never be below zero. After a refusal the popup stays open so the shares can be adjusted.
    if (coach.YearBudget + static_cast<int>(std::size(BUDGET_LINES)) -
            std::accumulate(values.begin(), values.end(), 0) <
        0) {
        ToastWithTranslation("highschool_budget_validate_negative");
        return;
    }
    HighSchoolEngine::GetInstance().SetBudget(values);
    ToastWithTranslation("highschool_budget_validate_success");
    // This discards the cells and builds them anew from the coach's state, so the values had to be
    // read and handed over first.
    UpdateUi();
    budgetPopup->Hide();
}

void HighSchoolMainScreen::OnStrategiesClick() {
    if (!schoolSeason || !coachSchoolTeam) return;
    const auto& coach = *schoolSeason->CoachHighSchoolTeam;
    if (!coach.HasDecidedTheBudget) {
        ToastWithTranslation("highschool_strategy_budget");
        return;
    }
    struct Control {
        const char* name;
        int share;
    };
    for (const Control& control :
         {Control{"PitchingStrategy", PITCHING_STRATEGY_SHARE},
          Control{"StealStrategy", STEAL_STRATEGY_SHARE}, Control{"CoachingStyle", COACHING_STYLE_SHARE}})
        if (coach.BudgetCoaching < control.share)
            SetVisible(qobject_cast<QQuickItem*>(FindObject(control.name)), false);
    // The spinners are loaded from the team each time the sheet opens, so choices left behind by
    // closing it without validating do not carry over.
    if (auto* style = FindObject("CoachingStyleSpinner"))
        style->setProperty("selectedIndex", coachSchoolTeam->CoachingStyle);
    if (auto* steal = FindObject("StealStrategySpinner"))
        steal->setProperty("selectedIndex", coachSchoolTeam->stealStrategy);
    if (auto* pitching = FindObject("PitchingStrategySpinner"))
        pitching->setProperty("selectedIndex", coachSchoolTeam->pitchingStrategy);
    coachingStyleSheet->Show();
}

void HighSchoolMainScreen::OnValidateStrategiesClick() {
    if (!coachSchoolTeam) return;
    // A missing spinner or a negative index keeps the team's present value, so a control absent
    // from the layout cannot overwrite a strategy.
    const auto read = [this](const char* name, int fallback) {
        const QObject* spinner = FindObject(name);
        const int index = spinner ? spinner->property("selectedIndex").toInt() : -1;
        return index >= 0 ? index : fallback;
    };
    coachSchoolTeam->CoachingStyle = read("CoachingStyleSpinner", coachSchoolTeam->CoachingStyle);
    coachSchoolTeam->stealStrategy = read("StealStrategySpinner", coachSchoolTeam->stealStrategy);
    coachSchoolTeam->pitchingStrategy = read("PitchingStrategySpinner", coachSchoolTeam->pitchingStrategy);
    SaveSeason();
    coachingStyleSheet->Hide(true);
}

// Plays the current day and starts the next step. With isSimulating set, this call skips the game
// screen, the save and the refresh.
void HighSchoolMainScreen::PlayNextGame(bool isSimulating) {
    if (!schoolSeason || !coachSchoolTeam || !season) return;
    if (schoolSeason->CurrentStep == WorldCup::FINISHED) {
        Logger::Log("Season is finished");
        UpdateUi();
        return;
    }
    // A roster of 17 players or fewer is filled up before the day's games are generated; one of 18
    // is left alone.
    if (schoolSeason->CoachHighSchoolTeam->ListPlayers.size() <= 17)
        schoolSeason->FillCoachHighSchoolTeam(*coachSchoolTeam, true);
    // Day and game are fetched before StartNextStep, because afterwards the current day may be a
    // different one and the arguments would name the wrong game.
    const auto day = std::dynamic_pointer_cast<BaseballGameDay>(schoolSeason->GetCurrentGameDay());
    const auto game = schoolSeason->GetCoachGameOfCurrentDay();
    schoolSeason->GenerateCurrentDayGames();
    if (!isSimulating && game && day) {
        auto args = std::make_shared<GameScoreArgs>(day->id, game->id, false);
        args->IsHighSchool = true;
        args->IsWorldCup = true;
        NavigateToScreen("Game/GameScoreScreen", args);
        SendEvent("EVENT_HIGHSCHOOL_PLAY_MANUAL");
    }
    schoolSeason->StartNextStep(*season, nullptr, PostmanOrNone());
    // Saving waits until the step is done, so that the stored season includes it.
    if (!isSimulating) {
        SaveSeason();
        UpdateUi();
    }
    CheckForAutoAdvance();
}

// Days without a game for the coach's school are played through at once by way of PlayNextGame,
// which calls back here. The chain ends when the coach has a game, when there is no current day or
// when PlayNextGame finds the season finished.
void HighSchoolMainScreen::CheckForAutoAdvance() {
    if (schoolSeason->GetCurrentGameDay() && !schoolSeason->GetCoachGameOfCurrentDay()) PlayNextGame(false);
}

} // namespace xb
