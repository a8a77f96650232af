// The farm team through its screens in a career of the real game: players
// sent down still count in the club's payroll; the farm screen's record,
// rank and rows, a refused and a saved rename, and the recall of everyone;
// the coach's page, a coach hired from the market, paid for once and off the
// market; the coach's skills learnt up to his level and his level bought
// through the training sheet; the standings with the farm after its equals;
// a generator level refused, then built and stored.
#include "ui/farm/MinorTeamScreen.h"

#include "franchise/EpicEngine.h"
#include "franchise/MinorCoachSkillMetadatas.h"
#include "model/IdleGeneratorsData.h"
#include "model/Strings.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "state/DataContainer.h"
#include "ui/HubCareer.h"
#include "ui/farm/MinorTeamCoachDetailsScreen.h"
#include "ui/farm/MinorTeamCoachSkillsScreen.h"
#include "ui/farm/MinorTeamCoachesScreen.h"
#include "ui/farm/TrainingScreen.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TeamLogoPicker.h"
#include "ui/framework/TranslationService.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::TrString;

// Plays the farm team's screens inside a running career: a test prepares the live club, farm and
// coach, opens a screen by its route or a button, clicks, and then checks three places, the
// labels, the live objects and the saved slot. The farm pointer is the object held by the data
// container, so a change made by a screen is seen here at once and the reverse. Simulated time
// moves through Advance, which has to follow a click before a newly opened screen or sheet is
// read.
class FarmScreensTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so career exists before the container is
    // asked for its farm team. Declaring farm first would read the container too early.
    FarmScreensTest() : farm(DataContainer::Instance().GetMinorTeam<BaseballMinorTeam>()) {}

    // Returns null when the top screen is not a T, for instance when the route led elsewhere, so
    // callers assert on the result before using it.
    template <class T> T* Open(HubScene& scene, const std::string& route) {
        scene.stack.screens->LoadScreen(route, nullptr, false);
        scene.Advance(400);
        return qobject_cast<T*>(scene.Top());
    }

    // The farm team as stored, read back from the slot.
    std::shared_ptr<MinorTeam> Stored() {
        // Saves may still be pending after a click, so they are waited for first; otherwise the
        // slot could give back the state before the click. The result is a separate object from
        // farm, which is why tests compare its values and ids, not pointers.
        career.saver->WaitForPendingSaves();
        return career.saver->Load<MinorTeam>(DataContainer::PREFS_MINOR_TEAM);
    }

    void SendDown(int batters, int pitchers) {
        BaseballTeam& club = career.UserTeam();
        // The last player is looked up again on each pass because sending him down takes him off
        // the club's list. The club needs at least as many batters and pitchers as are asked for,
        // since back() on an empty list is undefined.
        for (int i = 0; i < batters; ++i) farm->AddPlayerToMinorTeam(club, club.listBatters.back());
        for (int i = 0; i < pitchers; ++i) farm->AddPlayerToMinorTeam(club, club.listPitchers.back());
    }

    // Searches below one parent, because names such as CardButton or ConfirmButton say which part
    // is meant but not which card or dialog it belongs to.
    static QObject* Inside(QObject* parent, const char* name) {
        return ObjectTreeUtils::FindDeepChild(parent, QString::fromLatin1(name));
    }

    // Must stay declared before farm, whose initialiser relies on the career being set up.
    HubCareer career;
    std::shared_ptr<BaseballMinorTeam> farm;
};

// The three payroll figures are taken before anyone is sent down and must come out the same
// afterwards: the players leave the club's lists but their pay still counts there, and it must not
// leak into another club's total.
TEST_F(FarmScreensTest, PlayersSentDownStillCountInTheClubsPayrollOnly) {
    BaseballTeam& club = career.UserTeam();
    BaseballTeam& other = *career.season->ListTeams[3];
    ASSERT_NE(other.Id, club.Id);
    const double payroll = club.currentPayroll();
    const double nextYear = club.nextYearPayroll();
    const double otherPayroll = other.currentPayroll();
    SendDown(2, 1);
    ASSERT_EQ(farm->GetListPlayers().size(), 3u);
    // A farm payroll of zero would let the equalities below pass without proving anything.
    ASSERT_GT(farm->GetCurrentPayroll(), 0);
    EXPECT_DOUBLE_EQ(club.currentPayroll(), payroll);
    EXPECT_DOUBLE_EQ(club.nextYearPayroll(), nextYear);
    EXPECT_DOUBLE_EQ(other.currentPayroll(), otherPayroll);
}

