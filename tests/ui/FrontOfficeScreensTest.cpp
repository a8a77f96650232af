// The front office on a career of the real game: reached from the clubhouse,
// its money, advice, coaching style and watch list; the staff overview, a
// hire paid in training points, a coach's page with training, renaming, a
// swap of jobs and his replacement.
#include "franchise/Scenario.h"
#include "franchise/ScoutingEngine.h"
#include "model/MinorCoach.h"
#include "model/Strings.h"
#include "sports/baseball/BaseballCoaches.h"
#include "sports/baseball/FrontOfficeEngine.h"
#include "state/DataContainer.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/office/FrontOfficeCoachDetailsScreen.h"
#include "ui/office/FrontOfficeCoachPickerArgs.h"
#include "ui/office/FrontOfficeCoachPickerScreen.h"
#include "ui/office/FrontOfficeCoachesScreen.h"
#include "ui/office/FrontOfficeScreen.h"
#include "ui/player/PlayerDetailsScreen.h"

#include <QQuickItem>
#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using Job = BaseballCoaches::CoachType;

// A null root gives null, so a lookup inside a popup that was not found ends as a missing child
// and not as a crash. Callers that go on to read a property of the result need the child to be
// there.
QObject* Child(QObject* root, const char* name) {
    return root ? ObjectTreeUtils::FindDeepChild(root, QString::fromLatin1(name)) : nullptr;
}

// Visibility here is the effective one of Qt Quick: an item counts as hidden while an ancestor is
// hidden. Null and objects that are not items count as hidden too, so an expectation of false also
// passes when an object name no longer exists in the screen. Where possible, pair it with a check
// that the same name does show in another state.
bool IsShown(QObject* item) {
    auto* quick = qobject_cast<QQuickItem*>(item);
    return quick && quick->isVisible();
}

using test::Tr;

// Gives the same bonus to all three skills and leaves level, wins and losses at their defaults, so
// a test that depends on those sets them itself.
std::shared_ptr<MinorCoach> MakeCoach(const std::string& name, int bonus) {
    auto coach = std::make_shared<MinorCoach>();
    coach->Name = name;
    coach->Age = 52;
    coach->Bio = name + " spent twenty years in the minors before he found his voice on the bench.";
    coach->PitchingBonus = coach->BatterBonus = coach->DefenseBonus = bonus;
    return coach;
}

class FrontOfficeScreensTest : public ::testing::Test {
protected:
    FrontOfficeScreensTest() : scene(career) {
        scene.Settle();
        // The engine outlives a career: forget the staff an earlier test hired.
        FrontOfficeEngine::GetInstance().RestartGame();
        // Fetched after the restart, so that the coaches a test puts here are the ones the engine
        // and the screens work with.
        staff = FrontOfficeEngine::GetInstance().GetCoaches();
    }

