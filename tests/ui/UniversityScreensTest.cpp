// The draft universities on a career of the real game: the clubhouse's draft
// button opens their ranking out of the draft period, a row opens one
// university, whose coach the user befriends, whose texts, colour and logo he
// edits, and which his coach takes over; its yearly budget is then set on the
// own-university page, with and without the coach's override. Screenshots in
// both looks.
#include "careers/UniversityEngine.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "state/DataContainer.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/Varnel.h"
#include "ui/university/MyUniversityBudgetCell.h"
#include "ui/university/MyUniversityBuildingsScreen.h"
#include "ui/university/MyUniversityScreen.h"
#include "ui/university/UniversitiesListScreen.h"
#include "ui/university/UniversityScreen.h"

#include <QImage>
#include <QQuickItem>
#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::Tr;

// Searches only below `parent`, so names that repeat, such as AddButton in every budget cell or
// UniversityName in every row, lead to the one that is meant.
QObject* Inside(QObject* parent, const char* name) {
    return ObjectTreeUtils::FindDeepChild(parent, QString::fromLatin1(name));
}

// A seed whose first draws on this thread satisfy `draws`, so that the next
// tap meets exactly those dice.
std::uint64_t SeedWhere(const std::function<bool()>& draws) {
    // Trying out `draws` uses up the numbers it tests, so a seed that fits is set a second time to
    // rewind the generator to just before them. The search has no upper limit: a condition that no
    // seed can meet would never return.
    for (std::uint64_t seed = 1;; ++seed) {
        RandomExtension::Seed(seed);
        if (!draws()) continue;
        RandomExtension::Seed(seed);
        return seed;
    }
}

// Each test gets its own career with a scene on top of it. `career` is declared before `scene`
// because the scene is built from it and must be destroyed first. The helpers below expect a
// certain screen on top of the stack, so their order of calls matters.
class UniversityScreensTest : public ::testing::Test {
protected:
    UniversityScreensTest() : scene(career) { scene.Settle(); }
    // The engine is a singleton that outlives the fixture, so whatever a test did to its
    // universities is reset here for the next one. The body runs before the members are destroyed,
    // while career and scene are still there.
    ~UniversityScreensTest() override { UniversityEngine::GetInstance().RestartGame(); }