// One long visit in which each part builds on the one before: three players sent down, a rename
// refused and then saved, the standings under the new name, and the recall. The screen pointer is
// kept to check that going back returns to the same screen object.
TEST_F(FarmScreensTest, TheFarmShowsItsRecordAndPlayersIsRenamedAndRecallsEveryone) {
    SendDown(2, 1);
    HubScene scene(career);
    scene.Settle();
    auto* screen = Open<MinorTeamScreen>(scene, "Clubhouse/MinorTeamScreen");
    ASSERT_TRUE(screen);

    // No game yet: rank 1 of the ten teams, and the hint.
    EXPECT_EQ(scene.Text("TeamRecordLabel").toStdString(), "0-0");
    // Just the end of the label is compared, which leaves the winning percentage before it free.
    EXPECT_TRUE(scene.Text("TeamRecordPercentageLabel").endsWith(
        QString::fromStdString(" - " + Strings::getOrdinalFor(1) + "/10")))
        << scene.Text("TeamRecordPercentageLabel").toStdString();
    EXPECT_EQ(scene.Text("TeamRecordDescriptionLabel").toStdString(), TrString("minor_team_hint"));
    EXPECT_TRUE(scene.Find("BattersHeader") && scene.Find("PitchersHeader")) << "batters and pitchers: two headers";
    for (const char* row : {"FarmPlayer0", "FarmPlayer1", "FarmPlayer2"})
        EXPECT_TRUE(scene.Find(row)) << row;
    EXPECT_TRUE(scene.IsShown("RecallAllButton")) << "three players";
    EXPECT_FALSE(scene.IsShown("EmptyTeamLabel"));
    scene.ScreenshotsInPlace("farm_team", 400, [&] { screen->UpdateUi(); });

    // A reserved name, blanks around it, changes nothing.
    const std::string oldName = farm->Name;
    scene.Click("EditButton");
    scene.Advance(300);
    EXPECT_TRUE(scene.Find("TeamNameInput"));
    EXPECT_EQ(scene.Text("TeamNameInput").toStdString(), oldName);
    // The blanks make sure the name is trimmed before it is compared with the reserved ones. The
    // sheet stays open after the refusal, so the next fields are typed in without another click on
    // EditButton.
    scene.Find("TeamNameInput")->setProperty("text", QStringLiteral("  Free Agents "));
    scene.Click("ValidateButton");
    EXPECT_EQ(scene.stack.ShownToast().toStdString(), TrString("create_team_error_name"));
    EXPECT_EQ(farm->Name, oldName);

    scene.Find("TeamNameInput")->setProperty("text", QStringLiteral("Riverhawks"));
    scene.Find("TeamCityInput")->setProperty("text", QStringLiteral("Boise"));
    // The drop-down as a pick changes it: its index first, then its signal.
    scene.Find("CustomColorSpinner")->setProperty("currentIndex", 1);
    QMetaObject::invokeMethod(scene.Find("CustomColorSpinner"), "activated", Q_ARG(int, 1));
    scene.ScreenshotsInPlace("farm_team_edit", 300);
    // An unlocked logo of the catalogue, picked from the logo panel.
    const std::string logo = TeamLogoPicker::ListLogos(*DataContainer::Instance().GetTeamData(), false).at(2);
    scene.Click("SelectLogoButton");
    scene.Advance(300);
    const auto logos = qobject_cast<QQuickItem*>(Inside(scene.Find("TeamLogoPicker"), "Content"))->childItems();
    ASSERT_GT(logos.size(), 2);
    scene.ScreenshotsInPlace("farm_team_logos", 300);
    test::Scene::Click(logos[2]);
    scene.Advance(300);
    EXPECT_EQ(Inside(scene.Find("EditMinorTeamSheet"), "TeamLogo")->property("logo").toString().toStdString(), logo);
    scene.Click("ValidateButton");
    scene.Advance(300);
    const auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Logo, logo);
    EXPECT_EQ(stored->Name, "Riverhawks");
    EXPECT_EQ(stored->City, "Boise");
    // The drop-down was set to index 1, so its entries must follow the order of this sorted list
    // for the stored code to match.
    EXPECT_EQ(stored->Color, DataContainer::Instance().GetTeamData()->GetSortedListColors({})[1].code);
    EXPECT_EQ(Inside(scene.Find("TeamHeaderOrion"), "TeamName")->property("text").toString(),
              QStringLiteral("The Boise Riverhawks"));

    // Tied with every computer team before any game: ranked first above, listed last here.
    scene.Click("StandingsButton");
    scene.Advance(400);
    ASSERT_NE(scene.Top(), screen);
    // Rows are numbered from 1, so a row 10 without a row 11 means the farm and nine computer
    // teams.
    ASSERT_TRUE(scene.Find("StandingRow10"));
    EXPECT_FALSE(scene.Find("StandingRow11"));
    EXPECT_EQ(scene.Find("StandingRow10")->property("teamName").toString(), QStringLiteral("10. The Boise Riverhawks"));
    EXPECT_TRUE(scene.Find("StandingRow10")->property("isPlayerTeam").toBool());
    scene.ScreenshotsInPlace("farm_standings");
    scene.Click("BackButton");
    scene.Advance(400);
    ASSERT_EQ(scene.Top(), screen);

    // Counted while three players are still away, hence the plus 3 after the recall.
    const std::size_t clubPlayers = career.UserTeam().GetListAllPlayers().size();
    scene.Click("RecallAllButton");
    EXPECT_EQ(scene.stack.ShownToast().toStdString(), TrString("minor_team_recall_all_success"));
    EXPECT_TRUE(farm->GetListPlayers().empty());
    EXPECT_EQ(career.UserTeam().GetListAllPlayers().size(), clubPlayers + 3);
    EXPECT_TRUE(scene.IsShown("EmptyTeamLabel"));
    EXPECT_FALSE(scene.IsShown("RecallAllButton"));
    EXPECT_TRUE(Stored()->GetListPlayers().empty());
}

