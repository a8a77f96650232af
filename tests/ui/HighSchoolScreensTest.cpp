// A season-2 career through the school screens: the clubhouse opens the
// school, which is created, its budget split, a rating trained, a free agent
// hired and two batters swapped; a school day played by hand lands on the
// game score, the league's days play the rest, the newspaper is read, and
// after the season change the graduates reach one draft class, once.
#include "model/DotNetFormat.h"
#include "model/PlayerProfile.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballDraftClass.h"
#include "sports/baseball/BaseballLiveDraft.h"
#include "sports/baseball/HighSchoolEngine.h"
#include "sports/baseball/HighSchoolSeason.h"
#include "state/DataContainer.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/highschool/HighSchoolLineupScreen.h"
#include "ui/highschool/HighSchoolMainScreen.h"

#include <QQuickItem>
#include <algorithm>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::TrString;

// Searches below one object instead of the whole screen, because cells and rows repeat the same
// child names: BudgetCell0 is asked for its own PlusButton, PlayerRow0 for its own SwapButton.
QObject* Inside(QObject* parent, const char* name) {
    return ObjectTreeUtils::FindDeepChild(parent, QString::fromLatin1(name));
}

// The three members are built in the order they are declared: the career first, then the scene
// that opens the hub on it. They go in reverse order, so the screen stack is gone before the
// career clears the shared state its screens use. A member added here that needs the career must
// stand below it.
class HighSchoolScreensTest : public ::testing::Test {
protected:
    HighSchoolScreensTest() : scene(career) {
        // Written before the clubhouse is opened, because the first test counts on finding the
        // HighSchoolButton there.
        DataContainer::Instance().GetPlayer()->SeasonsCount = 2;
        scene.Settle();
    }

    // Find looks in the top screen alone, so the clock runs 400 ms after the step back and the
    // next lookup then meets the screen underneath.
    void Back() {
        scene.stack.screens->GoBack(true, nullptr);
        scene.Advance(400);
    }
    // The championship as the slot stores it.
    std::shared_ptr<HighSchoolSeason> Stored() {
        // Saves run on the worker pool. Without this wait the load could still meet the record
        // from before the tap under test.
        career.saver->WaitForPendingSaves();
        // Asks the saver, not the engine, so a change that was made in memory but not written
        // fails the check.
        return career.saver->Load<HighSchoolSeason>(HighSchoolEngine::PREFS_HIGHSCHOOL);
    }
    // The first five seconds give an earlier toast time to go, so the text returned belongs to
    // this tap and not to the one before. The 200 ms after the tap let the new toast come up.
    QString ToastAfter(const char* button) {
        scene.Advance(5000);
        scene.Click(button);
        scene.Advance(200);
        return scene.stack.ShownToast();
    }

    HubCareer career;
    HubScene scene;
    HighSchoolEngine& engine = HighSchoolEngine::GetInstance();
};