    // Starts from the hub. The cast gives null when some other screen ended up on top, which is
    // why the tests assert the result before they go on.
    UniversitiesListScreen* OpenList() {
        scene.Click("ClubhouseTab");
        scene.Advance(400);
        scene.Click("DraftButton");
        scene.Advance(400);
        return qobject_cast<UniversitiesListScreen*>(scene.Top());
    }
    // OpenList() is called for its effect as much as for its result: it puts the ranking on the
    // stack, which OpenListedUniversity() then searches for the row.
    UniversityScreen* OpenUniversity(int id) { return OpenList() ? OpenListedUniversity(id) : nullptr; }
    // From the ranking on top of the stack.
    UniversityScreen* OpenListedUniversity(int id) {
        // The byte array behind constData() is a temporary that lives until the end of this
        // statement, so the pointer must not be kept for later use.
        QObject* row = scene.Find(QStringLiteral("UniversityRow%1").arg(id).toLatin1().constData());
        if (!row) return nullptr;
        test::Scene::Click(Inside(row, "UniversityButton"));
        scene.Advance(400);
        return qobject_cast<UniversityScreen*>(scene.Top());
    }
    // The user's coach may take over a university: a long career and a coach-of-the-year title.
    void GiveTheCoachARecord() {
        // The wins are set to the minimum itself, so the tests also show that reaching the limit
        // is enough.
        career.UserTeam().OverallWins = UniversityEngine::MIN_WINS_FOR_OWNERSHIP;
        career.UserTeam().AddAwardTitle(UniversityEngine::AWARD_COACH_YEAR);
    }
    // The own-university page of a university just taken over, through its card
    // on the university's page, from the ranking on top of the stack.
    MyUniversityScreen* OpenMyUniversity(int collegePoints, int reputation) {
        // Ownership is taken directly in the engine, without the tap on the page, and the figures
        // are set before any page opens. The page therefore starts from the given points and
        // reputation, and the card on the university's page leads to managing it.
        auto& engine = UniversityEngine::GetInstance();
        engine.CoachTakesOwnership(career.UserTeam(), OWN_ID, nullptr);
        engine.GetMyUniversityData()->CollegePoints = collegePoints;
        engine.GetMyUniversityData()->Reputation = reputation;
        if (!OpenListedUniversity(OWN_ID)) return nullptr;
        scene.Click("MyUniversityButton");
        scene.Advance(400);
        return qobject_cast<MyUniversityScreen*>(scene.Top());
    }
    // `line` counts 0 marketing, 1 hiring, 2 training, 3 facilities. The taps emit clicked()
    // directly, one after the other with no time in between, so they reach the cell even when its
    // button is disabled; the limits of a line have to hold in the cell itself.
    void Press(MyUniversityScreen& screen, std::size_t line, const char* button, int times) {
        for (int i = 0; i < times; ++i)
            test::Scene::Click(Inside(screen.BudgetCells()[line]->Root(), button));
        scene.Advance(50);
    }
    // Reads what the cells show at the moment, decided or not. Stored() is the way to see what was
    // saved.
    std::array<int, 4> Lines(const MyUniversityScreen& screen) const {
        std::array<int, 4> lines{};
        for (std::size_t i = 0; i < lines.size(); ++i)
            lines[i] = screen.BudgetCells()[i]->AllocatedBudget();
        return lines;
    }
    // Waits until the saver has finished its queued work and then loads the record, so the tests
    // compare what was really written and not the object the engine holds in memory.
    std::shared_ptr<MyUniversityData> Stored() {
        career.saver->WaitForPendingSaves();
        return career.saver->Load<MyUniversityData>(UniversityEngine::PREFS_MY_UNIVERSITY);
    }
    // Pending saves are awaited first, or an edit made just before could be missed. Returns null
    // when no stored university has this id.
    std::shared_ptr<UniversityData> StoredUniversity(int id) {
        career.saver->WaitForPendingSaves();
        for (const auto& university : UniversityEngine::GetInstance().GetStoredUniversities())
            if (university->Id == id) return university;
        return nullptr;
    }
    void Back() {
        scene.stack.screens->GoBack(true, nullptr);
        scene.Advance(400);
    }
    // The five seconds before the tap give an earlier toast time to leave, so that its text is not
    // taken for the answer to this tap. The 200 ms after it let the new one appear.
    QString ToastAfter(const char* button) {
        scene.Advance(5000);
        scene.Click(button);
        scene.Advance(200);
        return scene.stack.ShownToast();
    }

    static constexpr int OWN_ID = 3;
    HubCareer career;
    HubScene scene;
};