    // Returns null when the screen on top is not a T, so asserting on the result checks the route
    // as well as the screen. The clock moves on by 400 first, and the caller finds the new screen
    // in place.
    template <class T> T* Open(const char* route, std::shared_ptr<INavigationArgs> args = nullptr) {
        scene.stack.screens->LoadScreen(route, std::move(args), false);
        scene.Advance(400);
        return qobject_cast<T*>(scene.Top());
    }
    // The rows come in the order of the parent's child items, and a missing parent gives an empty
    // list. The children are kept in a local because both iterators must come from the same list.
    // Calling front() on the result needs at least one row, which is why tests check the size
    // first.
    std::vector<QQuickItem*> Rows(const char* parent) const {
        auto* content = qobject_cast<QQuickItem*>(scene.Find(parent));
        if (!content) return {};
        const auto children = content->childItems();
        return {children.begin(), children.end()};
    }
    // A popup is judged by its inner FadeGroup and not by its root item. A popup that cannot be
    // found counts as closed.
    bool PopupShown(const char* popup) const { return IsShown(Child(scene.Find(popup), "FadeGroup")); }
    // The assertion returns from this helper only: on a null widget the failure is recorded and
    // the calling test carries on with its next line.
    void Tap(QObject* widget) {
        ASSERT_TRUE(widget);
        test::Scene::Click(widget);
        scene.Advance(400);
    }
    // Looks for one entry with exactly this amount booked under "coaching", wherever it stands in
    // the list. This checks the report to analytics; the team's balance is checked separately.
    bool Spent(int points) const {
        const auto& spent = career.analytics->spent;
        return std::find(spent.begin(), spent.end(), std::pair<int, std::string>(points, "coaching")) !=
               spent.end();
    }
    bool Sent(const std::string& event) const {
        const auto& events = career.analytics->events;
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    // The order of these members matters: the scene is built from the career, so the career must
    // be declared before it, and it is then also destroyed after it.
    HubCareer career;
    HubScene scene;
    std::shared_ptr<BaseballCoaches> staff;
};

TEST_F(FrontOfficeScreensTest, TheClubhouseOpensTheOfficeWhereTheCoachesGiveAdviceAndTheStyleIsChosen) {
    ASSERT_TRUE(staff);
    career.GiveTheUserTheDayOff();
    BaseballTeam& team = career.UserTeam();
    // Every pitcher gets the same record, 150 runs over 500, and nothing for the current season.
    // No one stands out until a single starter is made worse below, so the advice can name only
    // him.
    for (const auto& pitcher : team.listPitchers) {
        pitcher->InitialInningsPlayed = 500;
        pitcher->initialRuns = 150;
        pitcher->SeasonInningsPlayed = 0;
        pitcher->seasonRuns = 0;
    }
    const auto starters = team.ListStarters();
    // The second starter is the one made worse, so there must be at least two.
    ASSERT_GE(starters.size(), 2u);
    // 400 over 500 is a rate of 0.8 against 0.3 for everyone else.
    starters[1]->initialRuns = 400;
    // Only the pitching job is filled. The batting and defense advice are expected to read
    // "coaches_none", while the pitching advice names the bad starter.
    staff->PitchingCoach = MakeCoach("Pell", 70);
    // The draft order counts from zero, so 4 is shown as the fifth pick.
    team.DraftOrder = 4;

    scene.Click("ClubhouseTab");
    scene.Advance(400);
    scene.Click("FrontOfficeButton");
    scene.Advance(400);
    auto* office = qobject_cast<FrontOfficeScreen*>(scene.Top());
    ASSERT_TRUE(office);
    EXPECT_EQ(office->GetScreenNameForAnalytics(), "SCREEN_COACHING");
    EXPECT_EQ(scene.Text("HittingAdvices"), Tr("coaches_none"));
    EXPECT_EQ(scene.Text("PitchingAdvices"), Tr("coaches_pitching_advice_bad_starter", {starters[1]->Name}));
    EXPECT_EQ(scene.Text("DefenseAdvices"), Tr("coaches_none"));
    EXPECT_EQ(scene.Text("NextDraftPickLabel"),
              Tr("draft_pick_number_formatter", {Strings::getOrdinalFor(5)}));
    // Only the figure with its one decimal is looked for, since the label carries more text around
    // it. The unit has a test of its own further down.
    EXPECT_TRUE(scene.Text("TotalBudgetLabel").contains(QString::number(team.TeamMoney(), 'f', 1)));
    EXPECT_FALSE(scene.IsShown("ScenarioInfoMenuItem"));
    scene.ScreenshotsInPlace("front_office");
    QObject* scroll = scene.Find("OfficeScroll");
    ASSERT_TRUE(scroll);
    // The largest scroll offset is the content height less the visible height: content of 1500 in
    // a view of 900 ends at 600. This brings the bottom of the page into the second screenshot.
    scroll->setProperty("contentY",
                        scroll->property("contentHeight").toDouble() - scroll->property("height").toDouble());
    scene.ScreenshotsInPlace("front_office_advice");

    scene.Click("EditCoachingStyleButton");
    scene.Advance(400);
    ASSERT_TRUE(PopupShown("CoachingStyleSheet"));
    // The number at the end of a spinner option's name is the value it stores: option 3 becomes
    // CoachingStyle 3, whose title is the fourth entry of "coaching_styles", and strategy option 1
    // becomes the quick replacement. The team is compared after the validate button has been
    // pressed.
    scene.Click("CoachingStyleSpinner_3");
    scene.Click("PitchingStrategySpinner_1");
    scene.ScreenshotsInPlace("front_office_style");
    scene.Click("ValidateCoachingStyleButton");
    scene.Advance(400);
    EXPECT_EQ(team.CoachingStyle, 3);
    EXPECT_EQ(team.pitchingStrategy, BaseballTeam::PITCHING_STRATEGY_QUICK_REPLACE);
    EXPECT_EQ(scene.Text("StrategyTitle"),
              QString::fromStdString(TranslationService::Instance()->GetStringArray("coaching_styles")[3]));
    EXPECT_FALSE(PopupShown("CoachingStyleSheet"));

    // Every portrait leads to the staff.
    scene.Click("PickDefenseButton");
    scene.Advance(400);
    EXPECT_TRUE(qobject_cast<FrontOfficeCoachesScreen*>(scene.Top()));
}

TEST_F(FrontOfficeScreensTest, TheHeadCoachIsRenamedOnlyWithANameOfTwoLetters) {
    ASSERT_TRUE(Open<FrontOfficeScreen>("Clubhouse/FrontOfficeScreen"));
    scene.Click("EditCoachNamesButton");
    scene.Advance(400);
    ASSERT_TRUE(PopupShown("EditCoachesSheet"));
    EXPECT_EQ(scene.Text("CoachNameInput").toStdString(), career.UserTeam().CoachName);
    // A copy, so that the refused name is compared with the old value and not with the field
    // itself.
    const std::string before = career.UserTeam().CoachName;

    // Three characters but a single letter: the blanks around a name do not count towards its
    // length. The sheet stays open and the team keeps its coach's name.
    scene.Find("CoachNameInput")->setProperty("text", " Q ");
    scene.Click("ValidateCoachesButton");
    scene.Advance(400);
    EXPECT_TRUE(PopupShown("EditCoachesSheet"));
    EXPECT_EQ(career.UserTeam().CoachName, before);

    scene.Find("CoachNameInput")->setProperty("text", "Marla Quint");
    scene.Click("ValidateCoachesButton");
    scene.Advance(400);
    EXPECT_FALSE(PopupShown("EditCoachesSheet"));
    EXPECT_EQ(career.UserTeam().CoachName, "Marla Quint");
    // The office behind the sheet has to show the new name without being opened again.
    EXPECT_EQ(scene.Text("CoachingStyleCoachName"), Tr("coaching_coach_formatter", {"Marla Quint"}));
}

TEST_F(FrontOfficeScreensTest, TheWatchListOpensAPlayersCardAndComesBackToTheList) {
    auto* office = Open<FrontOfficeScreen>("Clubhouse/FrontOfficeScreen");
    ASSERT_TRUE(office);
    scene.Click("WatchListButton");
    // The event is sent even when the list is empty, so it serves as the sign that the click was
    // handled before the toast is read.
    scene.RunUntil([&] { return Sent("EVENT_WATCH_LIST"); });
    scene.Advance(200);
    EXPECT_EQ(scene.stack.ShownToast(), Tr("watch_list_empty"));
    EXPECT_FALSE(PopupShown("WatchListPopup"));

    // One id in the list must give exactly one row, whose tap leads to that player's card.
    DataContainer::Instance().GetWatchList().push_back(career.season->AllListBatters().back()->Id);
    scene.Click("WatchListButton");
    scene.RunUntil([&] { return PopupShown("WatchListPopup"); });
    auto* content = qobject_cast<QQuickItem*>(Child(scene.Find("WatchListPopup"), "Content"));
    ASSERT_TRUE(content);
    ASSERT_EQ(content->childItems().size(), 1);
    Tap(content->childItems().front());
    ASSERT_TRUE(qobject_cast<PlayerDetailsScreen*>(scene.Top()));
    scene.stack.screens->GoBack(true, nullptr);
    // Going back has to reveal the very same office object, with its popup open again, and not a
    // newly loaded screen. Waiting on both conditions avoids a fixed delay.
    scene.RunUntil([&] { return scene.Top() == office && PopupShown("WatchListPopup"); });
}

TEST_F(FrontOfficeScreensTest, ACoachIsHiredForExactlyHisPriceAndReplacedFromHisPage) {
    ASSERT_TRUE(staff);
    // With the pool emptied, opening the picker has to fill it up to the ideal count, which is
    // asserted below.
    staff->ListAvailableCoaches.clear();
    auto* coaches = Open<FrontOfficeCoachesScreen>("Clubhouse/FrontOffice/FrontOfficeCoaches");
    ASSERT_TRUE(coaches);
    EXPECT_TRUE(scene.IsShown("EmptyDefenseCard"));
    EXPECT_FALSE(scene.IsShown("DefenseCoachCard"));
    scene.ScreenshotsInPlace("front_office_staff_empty");

    scene.Click("PickDefenseButton");
    scene.Advance(400);
    auto* picker = qobject_cast<FrontOfficeCoachPickerScreen*>(scene.Top());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->CoachType(), Job::DEFENSE);
    ASSERT_EQ(staff->ListAvailableCoaches.size(), std::size_t(FrontOfficeEngine::IDEAL_COACHES_COUNT));
    // Kept aside so that this coach can still be recognised once he has left the pool.
    const auto chosen = staff->ListAvailableCoaches.front();
    // The generated values are overwritten so that the price is known beforehand. With these
    // bonuses and no legendary status he costs 809, the figure the card and the payment are
    // checked against.
    chosen->IsLegendary = false;
    chosen->CoachingBonus = 5;
    chosen->PitchingBonus = chosen->BatterBonus = 50;
    chosen->DefenseBonus = 90;
    // The coach was changed behind the picker's back, so the rows must be rebuilt before the price
    // is read.
    picker->UpdateUi();
    ASSERT_EQ(Rows("Content").size(), staff->ListAvailableCoaches.size());
    EXPECT_EQ(Child(Rows("Content").front(), "CoachRecruitmentPrice")->property("text").toString(),
              Tr("draft_scouts_scout_price", {809}));