// Follows the path of a player from the farm screen to the coach's page and on to the market, so
// that the page lies under the market and is on top again once a coach is hired. Zero training
// points at the start make the first attempt fail.
TEST_F(FarmScreensTest, ACoachIsHiredOncePaidForAndOffTheMarket) {
    BaseballTeam& club = career.UserTeam();
    club.SetTrainingPoints(0);
    HubScene scene(career);
    scene.Settle();
    scene.stack.screens->LoadScreen("Clubhouse/MinorTeamScreen", nullptr, false);
    scene.Advance(400);
    scene.Click("CoachButton");
    scene.Advance(400);
    auto* page = qobject_cast<MinorTeamCoachDetailsScreen*>(scene.Top());
    ASSERT_TRUE(page);
    EXPECT_EQ(scene.Text("CoachName").toStdString(), farm->GetCurrentCoach()->GetCompleteName());
    scene.ScreenshotsInPlace("farm_coach_page", 400);
    scene.Click("NewCoachButton");
    scene.Advance(400);
    auto* screen = qobject_cast<MinorTeamCoachesScreen*>(scene.Top());
    ASSERT_TRUE(screen);
    // A copy of the list, not a reference: the hire removes an entry from the farm's own list, and
    // the copy keeps the former size to compare with.
    auto candidates = *farm->listAvailableCoaches;
    ASSERT_GE(candidates.size(), 10u);
    for (const auto& candidate : candidates)
        EXPECT_FALSE(candidate->Bio.empty()) << "the hub hands the market its bios";
    const auto coach = candidates[2];
    ASSERT_TRUE(scene.Find("CoachCard2"));

    // Too poor: refused, nothing spent.
    test::Scene::Click(Inside(scene.Find("CoachCard2"), "CardButton"));
    EXPECT_EQ(scene.stack.ShownToast().toStdString(),
              TranslationService::Instance()->GetString("draft_scouts_confirm_error", {coach->Name}));

    // Seven points more than the price, so exactly 7 must remain; paying twice or not at all would
    // give another number.
    club.SetTrainingPoints(coach->GetPrice() + 7);
    // The points were changed directly on the club, so the screen is told to read them again
    // before its label is checked.
    screen->UpdateUi();
    scene.Advance(100);
    EXPECT_EQ(scene.Text("TrainingPointsLabel").toStdString(), std::to_string(coach->GetPrice() + 7));
    scene.ScreenshotsInPlace("farm_coaches", 300, [&] { screen->UpdateUi(); });
    test::Scene::Click(Inside(scene.Find("CoachCard2"), "CardButton"));
    scene.Advance(300);
    EXPECT_EQ(Inside(scene.Find("ConfirmDialog"), "ConfirmTitle")->property("text").toString().toStdString(),
              coach->Name);
    scene.ScreenshotsInPlace("farm_coaches_confirm", 300);
    test::Scene::Click(Inside(scene.Find("ConfirmDialog"), "ConfirmButton"));
    scene.Advance(400);

    // Compares pointers: the candidate himself becomes the farm's coach, not a copy of him.
    EXPECT_EQ(farm->GetCurrentCoach(), coach);
    EXPECT_EQ(club.TrainingPoints(), 7);
    EXPECT_EQ(farm->listAvailableCoaches->size(), candidates.size() - 1);
    EXPECT_EQ(std::ranges::count(*farm->listAvailableCoaches, coach), 0) << "never hired and paid for twice";
    EXPECT_EQ(scene.Top(), page) << "the market closes";
    EXPECT_EQ(scene.Text("CoachName").toStdString(), coach->GetCompleteName()) << "the page shows the new coach";
    EXPECT_EQ(Stored()->MinorCoach->Id, coach->Id);
}