// Twenty universities in two leagues of ten make 22 children in the list, because each league adds
// a heading of its own.
TEST_F(UniversityScreensTest, TheRankingShowsEachLeagueFromOne) {
    auto* list = OpenList();
    ASSERT_TRUE(list) << "out of the draft period the draft button opens the universities";
    EXPECT_EQ(scene.stack.ShownToast(), Tr("draft_not_opened_yet"));
    const auto ranked = UniversityEngine::GetInstance().GetRankedListUniversities();
    ASSERT_EQ(ranked.size(), 20u);
    ASSERT_TRUE(ranked[9]->IsInFirstLeague && !ranked[10]->IsInFirstLeague)
        << "the second league starts at the 11th";

    // A row gives its text through its name label, while a heading carries the text itself. The
    // order of the children is taken as the order on the screen.
    std::vector<QString> shown;
    for (QQuickItem* item : list->Content->childItems())
        shown.push_back(item->objectName().startsWith(QLatin1String("UniversityRow"))
                            ? Inside(item, "UniversityName")->property("text").toString()
                            : item->property("text").toString());
    ASSERT_EQ(shown.size(), 22u);
    EXPECT_EQ(shown[0], Tr("university_first_league"));
    EXPECT_EQ(shown[11], Tr("university_second_league"));
    auto& engine = UniversityEngine::GetInstance();
    // Ranks start again in the second league, and its heading shifts the rows by one more. Index 9
    // is expected as "10." at position 10, index 10 as "1." at position 12, since position 11
    // holds the heading.
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        const auto* metadata = engine.UniversityMetadatas->GetMetadataById(ranked[i]->Id);
        const QString expected =
            QStringLiteral("%1. %2")
                .arg(i % 10 + 1)
                .arg(QString::fromStdString(engine.GetUniversityName(*metadata, ranked[i].get())));
        EXPECT_EQ(shown[i < 10 ? i + 1 : i + 2], expected);
    }
    QObject* first = Inside(list->Content, ("UniversityRow" + std::to_string(ranked[0]->Id)).c_str());
    EXPECT_EQ(Inside(first, "UniversityCoachName")->property("text").toString(),
              Tr("university_coached_by",
                 {ranked[0]->CoachName, Tr("university_coach_status_unknown").toStdString()}));
    scene.Advance(5000);
    scene.ScreenshotsInPlace("universities_list");
}