    // One point short of the price: the tap must not even bring up the confirmation.
    career.UserTeam().SetTrainingPoints(808);
    Tap(Child(Rows("Content").front(), "CardButton"));
    EXPECT_FALSE(PopupShown("ConfirmDialog"));
    // Exactly the price is enough, and paying it leaves 809 - 809 = 0 points.
    career.UserTeam().SetTrainingPoints(809);
    scene.Advance(5000);
    picker->UpdateUi();
    Tap(Child(Rows("Content").front(), "CardButton"));
    ASSERT_TRUE(PopupShown("ConfirmDialog"));
    scene.ScreenshotsInPlace("front_office_hire");
    Tap(Child(scene.Find("ConfirmDialog"), "ConfirmButton"));
    EXPECT_EQ(staff->DefenseCoach, chosen);
    EXPECT_EQ(career.UserTeam().TrainingPoints(), 0);
    EXPECT_TRUE(Spent(809));
    // The hired coach leaves the pool, and his place is not filled at once.
    EXPECT_EQ(staff->ListAvailableCoaches.size(), std::size_t(FrontOfficeEngine::IDEAL_COACHES_COUNT) - 1);
    // Hiring closes the picker and comes back to the same staff screen, whose empty card has given
    // way to the coach's.
    ASSERT_EQ(scene.Top(), coaches);
    EXPECT_TRUE(scene.IsShown("DefenseCoachCard"));
    EXPECT_FALSE(scene.IsShown("EmptyDefenseCard"));