// The coach starts at level 2 with the wins that level 3 asks for and no skills, which sets up
// both halves: skills stop at level 2, and the next level can be bought at the end. Points are set
// by hand between steps to choose which refusal comes up.
TEST_F(FarmScreensTest, TheCoachLearnsSkillsUpToHisLevelAndBuysALevelThroughTheTrainingSheet) {
    BaseballTeam& club = career.UserTeam();
    const auto coach = farm->GetCurrentCoach();
    coach->Level = 2;
    coach->Wins = MinorCoach::GetRequiredWinsForLevel(3);
    coach->GetSkills().clear();
    const int coaching = coach->CoachingBonus;
    club.SetTrainingPoints(0);
    const auto catalogue = EpicEngine::GetInstance().GetMinorCoachSkillMetadatas();
    ASSERT_TRUE(catalogue);
    const auto& skills = catalogue->ListSkills;
    // An id missing from the catalogue gives the size of the list, one past the last valid index,
    // which the check on outfield below catches.
    const auto index = [&](const char* id) {
        const auto found = std::ranges::find(skills, std::string(id), &MinorCoachSkillMetadata::Id);
        return static_cast<int>(found - skills.begin());
    };
    const int leader = index("cs_leader");
    const int outfield = index("cs_outfield");
    ASSERT_LT(outfield, static_cast<int>(skills.size()));
    // The refusal by level needs a skill out of reach at level 2; a catalogue that lowered this
    // minimum would stop the test here instead of failing later on a toast.
    ASSERT_GT(skills[static_cast<std::size_t>(outfield)].MinCoachLevel, coach->Level);
    // The progress label counts five levels for each skill, so ten skills would make a total of
    // 50.
    const int total = 5 * static_cast<int>(skills.size());

    HubScene scene(career);
    scene.Settle();
    auto* page = Open<MinorTeamCoachDetailsScreen>(scene, "Clubhouse/MinorTeam/MinorTeamCoachDetailsScreen");
    ASSERT_TRUE(page);
    scene.Click("SkillsButton");
    scene.Advance(400);
    auto* screen = qobject_cast<MinorTeamCoachSkillsScreen*>(scene.Top());
    ASSERT_TRUE(screen);
    const auto cell = [&](int i) { return scene.Find(("SkillCell" + std::to_string(i)).c_str()); };
    // A cell for the last skill shows that the grid reaches the end of the catalogue.
    ASSERT_TRUE(cell(static_cast<int>(skills.size()) - 1));
    const auto learnt = [&](int levels) {
        return scene.Text("SkillsUnlockProgressLabel").toStdString() ==
               TranslationService::Instance()->GetString("minor_team_coach_skills_unlocked_label", {levels, total});
    };
    EXPECT_TRUE(learnt(0));
    const auto tap = [&](int i) {
        test::Scene::Click(Inside(cell(i), "CellButton"));
        scene.Advance(300);
    };
    // The toast a tap raises; the next one waits for it to go.
    const auto toastOf = [&](int i) {
        tap(i);
        const std::string shown = scene.stack.ShownToast().toStdString();
        scene.Advance(4000);
        return shown;
    };
    const auto confirm = [&] {
        test::Scene::Click(Inside(scene.Find("ConfirmPopup"), "ConfirmButton"));
        scene.Advance(300);
    };
    const std::string firstName = coach->GetFirstNameOrName();

    // Refusals cost nothing: too poor, then a skill above his level.
    EXPECT_EQ(toastOf(leader), TrString("minor_team_skills_upgrade_error"));
    club.SetTrainingPoints(10000);
    EXPECT_EQ(toastOf(outfield),
              TranslationService::Instance()->GetString(
                  "minor_team_skills_upgrade_error_level_min",
                  {firstName, skills[static_cast<std::size_t>(outfield)].MinCoachLevel}));
    EXPECT_TRUE(coach->GetSkills().empty());
    EXPECT_EQ(club.TrainingPoints(), 10000);

    // Two levels of leadership for a coach of level 2, the third refused.
    const auto& leadership = skills[static_cast<std::size_t>(leader)];
    tap(leader);
    EXPECT_EQ(Inside(scene.Find("ConfirmPopup"), "ConfirmTitle")->property("text").toString().toStdString(),
              leadership.Name);
    scene.ScreenshotsInPlace("farm_coach_skills_confirm", 300);
    confirm();
    tap(leader);
    confirm();
    ASSERT_TRUE(coach->GetSkill(leadership.Id));
    EXPECT_EQ(coach->GetSkill(leadership.Id)->Level, 2);
    EXPECT_EQ(coach->CoachingBonus, coaching + 2 * leadership.EffectPerLevel);
    // The first level costs one PricePerLevel and the second costs two, so three are gone in
    // total. At a price of 100, 10000 would drop to 9700.
    EXPECT_EQ(club.TrainingPoints(), 10000 - 3 * leadership.PricePerLevel) << "one price per level, the next dearer";
    // Twice the wait used in toastOf, as the two purchases above went through tap and confirm,
    // which do not wait for a toast to go.
    scene.Advance(8000);
    EXPECT_EQ(toastOf(leader),
              TranslationService::Instance()->GetString("minor_team_skills_upgrade_error_level", {firstName}));
    EXPECT_EQ(coach->GetSkill(leadership.Id)->Level, 2);
    EXPECT_TRUE(learnt(2));
    EXPECT_EQ(Inside(cell(leader), "SkillLevel")->property("text").toString().toStdString(),
              TranslationService::Instance()->GetString("training_level_formatter", {2}));
    const auto stored = Stored();
    ASSERT_TRUE(stored->MinorCoach->GetSkill(leadership.Id));
    EXPECT_EQ(stored->MinorCoach->GetSkill(leadership.Id)->Level, 2);

    // The badge moves from the text colour towards the last rarity colour.
    const auto& palette = ColorUtils::Instance();
    const QColor from = palette.GetTextColor(false);
    const QColor to = palette.RarityColors.last();
    const QColor tint = scene.Find("SubToolbar")->property("color").value<QColor>();
    // Two learnt levels move the colour by 2 / total of the way, or 0.04 for a total of 50. The
    // tolerance of 0.01 is wider than one step of an 8-bit channel, about 0.004.
    EXPECT_NEAR(tint.redF(), from.redF() + (to.redF() - from.redF()) * 2.0 / total, 0.01);
    EXPECT_NEAR(tint.greenF(), from.greenF() + (to.greenF() - from.greenF()) * 2.0 / total, 0.01);

    // A skill at its top level offers no price and ignores a tap.
    const auto& outfieldSkill = skills[static_cast<std::size_t>(outfield)];
    // Placed straight into his list because buying it would be refused at his level. The cell has
    // to go by the skill's own maximum, whatever the coach's level.
    coach->GetSkills().push_back(MinorCoachSkill(outfieldSkill.Id));
    coach->GetSkill(outfieldSkill.Id)->Level = outfieldSkill.MaxLevel;
    screen->UpdateUi();
    scene.Advance(100);
    EXPECT_FALSE(Inside(cell(outfield), "PriceContainer")->property("visible").toBool());
    // Leadership cannot be raised further at coach level 2 either, yet it keeps its price, since
    // it is below its own top level.
    EXPECT_TRUE(Inside(cell(leader), "PriceContainer")->property("visible").toBool());
    const int points = club.TrainingPoints();
    tap(outfield);
    EXPECT_EQ(club.TrainingPoints(), points);
    EXPECT_FALSE(Inside(scene.Find("ConfirmPopup"), "FadeGroup")->property("visible").toBool());
    scene.ScreenshotsInPlace("farm_coach_skills", 400, [&] { screen->UpdateUi(); });

    // Back on his page, his next level is bought through the training sheet.
    scene.Click("BackButton");
    scene.Advance(400);
    ASSERT_EQ(scene.Top(), page);
    ASSERT_TRUE(scene.IsShown("LevelUpAvailable"));
    scene.Click("TrainingButton");
    scene.Advance(300);
    scene.ScreenshotsInPlace("farm_coach_training", 300);
    // Read before the click, because afterwards the coach is at level 3 and the method would give
    // the price of the level after that.
    const int price = coach->GetNextTrainingLevelPrice();
    scene.Click("TrainButton");
    scene.Advance(300);
    EXPECT_EQ(coach->Level, 3);
    EXPECT_EQ(club.TrainingPoints(), points - price);
    EXPECT_EQ(Stored()->MinorCoach->Level, 3);
    // His wins were set to the requirement for level 3 exactly, so once he has that level no
    // further one is on offer.
    EXPECT_FALSE(scene.IsShown("LevelUpAvailable"));

    // A portrait picked from the packaged ones is his and is stored.
    scene.Click("EditAvatarButton");
    scene.Advance(300);
    const auto portraits =
        qobject_cast<QQuickItem*>(Inside(scene.Find("NpcAvatarPicker"), "Content"))->childItems();
    ASSERT_GT(portraits.size(), 4);
    // The avatar is stored as a bare file name, so only the part of the image source after the
    // last slash is compared: "a/b/c.png" would give "c.png".
    const std::string portrait =
        Inside(portraits[4], "AvatarImage")->property("source").toString().section('/', -1).toStdString();
    test::Scene::Click(portraits[4]);
    scene.Advance(300);
    EXPECT_EQ(coach->Avatar, portrait);
    EXPECT_EQ(Stored()->MinorCoach->Avatar, portrait);
}