// Runs as one long story in which each part needs the state left by the one before: friendship,
// edition, takeover, removal of the logo, then the limits of friendship. The 3 points given here
// pay for exactly two levels.
TEST_F(UniversityScreensTest, TheUserBefriendsACoachEditsHisUniversityAndTakesItOver) {
    DataContainer::Instance().GetPlayer()->FriendshipPoints = 3;
    GiveTheCoachARecord();
    auto* page = OpenUniversity(OWN_ID);
    ASSERT_TRUE(page);
    // Kept for the whole test, as the later checks expect the page's actions to change this very
    // object. StoredUniversity() is used beside it to see that a change was saved too.
    const auto university = page->University();
    ASSERT_EQ(university->Friendship(), 0);
    const auto chipText = [&](const char* chip) {
        return Inside(scene.Find(chip), "ChipText")->property("text").toString();
    };
    // The chips begin with a capital letter, so the translated word gets one as well before the
    // comparison.
    const QString secret = QString::fromStdString(
        StringExtensions::UcFirst(Tr("university_coach_status_unknown").toStdString()));
    EXPECT_EQ(chipText("FirstCharacChip"), secret) << "a stranger keeps both specialties to himself";
    EXPECT_EQ(chipText("SecondCharacChip"), secret);
    EXPECT_TRUE(scene.IsShown("MyUniversityCard"));
    EXPECT_EQ(scene.Text("MyUniversityButtonText"), Tr("university_my_accept"));

    // One dinner costs the new friendship level: 1, then 2; the third (3) is out of reach.
    const auto specialties = TranslationService::Instance()->GetStringArray("draft_university_specialties");
    // Level 1 takes one of the 3 points and level 2 the other two, which leaves 0. Level 3 would
    // need 3 more.
    for (int level = 1; level <= 2; ++level) {
        scene.Click("FriendshipMeetingButton");
        scene.Advance(300);
        EXPECT_TRUE(scene.Find("FriendshipValidateButton")->property("enabled").toBool());
        if (level == 1) scene.ScreenshotsInPlace("university_friendship", 5000);
        EXPECT_EQ(ToastAfter("FriendshipValidateButton"), Tr("university_increase_friendship_success"));
        EXPECT_EQ(university->Friendship(), level);
    }
    EXPECT_EQ(DataContainer::Instance().GetPlayer()->FriendshipPoints, 0);
    EXPECT_EQ(StoredUniversity(OWN_ID)->Friendship(), 2) << "saved at once";
    EXPECT_NE(chipText("FirstCharacChip"), secret);
    // The strategy is used as an index into the translated list. Both sides are put in lower case
    // because the chip may capitalise its text.
    EXPECT_EQ(
        chipText("SecondCharacChip").toLower(),
        QString::fromStdString(specialties[static_cast<std::size_t>(university->SecondStrategy)]).toLower());
    scene.Click("FriendshipMeetingButton");
    scene.Advance(300);
    EXPECT_FALSE(scene.Find("FriendshipValidateButton")->property("enabled").toBool())
        << "3 points needed, none left";
    // Tapping the disabled button anyway must not raise the friendship, so the check covers the
    // outcome and not only the look of the button.
    scene.Click("FriendshipValidateButton");
    EXPECT_EQ(university->Friendship(), 2);
    scene.Click("ScrimGroup");
    scene.Advance(300);

    // Too-short texts and a plain-HTTP logo leave the university as it was; a
    // name with markup is shown as typed.
    const auto type = [&](const char* field, const QString& text) {
        scene.Find(field)->setProperty("text", text);
    };
    const QString originalName = scene.Text("UniversityName");
    scene.Click("MenuButton");
    scene.Advance(300);
    // Both fields are wrong at once. The toast speaks of the picture, and the checks after it make
    // sure that neither the name nor the logo got through.
    type("NameField", QStringLiteral("Ab"));
    type("CustomLogoUrlField", QStringLiteral("http://pictures.example/logo.png"));
    EXPECT_EQ(ToastAfter("ValidateEditionButton"), Tr("player_avatar_error"));
    EXPECT_EQ(scene.Text("UniversityName"), originalName);
    EXPECT_FALSE(university->OverrideLogoUrl);

    const QString logo = QStringLiteral("https://pictures.example/harbor.png");
    // The picture cache already holds the logo: nothing is downloaded.
    std::filesystem::create_directories(Varnel::GetCacheFolder());
    // The picture is saved at the path that the cache derives from this exact address. The same
    // string has to be typed into the logo field below, or the page would look for another file.
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(
        picture.save(QString::fromStdString(Varnel::CachePathOf(logo.toStdString()).string()), "PNG"));
    scene.Click("MenuButton");
    scene.Advance(300);
    const QString typedName = QStringLiteral("<b>Harbor</b> Tech");
    // The spaces around the name are there to be trimmed: the page and the stored record are both
    // expected to hold the name without them.
    type("NameField", QStringLiteral("  ") + typedName + QStringLiteral("  "));
    type("MottoField", QStringLiteral("Steady hands, open water."));
    // Two letters are enough for a coach, while "Ab" was too short for the university's name
    // above.
    type("CoachNameField", QStringLiteral("Li"));
    type("DescriptionField", QStringLiteral("A port-side campus with a ballpark by the docks."));
    type("CustomLogoUrlField", logo);
    test::Scene::Click(Inside(scene.Find("CustomColorSpinner"), "ColorSwatch2"));
    scene.Advance(50);
    scene.ScreenshotsInPlace("university_edit", 5000);
    scene.Click("ValidateEditionButton");
    scene.Advance(400);
    EXPECT_EQ(scene.Text("UniversityName"), typedName);
    EXPECT_EQ(scene.Find("UniversityName")->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(scene.Text("CoachName"), Tr("university_coach_formatter", {"Li"}));
    EXPECT_FALSE(scene.IsShown("UniversitySubIcon")) << "the logo replaces the initials";
    // The source points into the picture cache through the image provider, not at the web address
    // that was typed.
    EXPECT_TRUE(scene.Find("UniversityIcon")
                    ->property("source")
                    .toString()
                    .startsWith(QLatin1String("image://xb/cache/varnel/")));
    const auto stored = StoredUniversity(OWN_ID);
    EXPECT_EQ(stored->OverrideName.value_or(""), typedName.toStdString());
    EXPECT_EQ(stored->OverrideLogoUrl.value_or(""), logo.toStdString());
    EXPECT_TRUE(stored->OverrideColor.has_value());
    EXPECT_EQ(stored->CoachName, "Li");
    scene.ScreenshotsInPlace("university_page", 5000);

    // Taking over the program opens the own university; back on the page the card manages it.
    scene.Click("MyUniversityButton");
    scene.Advance(400);
    ASSERT_TRUE(qobject_cast<MyUniversityScreen*>(scene.Top()));
    // Read back from the saver: the takeover has to store its record by itself, with no budget
    // decided yet.
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->UniversityId, OWN_ID);
    EXPECT_NE(std::find(career.analytics->events.begin(), career.analytics->events.end(),
                        "EVENT_MY_UNIVERSITY_JOIN"),
              career.analytics->events.end());
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);
    EXPECT_EQ(scene.Text("MyUniversityButtonText"), Tr("university_my_manage"));

    // An empty logo address removes the logo.
    scene.Click("MenuButton");
    scene.Advance(300);
    type("CustomLogoUrlField", QString());
    scene.Click("ValidateEditionButton");
    scene.Advance(300);
    EXPECT_FALSE(StoredUniversity(OWN_ID)->OverrideLogoUrl);
    EXPECT_TRUE(scene.IsShown("UniversitySubIcon"));

    // Only one coach can be the best friend, and a best friend cannot get closer.
    DataContainer::Instance().GetPlayer()->FriendshipPoints = 20;
    // Another university holds the top level and this one stands a single step below it, so the
    // next dinner would make a second best friend.
    UniversityEngine::GetInstance().GetUniversityById(OWN_ID + 1)->SetFriendship(UniversityData::MAX_FRIENDSHIP);
    university->SetFriendship(UniversityData::MAX_FRIENDSHIP - 1);
    EXPECT_EQ(ToastAfter("FriendshipMeetingButton"), Tr("university_already_one_best_friend"));
    // Now both are at the top. The message about the maximum is expected, so that check wins over
    // the one for a single best friend. The untouched 20 points show that neither refusal costs
    // anything.
    university->SetFriendship(UniversityData::MAX_FRIENDSHIP);
    EXPECT_EQ(ToastAfter("FriendshipMeetingButton"), Tr("university_max_friendship"));
    EXPECT_EQ(DataContainer::Instance().GetPlayer()->FriendshipPoints, 20);
}