    // Replacing him: his page gives way to the list for his job.
    Tap(Child(scene.Find("DefenseCoachCard"), "CardButton"));
    ASSERT_TRUE(qobject_cast<FrontOfficeCoachDetailsScreen*>(scene.Top()));
    scene.Click("FireButton");
    scene.Advance(400);
    // The earlier picker closed with the hire, so the pointer has to be taken again from the
    // screen now on top.
    picker = qobject_cast<FrontOfficeCoachPickerScreen*>(scene.Top());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->CoachType(), Job::DEFENSE);
    EXPECT_EQ(staff->DefenseCoach, chosen) << "he keeps the job until someone is hired";
    // This candidate keeps his generated bonuses, so his price is asked of him and not written
    // down. The first row stands for the first coach of the pool, which lets the tap below hire
    // exactly this one.
    const auto next = staff->ListAvailableCoaches.front();
    career.UserTeam().SetTrainingPoints(next->GetPrice());
    Tap(Child(Rows("Content").front(), "CardButton"));
    Tap(Child(scene.Find("ConfirmDialog"), "ConfirmButton"));
    EXPECT_EQ(staff->DefenseCoach, next);
    // The coach who was replaced does not go back among the candidates.
    EXPECT_TRUE(std::none_of(staff->ListAvailableCoaches.begin(), staff->ListAvailableCoaches.end(),
                             [&](const auto& c) { return c == chosen; }));
    EXPECT_EQ(scene.Top(), coaches) << "the page closed on the way";
}