TEST_F(HighSchoolScreensTest, ASchoolYearFromTheClubhouseToTheDraft) {
    scene.Click("ClubhouseTab");
    scene.Advance(400);
    ASSERT_TRUE(scene.IsShown("HighSchoolButton"));
    scene.Click("HighSchoolButton");
    scene.Advance(400);
    // The cast gives null for a screen of another class, so the assertion also proves where the
    // tap led. The pointer is kept to show later that going back returns to this same screen.
    auto* hub = qobject_cast<HighSchoolMainScreen*>(scene.Top());
    ASSERT_TRUE(hub);
    EXPECT_TRUE(scene.IsShown("CreateTeamButton"));
    EXPECT_FALSE(engine.GetSeason());

    scene.Click("CreateTeamButton");
    scene.Advance(400);
    // Kept for the whole test: the training points, the free agents and the championship day are
    // read through it after the screens have acted. Those checks rely on the engine changing this
    // object in place.
    const auto school = engine.GetSeason();
    ASSERT_TRUE(school);
    const auto schoolTeam = school->GetCoachTeam();
    EXPECT_EQ(schoolTeam->CoachName, career.UserTeam().CoachName);
    // With no game played the percentage must read as zero, although there is nothing to divide
    // by.
    EXPECT_EQ(scene.Text("TeamRecordLabel").toStdString(), "0-0 (0.000)");
    EXPECT_TRUE(scene.IsShown("BudgetButton"));
    // Hidden until the budget is validated; the same button is checked again after the successful
    // validation below.
    EXPECT_FALSE(scene.IsShown("SeasonButton"));
    EXPECT_EQ(ToastAfter("FreeAgentsButton").toStdString(), TrString("highschool_free_agents_error_budget"));

    // Two points over a budget of one are refused; at the minimum it validates.
    scene.Click("BudgetButton");
    scene.Advance(300);
    QObject* coaching = scene.Find("BudgetCell0");
    ASSERT_TRUE(coaching);
    // Each tap takes one point: the label goes from 1 to 0 to -1. The cell itself lets the total
    // fall below zero, and only the validate button refuses it.
    test::Scene::Click(Inside(coaching, "PlusButton"));
    test::Scene::Click(Inside(coaching, "PlusButton"));
    scene.Advance(50);
    EXPECT_EQ(scene.Text("CollegePointsLabel").toStdString(), "Points left: -1");
    scene.ScreenshotsInPlace("highschool_budget", 300);
    EXPECT_EQ(ToastAfter("BudgetValidateButton").toStdString(),
              TrString("highschool_budget_validate_negative"));
    // A refusal must leave no trace in the slot, so the stored flag is read and not just the
    // toast.
    EXPECT_FALSE(Stored()->CoachHighSchoolTeam->HasDecidedTheBudget);
    // Two taps back undo the two above, so the first share goes 1, 2, 3, 2, 1 and the label ends
    // at 1 again.
    test::Scene::Click(Inside(coaching, "MinusButton"));
    test::Scene::Click(Inside(coaching, "MinusButton"));
    scene.Advance(50);
    EXPECT_EQ(scene.Text("CollegePointsLabel").toStdString(), "Points left: 1");
    EXPECT_EQ(ToastAfter("BudgetValidateButton").toStdString(),
              TrString("highschool_budget_validate_success"));
    // Four shares of 1 are accepted with a point still unspent: being below zero blocks the
    // validation, having points left does not.
    EXPECT_EQ(Stored()->CoachHighSchoolTeam->GetBudgetShares(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(scene.IsShown("SeasonButton"));
    scene.Advance(400);
    scene.ScreenshotsInPlace("highschool_hub", 400);

    // Training the first rating of the first batter.
    scene.Click("PlayersButton");
    scene.Advance(400);
    ASSERT_TRUE(qobject_cast<HighSchoolLineupScreen*>(scene.Top()));
    EXPECT_TRUE(scene.Find("PlayerRow0"));
    // The first batter of the list is the one in PlayerRow0, which the name check in the details
    // confirms. His ratings sit in a separate record of the school, found by the same id.
    const auto batter = schoolTeam->listBatters.front();
    const auto record = school->CoachHighSchoolTeam->GetPlayerByPlayerId(batter->Id);
    ASSERT_TRUE(record);
    // The rating, the points and the price are all read before the upgrade, because the purchase
    // changes the record and the team they come from.
    const int rating = record->GetRatingByIndex(0);
    const int points = school->CoachHighSchoolTeam->TrainingPoints;
    // The arguments are the rating's index and the number of levels to buy, here one level of
    // rating 0.
    const int price = record->GetUpgradePrice(0, 1, *school->Metadatas);
    scene.Click("PlayerRow0");
    scene.Advance(300);
    EXPECT_EQ(scene.Text("PlayerName").toStdString(), batter->Name);
    test::Scene::Click(Inside(scene.Find("RatingRow0"), "TrainButton"));
    scene.Advance(300);
    EXPECT_EQ(scene.Text("UpgradeCurrentSkillLevel").toStdString(), std::to_string(rating));
    scene.Click("UpgradeButton");
    scene.Advance(300);
    EXPECT_EQ(record->GetRatingByIndex(0), rating + 1);
    // The price must leave the stored points as well. With 10 points and a price of 3, the slot
    // has to hold 7.
    EXPECT_EQ(Stored()->CoachHighSchoolTeam->TrainingPoints, points - price);
    // The details stay open behind the purchase, so their row has to show the new value without
    // being opened again.
    EXPECT_EQ(Inside(scene.Find("RatingRow0"), "StatsRating")->property("text").toString().toStdString(),
              std::to_string(rating + 1));
    scene.Click("CloseDetailsButton");
    scene.Advance(300);
    scene.ScreenshotsInPlace("highschool_roster", 400);

    // The picker answers with the tapped row: the second candidate comes in.
    std::vector<std::shared_ptr<BaseballBatter>> candidates(schoolTeam->listBatters.begin() + 1,
                                                            schoolTeam->listBatters.end());
    // Rebuilds the order the picker is expected to show: batters with the same position letter
    // first, then the others, each group by name. For a first baseman with candidates Adam (CF),
    // Bob (LF) and Zed (1B) the order is Zed, Adam, Bob, and index 1 means Adam. If the screen's
    // sorting changes, this comparison must change with it.
    std::stable_sort(candidates.begin(), candidates.end(), [&](const auto& a, const auto& b) {
        const bool aSame = a->GetPositionLetter() == batter->GetPositionLetter();
        const bool bSame = b->GetPositionLetter() == batter->GetPositionLetter();
        return aSame != bSame ? aSame : a->Name < b->Name;
    });
    test::Scene::Click(Inside(scene.Find("PlayerRow0"), "SwapButton"));
    scene.Advance(300);
    auto* picker = scene.Find("SwapPlayersPicker")->findChild<GenericStringPickerPopup*>();
    ASSERT_TRUE(picker);
    // The answer is given straight to the popup and no row is tapped. The index counts from zero,
    // so 1 is the second candidate.
    picker->OnItemSelected(1);
    scene.Advance(300);
    // The chosen batter takes the first place in the stored list. The ids are compared because two
    // players could share a name.
    EXPECT_EQ(Stored()->GetCoachTeam()->listBatters.front()->Id, candidates[1]->Id);
    Back();

    // Hiring the first free agent shown.
    scene.Click("FreeAgentsButton");
    scene.Advance(400);
    // The hire needs a PlayerRow0 to tap, and an empty list would have none.
    ASSERT_FALSE(school->ListFreeAgents.empty());
    scene.Click("PlayerRow0");
    scene.Advance(300);
    // Read while the details are still open; after the hire this agent must be missing from the
    // stored list, where the name is looked for.
    const std::string hiredName = scene.Text("PlayerName").toStdString();
    scene.Click("DetailsFaHireButton");
    scene.Advance(300);
    scene.Click("ConfirmButton");
    scene.Advance(300);
    const auto stored = Stored();
    // With every share at 1, this one hire leaves no further one.
    EXPECT_EQ(stored->CoachHighSchoolTeam->RemainingHirableFreeAgents, 0);
    EXPECT_TRUE(std::none_of(stored->ListFreeAgents.begin(), stored->ListFreeAgents.end(),
                             [&](const auto& agent) { return agent->Name == hiredName; }));
    Back();

    // A day by hand onto the game score.
    ASSERT_EQ(scene.Top(), hub);
    // The day is played and the score screen opened by one tap, so the clock gets 600 ms before
    // the top screen is looked at.
    scene.Click("PlayNextGameButton");
    scene.Advance(600);
    EXPECT_EQ(school->CurrentChampionshipDay, 1);
    // The class is compared by its meta-object name, namespace included, which needs no header of
    // that screen here.
    EXPECT_STREQ(scene.Top()->metaObject()->className(), "xb::GameScoreScreen");
    Back();
    ASSERT_EQ(scene.Top(), hub);

    // The league's days play the rest of the school year.
    const int tail = school->Metadatas->RealSeasonStartingDate + school->Metadatas->SeasonLength + 6 -
                     career.season->CurrentDay;
    scene.FinishDays(tail);
    // The season is asked of the engine again, so the check reads what the engine holds after all
    // those days.
    ASSERT_EQ(engine.GetSeason()->CurrentStep, WorldCup::FINISHED);
    // Opens a new school screen over the old stack, so its content is built from the finished
    // season.
    scene.stack.screens->LoadScreen("HighSchool/HighSchoolMain", nullptr, false);
    scene.Advance(600);
    EXPECT_EQ(scene.Text("NewspaperTitle").toStdString(), school->Metadatas->NewspaperTitle);
    EXPECT_EQ(scene.Text("NewspaperResultsText").toStdString(), engine.GetSeason()->SeasonEndResultText);
    EXPECT_TRUE(scene.IsShown("NewspaperMiscNewsText"));
    scene.ScreenshotsInPlace("highschool_newspaper", 400);

    // The season change sends leavers to college; one draft takes them once,
    // and a restart finds the same class and no graduate waiting twice.
    engine.RestartSeason(career.UserTeam(), nullptr);
    const auto graduates = engine.GetGraduates();
    // Without a graduate the draft checks below would prove nothing, so the test stops here.
    ASSERT_FALSE(graduates.empty());
    const auto drafted = BaseballLiveDraft::LoadOrMakeDraftClass(*career.season, {});
    DataContainer::Instance().RestartGame();
    const auto again = BaseballLiveDraft::LoadOrMakeDraftClass(*career.season, {});
    // Equal rankings on both sides of the restart show that the class was read back and not drawn
    // up a second time.
    EXPECT_EQ(again->listRankedPlayers, drafted->listRankedPlayers);
    // Whoever still waits after the draft must not also be ranked in it. Ids are counted, and the
    // name is only printed to tell who failed.
    for (const auto& waiting : engine.GetGraduates())
        EXPECT_EQ(std::count(again->listRankedPlayers.begin(), again->listRankedPlayers.end(), waiting->Id),
                  0)
            << waiting->Name;
}

TEST_F(HighSchoolScreensTest, TheSchoolOpensOnlyBeforeItsSeasonAndCoachingUnlocksStrategies) {
    // The dates come from the engine's own metadata, because no school season exists yet to ask.
    const int opening = engine.HighSchoolMetadatas->RealSeasonStartingDate;
    // The opening day itself is already too late. With an opening on day 20, day 20 is refused and
    // day 19 accepted, and the refusal names the opening day.
    career.season->CurrentDay = opening;
    scene.stack.screens->LoadScreen("HighSchool/HighSchoolMain", nullptr, false);
    scene.Advance(400);
    ASSERT_TRUE(qobject_cast<HighSchoolMainScreen*>(scene.Top()));
    EXPECT_EQ(ToastAfter("CreateTeamButton").toStdString(),
              DotNetFormat::Format(TrString("highschool_intro_error_timing"), {opening}));
    EXPECT_FALSE(engine.GetSeason());

    career.season->CurrentDay = opening - 1;
    scene.Click("CreateTeamButton");
    scene.Advance(400);
    ASSERT_TRUE(engine.GetSeason());
    // The strategies ask for a decided budget first, so the same button is tried before and after
    // the validation.
    EXPECT_EQ(ToastAfter("StrategiesButton").toStdString(), TrString("highschool_strategy_budget"));

    // A coaching share of 2: style and steals, no pitching strategy.
    scene.Click("BudgetButton");
    scene.Advance(300);
    // The first share goes from 1 to 2 and uses up the one spare point, so the total is exactly
    // zero and passes.
    test::Scene::Click(Inside(scene.Find("BudgetCell0"), "PlusButton"));
    scene.Click("BudgetValidateButton");
    scene.Advance(300);
    scene.Click("StrategiesButton");
    scene.Advance(300);
    EXPECT_TRUE(scene.IsShown("CoachingStyle"));
    EXPECT_TRUE(scene.IsShown("StealStrategy"));
    EXPECT_FALSE(scene.IsShown("PitchingStrategy"));
    // Set through the property, as no list entry is tapped. The stored value equals the index, so
    // reordering the spinner's entries would change what saved strategies mean.
    scene.Find("StealStrategySpinner")->setProperty("selectedIndex", 4);
    scene.Click("ValidateStrategiesButton");
    scene.Advance(300);
    EXPECT_EQ(Stored()->GetCoachTeam()->stealStrategy, 4);

    // A renamed school team is stored with the championship.
    scene.Click("EditTeamButton");
    scene.Advance(300);
    scene.Find("TeamNameInput")->setProperty("text", QStringLiteral("Owls"));
    scene.Click("ValidateTeamButton");
    scene.Advance(300);
    EXPECT_EQ(Stored()->GetCoachTeam()->Name, "Owls");
}

// Builds the season through the engine and opens the roster screen directly, so the limits can be
// set up by hand: a rating close to its maximum and no hires left.
TEST_F(HighSchoolScreensTest, TheRosterCapsUpgradesAndTheFreeAgentsStopWithTheHires) {
    engine.CreateSeason(*career.season);
    engine.SetBudget({1, 1, 1, 1});
    const auto school = engine.GetSeason();
    const auto batter = school->GetCoachTeam()->listBatters.front();
    const auto record = school->CoachHighSchoolTeam->GetPlayerByPlayerId(batter->Id);
    // Two below the cap, so that a wish for five levels has to be cut: 97 + 5 would be 102, the
    // screen shows 99, and the hint gives 2 levels at the price of 2.
    record->listRatings[0] = 97;
    scene.stack.screens->LoadScreen("HighSchool/HighSchoolLineup", nullptr, false);
    scene.Advance(400);
    ASSERT_TRUE(qobject_cast<HighSchoolLineupScreen*>(scene.Top()));
    EXPECT_TRUE(scene.IsShown("TrainingPointsIndicator"));
    EXPECT_FALSE(scene.IsShown("AvailableFreeAgentsIndicator"));
    scene.Click("PlayerRow0");
    scene.Advance(300);
    test::Scene::Click(Inside(scene.Find("RatingRow0"), "TrainButton"));
    scene.Advance(300);
    scene.Click("UpgradeQuantity5");
    EXPECT_EQ(scene.Text("UpgradeNextSkillLevel").toStdString(), "99");
    EXPECT_EQ(scene.Text("UpgradeHint").toStdString(),
              DotNetFormat::Format(TrString("highschool_upgrade_hint"),
                                   {2, record->GetUpgradePrice(0, 2, *school->Metadatas)}));
    Back();

    // Emptied by hand, which reaches the refusal without a hire and leaves the list of agents
    // untouched.
    school->CoachHighSchoolTeam->RemainingHirableFreeAgents = 0;
    auto args = std::make_shared<LineupArgs>();
    // One screen class serves both lists: with no arguments it shows the roster and the training
    // points, with this flag the free agents and the hires left.
    args->IsFreeAgents = true;
    scene.stack.screens->LoadScreen("HighSchool/HighSchoolLineup", args, false);
    scene.Advance(400);
    EXPECT_TRUE(scene.IsShown("AvailableFreeAgentsIndicator"));
    EXPECT_FALSE(scene.IsShown("OrganizeTeamButton"));
    const auto* swap = qobject_cast<QQuickItem*>(Inside(scene.Find("PlayerRow0"), "SwapButton"));
    ASSERT_TRUE(swap);
    EXPECT_FALSE(swap->isVisible()) << "free agents are hired, not swapped";
    scene.Click("PlayerRow0");
    scene.Advance(300);
    EXPECT_EQ(ToastAfter("DetailsFaHireButton").toStdString(),
              TrString("highschool_free_agents_error_no_spot"));
    // A refused hire must take nobody off the list. The list is one longer than the metadata's
    // count, so a count of 10 means 11 agents.
    EXPECT_EQ(school->ListFreeAgents.size(),
              static_cast<std::size_t>(1 + school->Metadatas->FreeAgentsPlayersCount));
}

TEST_F(HighSchoolScreensTest, RosterRowsShowTheGroupAverageAndSwapOnlyRosteredBatters) {
    engine.CreateSeason(*career.season);
    engine.SetBudget({1, 1, 1, 1});
    const auto school = engine.GetSeason();
    const auto& team = *school->GetCoachTeam();
    const auto batter = team.listBatters.front();
    // Must be set before the screen is opened, which reads the ratings for its rows. The nine
    // values form groups of 3, 2, 2 and 2, and each group weighs the same: (60 + 70 + 50 + 40) / 4
    // = 55.
    school->CoachHighSchoolTeam->GetPlayerByPlayerId(batter->Id)->listRatings = {60, 60, 60, 70, 70,
                                                                                 50, 50, 40, 40};
    scene.stack.screens->LoadScreen("HighSchool/HighSchoolLineup", nullptr, false);
    scene.Advance(400);
    auto* screen = qobject_cast<HighSchoolLineupScreen*>(scene.Top());
    ASSERT_TRUE(screen);
    QObject* first = scene.Find("PlayerRow0");
    ASSERT_TRUE(first);
    EXPECT_EQ(Inside(first, "PlayerName")->property("text").toString().toStdString(), batter->Name);
    EXPECT_EQ(Inside(first, "PlayerPosition")->property("text").toString().toStdString(),
              batter->GetPositionLetter());
    // Groups 60, 70, 50 and 40.
    EXPECT_EQ(Inside(first, "PlayerRating")->property("value").toInt(), 55);
    EXPECT_TRUE(qobject_cast<QQuickItem*>(Inside(first, "SwapButton"))->isVisible());
    // Batters come first and pitchers after them, counted from zero: with 9 batters and 5 pitchers
    // the last row is PlayerRow13, a pitcher.
    const int lastRow = static_cast<int>(team.listBatters.size() + team.listPitchers.size()) - 1;
    QObject* pitcherRow = scene.Find(("PlayerRow" + std::to_string(lastRow)).c_str());
    ASSERT_TRUE(pitcherRow);
    EXPECT_FALSE(qobject_cast<QQuickItem*>(Inside(pitcherRow, "SwapButton"))->isVisible())
        << "a pitcher keeps his place";
    scene.ScreenshotsInPlace("highschool_roster_rows");
    Back();

    // The table: a header, then every school by percentage, the coach's
    // highlighted wherever it ranks.
    for (const auto& stats : school->ListTeamStats) {
        // The records are rigged so that the coach's school must rank last: 0 of 9 against 5 of 9
        // for the others. Its highlight then cannot be mistaken for one given to the first row.
        const bool isCoachTeam = stats->TeamId == school->CoachTeamId;
        stats->Wins = isCoachTeam ? 0 : 5;
        stats->Loses = isCoachTeam ? 9 : 4;
    }
    scene.stack.screens->LoadScreen("HighSchool/HighSchoolStandings", nullptr, false);
    scene.Advance(400);
    EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_HIGHSCHOOL_SEASON");
    auto* content = qobject_cast<QQuickItem*>(scene.Find("StandingsContent"));
    ASSERT_TRUE(content);
    const auto standings = school->GetStandings();
    ASSERT_EQ(content->childItems().size(), static_cast<qsizetype>(standings.size() + 1))
        << "a header and the rows";
    EXPECT_EQ(content->childItems().front()->property("title").toString(), QString());
    // Standing rows are numbered from 1, unlike the roster rows. The other schools are level at
    // 5-4, so the expected leader is taken from GetStandings and not worked out here.
    QObject* best = scene.Find("StandingRow1");
    ASSERT_TRUE(best);
    EXPECT_EQ(best->property("teamName").toString().toStdString(),
              "1. " + standings.front()->teamCompleteName());
    QObject* last = scene.Find(("StandingRow" + std::to_string(standings.size())).c_str());
    ASSERT_TRUE(last);
    // Proves that the rigged records did put the coach's school last before the highlight of that
    // row is judged.
    EXPECT_EQ(standings.back()->Id, school->CoachTeamId);
    EXPECT_TRUE(last->property("isPlayerTeam").toBool());
    EXPECT_FALSE(best->property("isPlayerTeam").toBool());
    scene.ScreenshotsInPlace("highschool_standings");
}

} // namespace
} // namespace xb