// Follows one budget of 5 college points from its minimum through two refusals to the decision.
// The points left are 5 minus the sum of the lines, so the start {1, 0, 0, 0} shows 4.
TEST_F(UniversityScreensTest, ABudgetIsSetWithinTheCollegePoints) {
    ASSERT_TRUE(OpenList());
    auto* screen = OpenMyUniversity(5, 5);
    ASSERT_TRUE(screen) << "the card of an owned university manages it";
    ASSERT_EQ(screen->BudgetCells().size(), 4u);
    EXPECT_EQ(Lines(*screen), (std::array<int, 4>{1, 0, 0, 0})) << "every line starts at its minimum";
    EXPECT_FALSE(Inside(screen->BudgetCells()[0]->Root(), "MinusButton")->property("enabled").toBool())
        << "marketing never goes below 1";
    EXPECT_EQ(scene.Text("CollegePointsLabel"), QStringLiteral("4"));

    // Ticking and unticking a policy leaves the points as they were.
    QQuickItem* policy = qobject_cast<QQuickItem*>(scene.Find("PolicyCells"))->childItems().front();
    test::Scene::Click(Inside(policy, "CellButton"));
    scene.Advance(50);
    // The cost of the policy comes from the game's data, so the test only asks that it takes
    // something and gives all of it back.
    EXPECT_LT(screen->CurrentCollegePoints(), 4);
    test::Scene::Click(Inside(policy, "CellButton"));
    scene.Advance(50);
    EXPECT_EQ(screen->CurrentCollegePoints(), 4);

    // A facility beyond the facility points is refused.
    QQuickItem* building =
        qobject_cast<QQuickItem*>(scene.Find("AvailableBuildingCells"))->childItems().front();
    test::Scene::Click(Inside(building, "CellButton"));
    EXPECT_EQ(ToastAfter("ValidateButton"), Tr("university_my_facility_validate_negative"));
    // The facility is unticked again, or the next validation would still stumble over it and never
    // reach the check of the college points.
    test::Scene::Click(Inside(building, "CellButton"));

    // From 4 points left, 3 go to hiring and 2 to training, which gives -1. The cells allow this
    // overdraft; it is the validation that refuses it.
    Press(*screen, 1, "AddButton", 3);
    Press(*screen, 2, "AddButton", 2);
    EXPECT_EQ(scene.Text("CollegePointsLabel"), QStringLiteral("-1"));
    EXPECT_EQ(ToastAfter("ValidateButton"), Tr("university_my_budget_validate_negative"));
    EXPECT_FALSE(Stored()->HasDecidedTheBudget);
    Press(*screen, 2, "MinusButton", 2);
    EXPECT_FALSE(Inside(screen->BudgetCells()[2]->Root(), "MinusButton")->property("enabled").toBool());
    // Hiring stands at 3, so the taps lead to 4, then 5, and the last one changes nothing.
    Press(*screen, 1, "AddButton", 3);
    EXPECT_EQ(Lines(*screen), (std::array<int, 4>{1, 5, 0, 0})) << "a line stops at 5";
    EXPECT_FALSE(Inside(screen->BudgetCells()[1]->Root(), "AddButton")->property("enabled").toBool());
    // Hiring falls from 5 to 3 and facilities rise to 1. The lines then add up to 1 + 3 + 0 + 1 =
    // 5, which uses every point.
    Press(*screen, 1, "MinusButton", 2);
    Press(*screen, 3, "AddButton", 1);
    EXPECT_EQ(scene.Text("CollegePointsLabel"), QStringLiteral("0")) << "exactly the points there are";
    scene.ScreenshotsInPlace("my_university_budget", 5000);

    // At reputation 5 even the lowest roll leaves the user's budget.
    SeedWhere([] { return RandomExtension::RollD100() == 1; });
    // Follows the seeding directly, since any random draw in between would use up the chosen roll.
    scene.Click("ValidateButton");
    scene.Advance(400);
    EXPECT_EQ(scene.Text("SuccessText"),
              Tr("university_my_budget_validate_success", {career.UserTeam().CoachName}));
    const auto stored = Stored();
    ASSERT_TRUE(stored->HasDecidedTheBudget);
    EXPECT_EQ((std::array<int, 4>{stored->BudgetMarketing, stored->BudgetHiring, stored->BudgetTraining,
                                  stored->BudgetFacilities}),
              (std::array<int, 4>{1, 3, 0, 1}));
    // A decided budget is only for reading: the buttons, the points left and the choice of
    // facilities all disappear.
    EXPECT_FALSE(scene.IsShown("ValidateButton"));
    EXPECT_FALSE(scene.IsShown("LeaveButton"));
    EXPECT_FALSE(scene.IsShown("CollegePointsContainer"));
    EXPECT_FALSE(Inside(screen->BudgetCells()[1]->Root(), "AddButton")->property("visible").toBool());
    EXPECT_FALSE(scene.IsShown("FacilityTitle"));
    scene.ScreenshotsInPlace("my_university_success", 5000);
    scene.Click("SuccessOkButton");
    scene.Advance(400);

    // After the decision a policy no longer toggles.
    test::Scene::Click(Inside(policy, "CellButton"));
    // `policy` was found before the decision and is still used here, so the page must keep its
    // cells when the budget is validated.
    EXPECT_EQ(Inside(policy, "PolicyExplanation")->property("text").toString(),
              Tr("university_my_stats_policies_not_selected"));
    scene.ScreenshotsInPlace("my_university_decided", 300);

    scene.Click("BuildingsButton");
    scene.Advance(400);
    ASSERT_TRUE(qobject_cast<MyUniversityBuildingsScreen*>(scene.Top()));
    EXPECT_TRUE(scene.IsShown("EmptyView")) << "nothing built yet";
}