TEST_F(FrontOfficeScreensTest, ACoachsPageShowsHisWayUpTrainsRenamesAndSwapsJobs) {
    ASSERT_TRUE(staff);
    const auto leader = MakeCoach("Okafor", 40);
    const auto pitching = MakeCoach("Pell", 55);
    // At level 2 the next level opens at 200 wins, so with 150 the page has to ask for 50 more.
    // The 50 losses appear in the record but do not change that number.
    pitching->Level = 2;
    pitching->Wins = 150;
    pitching->Loses = 50;
    staff->SetNewLeader(leader);
    staff->SetNewPitchingCoach(pitching);
    auto* coaches = Open<FrontOfficeCoachesScreen>("Clubhouse/FrontOffice/FrontOfficeCoaches");
    ASSERT_TRUE(coaches);
    EXPECT_EQ(Child(scene.Find("PitchingCoachCard"), "ScoutSubtitle")->property("text").toString(),
              Tr("coaches_pitching"));
    scene.ScreenshotsInPlace("front_office_staff");

    Tap(Child(scene.Find("PitchingCoachCard"), "CardButton"));
    auto* page = qobject_cast<FrontOfficeCoachDetailsScreen*>(scene.Top());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->SelectedCoach(), pitching);
    EXPECT_EQ(scene.Text("StatsCoachingRecord"), "150-50");
    EXPECT_EQ(scene.Text("StatsSkillsPitching"), "55%");
    EXPECT_EQ(scene.Text("NextLevelLabel"), Tr("minor_team_coach_next_level_needed", {50, "Pell"}));
    EXPECT_FALSE(scene.IsShown("LevelUpAvailable"));
    scene.Advance(2000);
    // 150 of 200 is 0.75. The clock is moved on before the bar is read, and the comparison allows
    // for rounding.
    EXPECT_NEAR(scene.Find("NextLevelProgressBar")->property("progress").toDouble(), 0.75, 1e-6);
    // The stars are numbered from zero: level 2 shows Star1 but not Star2, which appears once he
    // reaches level 3.
    EXPECT_TRUE(IsShown(scene.Find("Star1")));
    EXPECT_FALSE(IsShown(scene.Find("Star2")));
    scene.ScreenshotsInPlace("front_office_coach");

    EXPECT_FALSE(scene.IsShown("TrainingButton")) << "150 wins do not open level 3";
    // A level for 300 points a level.
    pitching->Wins = 200;
    // The wins were set directly on the coach, so the page has to be told to read them again.
    page->UpdateUi();
    EXPECT_TRUE(scene.IsShown("LevelUpAvailable"));
    // The price follows the level being reached and not the present one: 3 * 300 = 900, which
    // leaves 5 of the 905 points.
    career.UserTeam().SetTrainingPoints(905);
    scene.Click("TrainingButton");
    scene.Advance(400);
    ASSERT_TRUE(PopupShown("TrainingDialog"));
    Tap(Child(scene.Find("TrainingDialog"), "TrainButton"));
    EXPECT_EQ(pitching->Level, 3);
    EXPECT_EQ(career.UserTeam().TrainingPoints(), 5);
    EXPECT_TRUE(Spent(900));
    EXPECT_TRUE(IsShown(scene.Find("Star2")));

    scene.Click("EditButton");
    scene.Advance(400);
    // One letter between blanks is refused here too, this time with a toast, and the coach keeps
    // his name.
    scene.Find("NameField")->setProperty("text", " P ");
    scene.Click("ValidateEditButton");
    scene.Advance(200);
    EXPECT_EQ(scene.stack.ShownToast(), Tr("international_scout_rename_error"));
    EXPECT_EQ(pitching->Name, "Pell");
    // The first name may be empty while the name may not. The blanks around the new name are cut
    // off, and the title shows the name alone, with no gap where the first name would stand.
    scene.Find("FirstNameField")->setProperty("text", "");
    scene.Find("NameField")->setProperty("text", "  Pellegrino ");
    scene.Click("ValidateEditButton");
    scene.Advance(400);
    EXPECT_EQ(pitching->Name, "Pellegrino");
    EXPECT_EQ(pitching->FirstName, "");
    EXPECT_EQ(scene.Text("CoachName"), "Pellegrino");

    scene.Click("SwitchWithButton");
    scene.Advance(400);
    auto* rows = qobject_cast<QQuickItem*>(Child(scene.Find("SwitchWithPopup"), "Content"));
    ASSERT_TRUE(rows);
    // The batting and defense jobs are empty and the coach himself is no candidate, which leaves
    // one row.
    ASSERT_EQ(rows->childItems().size(), 1) << "only the leader holds another job";
    Tap(rows->childItems().front());
    // Both jobs change hands in one step, so neither coach is lost, and the page closes onto the
    // staff screen.
    EXPECT_EQ(staff->LeaderCoach, pitching);
    EXPECT_EQ(staff->PitchingCoach, leader);
    EXPECT_EQ(scene.Top(), coaches);
}