// The generator level is the number of entries in ListFansGenerators, so building adds one entry
// and takes the price from the farm's fans. The same button is clicked just below the price and
// then above it.
TEST_F(FarmScreensTest, AGeneratorLevelIsRefusedUntilTheFansCanPayThenBuilt) {
    const auto data = DataContainer::Instance().GetIdleGeneratorsData();
    const auto fans = MinorTeam::getGeneratorForRevenueType(*data, farm->ListFansGenerators,
                                                            MinorTeam::REVENUE_TYPE_FANS);
    ASSERT_TRUE(fans);
    const int price = fans->getNextLevelPrice();
    const int level = static_cast<int>(farm->ListFansGenerators.size());
    // A tenth of a fan short, so a comparison on rounded numbers would wrongly let the purchase
    // through.
    farm->Fans = price - 0.1;
    // 2.25 is exact in binary, so it is a true tie between 2.2 and 2.3, and the label has to round
    // it up.
    farm->Money = 2.25;
    HubScene scene(career);
    scene.Settle();
    auto* screen = Open<TrainingScreen>(scene, "Clubhouse/TrainingScreen");
    ASSERT_TRUE(screen);
    EXPECT_EQ(scene.Text("MoneyPoints").toStdString(), "2.3");
    EXPECT_EQ(scene.Text("FansLevel").toStdString(),
              TranslationService::Instance()->GetString("training_level_formatter", {level}));
    EXPECT_EQ(scene.Text("BuildFanButton").toStdString(),
              TranslationService::Instance()->GetString("training_upgrade_with_popularity", {price}));

    scene.Click("BuildFanButton");
    EXPECT_EQ(scene.stack.ShownToast().toStdString(), TrString("training_error_fans"));
    EXPECT_EQ(static_cast<int>(farm->ListFansGenerators.size()), level);

    // No UpdateUi follows, so the click has to test the farm's present fans and not the figure on
    // display. Paying the price leaves 5.5, which the label must show without further help.
    farm->Fans = price + 5.5;
    scene.Click("BuildFanButton");
    scene.Advance(200);
    EXPECT_EQ(static_cast<int>(farm->ListFansGenerators.size()), level + 1);
    EXPECT_DOUBLE_EQ(farm->Fans, 5.5);
    EXPECT_EQ(scene.Text("FansPoints").toStdString(), "5.5");
    EXPECT_EQ(scene.Text("FansLevel").toStdString(),
              TranslationService::Instance()->GetString("training_level_formatter", {level + 1}));
    EXPECT_EQ(Stored()->ListFansGenerators.size(), static_cast<std::size_t>(level + 1));
    scene.ScreenshotsInPlace("farm_generators", 500);
}

} // namespace
} // namespace xb