TEST_F(UniversityScreensTest, TheBuiltFacilitiesAreListedInTheOrderTheyWereBuilt) {
    ASSERT_TRUE(OpenList());
    const auto& buildings = UniversityEngine::GetInstance().UniversityMetadatas->ListBuildings;
    ASSERT_GE(buildings.size(), 2u);
    auto* screen = OpenMyUniversity(5, 5);
    ASSERT_TRUE(screen);
    // The ids are stored against the order of the metadata, second before first. A page that
    // simply walked the metadata would fail this test. They are set before the tap, so the page
    // finds them when it opens.
    UniversityEngine::GetInstance().GetMyUniversityData()->ListBuiltFacilities = {buildings[1].Id, buildings[0].Id};
    scene.Click("BuildingsButton");
    scene.Advance(400);
    auto* built = qobject_cast<MyUniversityBuildingsScreen*>(scene.Top());
    ASSERT_TRUE(built);
    EXPECT_FALSE(scene.IsShown("EmptyView"));
    const auto rows = built->Content->childItems();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(Inside(rows[0], "BuildingTitle")->property("text").toString().toStdString(), buildings[1].Name);
    EXPECT_EQ(Inside(rows[1], "BuildingTitle")->property("text").toString().toStdString(), buildings[0].Name);
    scene.ScreenshotsInPlace("my_university_buildings", 5000);
}