TEST_F(FrontOfficeScreensTest, CollegeMoneyIsInThousandsAndTheDraftPickShowsUntilTheDraft) {
    struct Case {
        const char* what;
        bool college;
        bool draftDayReached;
        bool showsPick;
    };
    const Case cases[] = {
        {"a pro club before the draft", false, false, true},
        {"a pro club on draft day", false, true, false},
        {"a college club", true, false, false},
    };
    auto& config = *career.season->SeasonConfig;
    // The career's own mode serves the two pro cases, and it is put back at the end together with
    // the day.
    const auto mode = config.SpecialSelectedGameMode;
    const int today = career.season->CurrentDay;
    // Zero is a real place in the draft, the first pick, so the label must not take it for a
    // missing one.
    career.UserTeam().DraftOrder = 0;
    for (const Case& c : cases) {
        config.SpecialSelectedGameMode = c.college ? SeasonConfig::SpecialGameMode::College : mode;
        // The draft day itself already counts as reached: the pick is hidden on that day and not
        // just from the next one.
        career.season->CurrentDay = c.draftDayReached ? career.season->DraftDay() : today;
        // Each case opens a new office, because the mode and the day were changed outside the
        // screen. Going back at the end of the pass keeps the offices from piling up.
        ASSERT_TRUE(Open<FrontOfficeScreen>("Clubhouse/FrontOfficeScreen")) << c.what;
        EXPECT_EQ(scene.IsShown("NextDraftPickLabel"), c.showsPick) << c.what;
        const QString budget = scene.Text("TotalBudgetLabel");
        EXPECT_EQ(budget.contains('K'), c.college) << c.what;
        EXPECT_EQ(budget.contains('M'), !c.college) << c.what;
        // A college club has no budget for extensions, so that label stays empty.
        EXPECT_EQ(scene.Text("BudgetForExtensionsLabel").isEmpty(), c.college) << c.what;
        scene.stack.screens->GoBack(true, nullptr);
        scene.Advance(400);
    }
    config.SpecialSelectedGameMode = mode;
    career.season->CurrentDay = today;
}

TEST_F(FrontOfficeScreensTest, TheInboxRouteOpensTheOfficeWhoseScenarioAndCareerEntriesShowWhereTheyApply) {
    const auto& scenarios = DataContainer::Instance().ScenarioMetadatas;
    ASSERT_TRUE(scenarios && !scenarios->ListScenarios.empty());
    const Scenario& scenario = scenarios->ListScenarios.front();
    auto& config = *career.season->SeasonConfig;
    // Copied by value: config is a reference to the live settings, which are overwritten just
    // below.
    const std::string scenarioId = config.ScenarioId;
    const bool careerMode = config.IsCoachCareerMode;
    config.ScenarioId = scenario.Id;
    config.IsCoachCareerMode = true;
    // A second route to the same type of screen as "Clubhouse/FrontOfficeScreen"; both have to
    // keep working.
    ASSERT_TRUE(Open<FrontOfficeScreen>("Clubhouse/FrontOffice")) << "the letters' route";
    ASSERT_TRUE(scene.IsShown("ScenarioInfoMenuItem"));
    ASSERT_TRUE(scene.IsShown("CareerModeMenuItem"));
    scene.Click("ScenarioInfoMenuItem");
    scene.Advance(400);
    ASSERT_TRUE(PopupShown("ScenarioInfoDialog"));
    EXPECT_EQ(scene.Find("ScenarioInfoDialog")->property("title").toString().toStdString(), scenario.Name);
    Tap(Child(scene.Find("ScenarioInfoDialog"), "CloseButton"));
    EXPECT_FALSE(PopupShown("ScenarioInfoDialog"));
    scene.Click("CareerModeMenuItem");
    scene.Advance(400);
    EXPECT_TRUE(PopupShown("CareerModeInfoDialog"));
    scene.ScreenshotsInPlace("front_office_career");
    config.ScenarioId = scenarioId;
    config.IsCoachCareerMode = careerMode;

    scene.Click("EditTeamButton");
    scene.Advance(400);
    EXPECT_TRUE(PopupShown("EditTeamSheet"));
}

// The goals of the running career's scenario, and the coach's standing, from
// the clubhouse's office.
TEST_F(FrontOfficeScreensTest, TheOfficeTellsTheScenariosGoalsAndTheCoachsTwoReputations) {
    // A null text means that the label must be hidden, which is what the second scenario expects
    // for both its time limit and its goals.
    struct Case {
        const char* id;
        const char* timeLimit;
        const char* goals;
    };
    const Case cases[] = {
        {"HARBOUR", "Time limit: 4 seasons", "To win: have 3 All-Stars, reach the playoffs"},
        {"SHOESTRING", nullptr, nullptr},
    };
    auto& config = *career.season->SeasonConfig;
    const auto profile = DataContainer::Instance().GetPlayer();
    // make_tuple copies the values. The std::tie at the end of the test writes them back in the
    // same order, so the two lists of fields must stay matched. The profile belongs to the shared
    // DataContainer and not to this fixture's career.
    const auto kept = std::make_tuple(config.ScenarioId, config.IsCoachCareerMode, profile->CoachReputation,
                                      profile->OwnerReputation);
    config.IsCoachCareerMode = true;
    // Two different numbers, so that a title showing the wrong reputation would be noticed.
    profile->CoachReputation = 37;
    profile->OwnerReputation = 5;
    scene.Click("ClubhouseTab");
    scene.Advance(400);
    for (const auto& c : cases) {
        config.ScenarioId = c.id;
        // The office is opened anew for each scenario, after the id has been changed. The back
        // button at the end of the pass returns to the clubhouse, where this button can be pressed
        // again.
        scene.Click("FrontOfficeButton");
        scene.Advance(400);
        ASSERT_TRUE(qobject_cast<FrontOfficeScreen*>(scene.Top()));
        scene.Click("ScenarioInfoMenuItem");
        scene.Advance(400);
        ASSERT_TRUE(PopupShown("ScenarioInfoDialog")) << c.id;
        QObject* dialog = scene.Find("ScenarioInfoDialog");
        EXPECT_EQ(IsShown(Child(dialog, "TimeLimitedLabel")), c.timeLimit != nullptr) << c.id;
        EXPECT_EQ(IsShown(Child(dialog, "VictoryConditionsLabel")), c.goals != nullptr) << c.id;
        if (c.timeLimit) {
            EXPECT_EQ(Child(dialog, "TimeLimitedLabel")->property("text").toString().toStdString(), c.timeLimit);
            EXPECT_EQ(Child(dialog, "VictoryConditionsLabel")->property("text").toString().toStdString(), c.goals);
            EXPECT_FALSE(Child(dialog, "ScenarioDescription")->property("text").toString().isEmpty());
            scene.ScreenshotsInPlace("front_office_scenario_goals");
        }
        Tap(Child(dialog, "CloseButton"));
        EXPECT_FALSE(PopupShown("ScenarioInfoDialog"));
        scene.Click("BackButton");
        scene.Advance(400);
    }

    scene.Click("FrontOfficeButton");
    scene.Advance(400);
    scene.Click("CareerModeMenuItem");
    scene.Advance(400);
    ASSERT_TRUE(PopupShown("CareerModeInfoDialog"));
    EXPECT_EQ(scene.Text("CoachReputationTitle"), Tr("career_mode_coach_reputation_title", {37}));
    EXPECT_EQ(scene.Text("OwnerReputationTitle"), Tr("career_mode_owner_reputation_title", {5}));
    EXPECT_EQ(scene.Text("CoachReputationHint"), Tr("career_mode_coach_reputation_hint"));
    scene.ScreenshotsInPlace("front_office_career_reputations");
    std::tie(config.ScenarioId, config.IsCoachCareerMode, profile->CoachReputation, profile->OwnerReputation) =
        kept;
}