// The user asks for {3, 0, 2, 0} both times. In the override marketing and facilities trade
// places, as do hiring and training, and marketing's 0 becomes its minimum of 1: {1, 2, 0, 3},
// which is 6 in all. With 6 college points that fits and replaces the user's budget; with 5 it
// does not, so the user's own lines are kept.
TEST_F(UniversityScreensTest, TheCoachsOverrideStandsOnlyWhenItFitsTheCollegePoints) {
    const struct {
        int collegePoints;
        std::array<int, 4> lines;
        const char* text;
    } cases[] = {
        {6, {1, 2, 0, 3}, "university_my_budget_overriden"},
        {5, {3, 0, 2, 0}, "university_my_budget_validate_success"},
    };
    ASSERT_TRUE(OpenList());
    // Both cases share one career. Each round takes the university over again and expects the
    // ranking on top of the stack, which is why it ends by going back twice.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.collegePoints);
        auto* screen = OpenMyUniversity(c.collegePoints, 1);
        ASSERT_TRUE(screen);
        Press(*screen, 0, "AddButton", 2);
        Press(*screen, 2, "AddButton", 2);
        // Marketing begins at 1, so two taps bring it to 3, while training climbs from 0 to 2.
        ASSERT_EQ(Lines(*screen), (std::array<int, 4>{3, 0, 2, 0}));
        // An override roll (below 39 at reputation 1) with the first swap pattern.
        SeedWhere([] { return RandomExtension::RollD100() < 39 && RandomExtension::GetRandomBool(); });
        // The seed is good for two draws in this order, first the roll and then the swap pattern,
        // so nothing else may draw before the tap.
        scene.Click("ValidateButton");
        scene.Advance(400);
        EXPECT_EQ(scene.Text("SuccessText"), Tr(c.text, {career.UserTeam().CoachName}));
        const auto stored = Stored();
        EXPECT_EQ((std::array<int, 4>{stored->BudgetMarketing, stored->BudgetHiring, stored->BudgetTraining,
                                      stored->BudgetFacilities}),
                  c.lines);
        if (c.collegePoints == 6) scene.ScreenshotsInPlace("my_university_overridden", 5000);
        // Back to the ranking: the university's page, then the list.
        Back();
        Back();
    }
}

} // namespace
} // namespace xb