TEST_F(FrontOfficeScreensTest, NewCandidatesCostTheirPriceAndReplaceThePool) {
    ASSERT_TRUE(staff);
    auto* picker = Open<FrontOfficeCoachPickerScreen>("Clubhouse/FrontOffice/FrontOfficeCoachPicker");
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->CoachType(), Job::LEADER) << "without a job given, the leader's";
    // A copy of the whole pool, needed because the refresh below changes the original.
    const auto first = staff->ListAvailableCoaches;
    ASSERT_EQ(first.size(), std::size_t(FrontOfficeEngine::IDEAL_COACHES_COUNT));
    const int price = ScoutingEngine::GetInstance().Metadata().RefreshDraftScoutsPrice;
    // One point too few must not open the confirmation, while price + 10 does and leaves exactly
    // 10 after paying.
    career.UserTeam().SetTrainingPoints(price - 1);
    scene.Click("RefreshButton");
    scene.Advance(400);
    EXPECT_FALSE(PopupShown("RefreshConfirmPopup"));

    career.UserTeam().SetTrainingPoints(price + 10);
    scene.Click("RefreshButton");
    scene.Advance(400);
    ASSERT_TRUE(PopupShown("RefreshConfirmPopup"));
    Tap(Child(scene.Find("RefreshConfirmPopup"), "ConfirmButton"));
    EXPECT_EQ(career.UserTeam().TrainingPoints(), 10);
    EXPECT_EQ(staff->ListAvailableCoaches.size(), first.size());
    // The pointers are compared, so this asks for another coach object at the head of the pool and
    // not merely for other values.
    EXPECT_NE(staff->ListAvailableCoaches.front(), first.front());
    EXPECT_EQ(scene.Text("TrainingPointsLabel"), "10");
}

TEST_F(FrontOfficeScreensTest, ACoachAtTheTopLevelShowsFiveStarsAndNoWayUpAndTakesANewPortrait) {
    ASSERT_TRUE(staff);
    const auto leader = MakeCoach("Okafor", 90);
    // Level 5 lights the fifth star, Star4. The 900 wins show that it is the level that ends the
    // way up here and not a lack of wins.
    leader->Level = 5;
    leader->Wins = 900;
    staff->SetNewLeader(leader);
    ASSERT_TRUE(
        Open<FrontOfficeCoachDetailsScreen>("Clubhouse/FrontOffice/FrontOfficeCoachDetails",
                                            std::make_shared<FrontOfficeCoachPickerArgs>(Job::LEADER)));
    EXPECT_TRUE(IsShown(scene.Find("Star4")));
    EXPECT_FALSE(scene.IsShown("ProgressBar"));
    EXPECT_FALSE(scene.IsShown("LevelUpAvailable"));
    EXPECT_FALSE(scene.IsShown("TrainingButton"));

    // A marker value, so that any portrait picked from the list counts as a change.
    leader->Avatar = "before";
    scene.Click("EditAvatarButton");
    scene.Advance(400);
    auto* portraits = qobject_cast<QQuickItem*>(Child(scene.Find("NpcAvatarPicker"), "Content"));
    ASSERT_TRUE(portraits);
    ASSERT_FALSE(portraits->childItems().isEmpty());
    Tap(portraits->childItems().front());
    EXPECT_NE(leader->Avatar, "before");
    // The restart makes the engine forget the staff it holds, so the coach fetched next has to
    // come from what was stored. The local leader still holds the new portrait for comparison.
    FrontOfficeEngine::GetInstance().RestartGame();
    const auto stored = FrontOfficeEngine::GetInstance().GetCoaches();
    ASSERT_TRUE(stored->LeaderCoach);
    EXPECT_EQ(stored->LeaderCoach->Avatar, leader->Avatar) << "the staff was saved";
}

// The candidate list is worked out by a static function from a plain staff object, so neither a
// career nor a screen is needed.
TEST(FrontOfficeCoachSwitch, TheListSkipsEmptyJobsAndOnlyTheFirstOfTheShownName) {
    BaseballCoaches staff;
    staff.LeaderCoach = MakeCoach("Reyes", 10);
    staff.BattingCoach = MakeCoach("Reyes", 10);
    using Screen = FrontOfficeCoachDetailsScreen;
    // Both coaches have the same name and one of them has to remain: leaving out every Reyes would
    // give an empty list.
    EXPECT_EQ(Screen::SwitchCandidates(staff, *staff.BattingCoach), std::vector<std::string>{"Reyes"});
    staff.LeaderCoach = nullptr;
    // The vacant leader's job adds no entry, not even an empty name, and the shown coach is left
    // out as well.
    EXPECT_TRUE(Screen::SwitchCandidates(staff, *staff.BattingCoach).empty());
}

} // namespace
} // namespace xb
