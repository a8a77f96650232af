// The draft from the hub on its day: the play button opens it, a paid
// reveal is stored with the season, the user drafts his pick, the computer
// clubs pick to the end, and every pick is found on his club's farm contract.
// Before the draft the list marks favourites and filters by position; the
// details sheet's bands and the list's model are checked on their own.
#include "franchise/CommonDraftEngine.h"
#include "franchise/IFranchiseEngines.h"
#include "model/DraftScouts.h"
#include "model/ScoutingMetadata.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballPitcher.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "ui/HubCareer.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/franchise/DraftDetailsDialog.h"
#include "ui/franchise/DraftFilterSheet.h"
#include "ui/franchise/DraftProspectListModel.h"
#include "ui/franchise/DraftScoutsScreen.h"
#include "ui/franchise/DraftScreen.h"
#include "ui/player/LineupScreen.h"
#include "ui/university/UniversityScreen.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

// A null label reads as an empty string, so a failed lookup shows up as a failed comparison and
// not as a crash.
QString TextOf(QQuickItem* label) {
    return label ? label->property("text").toString() : QString();
}

TEST(DraftDayTest, TheHubOpensTheDraftWhereTheUserPicksAndTheClubsPickToTheEnd) {
    HubCareer career;
    auto& season = *career.season;
    // The date is set directly instead of playing up to it, and before the hub scene is built, so
    // that the hub starts on draft day.
    season.CurrentDay = season.DraftDay();
    ASSERT_TRUE(season.IsDraftOpen());
    // Adds the difference, so the club holds exactly 600 points whatever it started with. The
    // reveal further down leaves 100 of them, which makes its price 500.
    career.UserTeam().AddTrainingPoints(600 - career.UserTeam().TrainingPoints());
    // The best record picks last in each round.
    const auto userStats = season.GetTeamStatsById(career.UserTeam().Id);
    userStats->Wins = 5;
    userStats->Loses = 1;
    HubScene scene(career);
    scene.Settle();
    scene.Click("PlayButton");
    scene.Advance(400);
    auto* draft = qobject_cast<DraftScreen*>(scene.Top());
    ASSERT_TRUE(draft) << "the play button opens the draft on its day";
    ASSERT_TRUE(draft->IsDraftDay());
    EXPECT_TRUE(scene.IsShown("DraftDayHint"));

    EXPECT_FALSE(scene.IsShown("MenuButton")) << "nothing to choose before the first pick";
    scene.Click("StartDraftButton");
    EXPECT_TRUE(scene.Find("LoadingImageTween")->property("running").toBool()) << "the club's logo drops in";
    EXPECT_TRUE(scene.Find("LoadingImageSecondTween")->property("running").toBool());
    // The computer clubs ahead of the user make their picks during this wait.
    scene.RunUntil([&] { return draft->IsUsersTurn(); });
    // The menu offers the lead scout's pick, not the favourites.
    scene.Click("MenuButton");
    EXPECT_TRUE(scene.IsShown("AutoPickButtonMenu"));
    EXPECT_FALSE(scene.IsShown("AutoScoutButtonMenu"));
    scene.ScreenshotsInPlace("draft_menu");
    scene.Click("MenuButton");
    EXPECT_FALSE(scene.IsShown("DraftMenu"));
    // Turns round and position into a running number: position 12 in round 2 gives 12 + 1 * 30 =
    // 42. It is taken now because both values move on after the user's pick.
    const int picksBefore = draft->Draft()->PickingTeamIndex() + (draft->Draft()->CurrentRound() - 1) * 30;
    // Every batter left is listed, once the newest query has answered.
    scene.WaitInRealTime([&] {
        return draft->ListModel()->rowCount() == static_cast<int>(draft->Class()->listBatters.size());
    });
    scene.Advance(300);
    // The banner of the user's turn stands above the list, never on a prospect.
    ASSERT_TRUE(scene.IsShown("DraftYourTurnLayout"));
    // The rectangle is a copy, so it can still be compared with the list after the banner has
    // gone.
    const QRectF banner = scene.SceneRect("DraftYourTurnLayout");
    EXPECT_LE(banner.bottom(), scene.SceneRect("PlayersList").top());
    EXPECT_FALSE(banner.intersects(scene.SceneRect("DraftPlayerCell_0")));
    scene.ScreenshotsInPlace("draft_on_the_clock");
    // Four seconds are enough for the banner to leave and for the list to move up into its room.
    scene.Advance(4000);
    EXPECT_FALSE(scene.IsShown("DraftYourTurnLayout"));
    EXPECT_LT(scene.SceneRect("PlayersList").top(), banner.bottom()) << "the list takes the banner's room back";
    scene.ScreenshotsInPlace("draft_mid_way");

    // A reveal is paid for and stored with the season at once.
    auto* row = qobject_cast<QQuickItem*>(scene.Find("DraftPlayerCell_0"));
    ASSERT_TRUE(row);
    // Kept to check after the reveal that the same prospect still stands in this row.
    const auto first = draft->ListModel()->At(0);
    test::Scene::Click(row);
    scene.Advance(300);
    DraftDetailsDialog* details = draft->DetailsDialog;
    ASSERT_TRUE(details);
    EXPECT_EQ(TextOf(details->RatingLabel), "?");
    EXPECT_EQ(TextOf(details->PlayerDescription), "Nobody on your staff has seen him play yet.");
    scene.Click("RevealButton");
    EXPECT_EQ(career.UserTeam().TrainingPoints(), 100);
    EXPECT_NE(TextOf(details->RatingLabel), "?");
    EXPECT_FALSE(details->RevealButton->isVisible()) << "a revealed prospect has nothing left to reveal";
    // The save has to finish first, as the stored class is compared with the live one below.
    career.saver->WaitForPendingSaves();
    const auto storedClass = DataContainer::Instance().GetDraftClass<BaseballDraftClass>();
    ASSERT_TRUE(storedClass);
    EXPECT_EQ(storedClass->GetRevealedPlayersCount(), draft->Class()->GetRevealedPlayersCount());
    // Equal counts alone would also hold if both were zero, so the reveal itself is checked as
    // well.
    EXPECT_GT(storedClass->GetRevealedPlayersCount(), 0);
    scene.ScreenshotsInPlace("draft_details");

    // The list keeps its rows: the revealed prospect leads in the row he had.
    scene.Advance(100);
    EXPECT_EQ(draft->ListModel()->At(0), first);
    // The same item pointer means that the row was updated in place. A rebuilt list would also
    // lose the user's scroll position and leave the pointer used below dangling.
    EXPECT_EQ(qobject_cast<QQuickItem*>(scene.Find("DraftPlayerCell_0")), row);
    EXPECT_EQ(
        TextOf(qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(row, "ScoutingStatusButtonText"))),
        "Report");

    scene.Click("DraftButton");
    EXPECT_FALSE(draft->IsUsersTurn());
    // Later picks of the user go to the first row.
    scene.RunUntil([&] {
        // The end of the draft is checked first: once its screen has left the top, its rows can no
        // longer be clicked.
        if (scene.Top() != draft) return true;
        if (draft->IsUsersTurn()) {
            // The condition also plays the user's part. On each of his turns it opens the first
            // row, waits for the details and drafts from there, then lets the clubs go on.
            test::Scene::Click(scene.Find("DraftPlayerCell_0"));
            scene.Advance(300);
            scene.Click("DraftButton");
        }
        return false;
    });
    EXPECT_GT(picksBefore, 0) << "the computer clubs picked before the user";
    EXPECT_TRUE(season.HasDraftedPlayers);
    EXPECT_EQ(scene.Top(), scene.Hub());

    // Counted from the clubs' rosters and not from the draft screen, so a pick that got lost or
    // was booked on another club leaves the sum short.
    int picks = 0;
    for (const auto& team : season.ListTeams)
        for (const auto& player : team->GetListAllPlayers())
            if (player->DraftTeamId == team->Id && player->DraftYear >= 0 && player->CurrentContract &&
                player->CurrentContract->isMinorTeam && player->DraftRound >= 1) {
                ++picks;
            }
    // With 30 clubs and 2 rounds this would be 60. Equality also demands that no player from
    // before the draft meets the conditions above.
    EXPECT_EQ(picks, static_cast<int>(season.ListTeams.size()) * season.DraftRoundsNumber());
    // The deletion goes through storage as well, so pending work is waited for before looking.
    career.saver->WaitForPendingSaves();
    EXPECT_FALSE(DataContainer::Instance().GetDraftClass<BaseballDraftClass>())
        << "the closed draft deletes its class";
}

TEST(DraftDayTest, InTheFranchisePlayerCareerTheClubsPickWithoutMenuOrTweens) {
    HubCareer career;
    auto& season = *career.season;
    // Set before the scene is built, so that the screens find the mode from the start.
    season.SeasonConfig->IsMyFranchisePlayerMode = true;
    season.CurrentDay = season.DraftDay();
    HubScene scene(career);
    scene.Settle();
    // The screen is opened by its route here; the way through the play button is covered by the
    // test above.
    scene.stack.screens->LoadScreen("Clubhouse/DraftScreen", nullptr, false);
    scene.Advance(400);
    auto* draft = qobject_cast<DraftScreen*>(scene.Top());
    ASSERT_TRUE(draft);
    ASSERT_TRUE(draft->IsDraftDay());
    scene.Click("StartDraftButton");
    EXPECT_FALSE(scene.IsShown("MenuButton")) << "the clubs pick for the user's club too";
    EXPECT_FALSE(scene.Find("LoadingImageTween")->property("running").toBool());
    EXPECT_FALSE(scene.Find("LoadingImageSecondTween")->property("running").toBool());
    scene.Advance(100);
    // Greater than zero as soon as one pick is made: position 3 in round 1 gives 3, and position 0
    // in round 2 gives 1. Only the untouched start, position 0 in round 1, gives 0.
    EXPECT_GT(draft->Draft()->PickingTeamIndex() + draft->Draft()->CurrentRound() - 1, 0)
        << "the picks go on at their quick pace";
}

TEST(DraftDayTest, BeforeTheDraftATapMarksAFavouriteAndTheFilterKeepsTheChosenPositions) {
    HubCareer career;
    career.season->CurrentDay = 30;
    // Guards the setup: on an open draft, the taps below would not mark favourites.
    ASSERT_FALSE(career.season->IsDraftOpen());
    HubScene scene(career);
    scene.Settle();
    scene.stack.screens->LoadScreen("Clubhouse/DraftScreen", nullptr, false);
    scene.Advance(400);
    auto* draft = qobject_cast<DraftScreen*>(scene.Top());
    ASSERT_TRUE(draft);
    ASSERT_FALSE(draft->IsDraftDay());
    // Rows appear some time after the screen does. The fourth is waited for because it is tapped
    // later.
    scene.RunUntil([&] { return scene.Find("DraftPlayerCell_3") != nullptr; });
    // The order of picks is not fixed before the regular season's end.
    ASSERT_EQ(career.UserTeam().DraftOrder, -1);
    scene.Click("ListPicksButton");
    EXPECT_EQ(scene.stack.ShownToast(), "The order of picks is not set yet.");
    // Lets the toast run out, so that a later check cannot read this old text.
    scene.Advance(4000);

    // Once the order is known, a line of the list opens that club's roster.
    career.UserTeam().DraftOrder = 0;
    scene.Click("ListPicksButton");
    scene.Advance(300);
    // The popup holds one line for each club, so the children can be counted against the season's
    // teams.
    const auto lines = draft->ListPicksPopup->Content->childItems();
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(career.season->ListTeams.size()));
    // The expected club comes from the engine's own order, so the test does not depend on how the
    // career was generated.
    const auto first = CommonDraftEngine::GetSortedTeamsForDraft(*career.season, career.season->ListTeams).front();
    test::Scene::Click(lines.front());
    scene.Advance(400);
    const auto* roster = qobject_cast<LineupScreen*>(scene.Top());
    ASSERT_TRUE(roster);
    ASSERT_TRUE(roster->SelectedTeam());
    EXPECT_EQ(roster->SelectedTeam()->Id, first->Id);
    scene.Click("BackButton");
    scene.Advance(400);
    ASSERT_EQ(scene.Top(), draft);
    // Takes the order back, so the rest of the test runs in the state before the order is known.
    career.UserTeam().DraftOrder = -1;

    // Remembered before the tap, because a favourite moves to the top and row 3 then shows
    // somebody else.
    const auto marked = draft->ListModel()->At(3);
    test::Scene::Click(scene.Find("DraftPlayerCell_3"));
    scene.RunUntil([&] { return draft->ListModel()->At(0) == marked; });
    EXPECT_EQ(scene.stack.ShownToast(),
              QString::fromStdString("Your scouts will keep an eye on " + marked->Name + "."));
    career.saver->WaitForPendingSaves();
    const auto stored = DataContainer::Instance().GetDraftClass<BaseballDraftClass>();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->IsFavorite(*marked)) << "the favourite is stored with the class";
    // Cells are named by their row, so the marked prospect is now found in the first one.
    auto* row = qobject_cast<QQuickItem*>(scene.Find("DraftPlayerCell_0"));
    EXPECT_EQ(TextOf(qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(row, "ScoutingStatusLabel"))),
              "Your scouts are watching him");

    // Catchers only: the chip of "C" is the first.
    scene.Click("FiltersButton");
    scene.Advance(300);
    test::Scene::Click(scene.Find("FilterChip_0"));
    scene.ScreenshotsInPlace("draft_filters");
    scene.Click("ApplyFiltersButton");
    // The expected number is counted in the class itself. It must be above zero, or an empty list
    // would pass the filter check.
    const int catchers = static_cast<int>(
        std::count_if(draft->Class()->listBatters.begin(), draft->Class()->listBatters.end(),
                      [](const auto& batter) { return batter->GetPositionLetter() == "C"; }));
    ASSERT_GT(catchers, 0);
    // The filtered list arrives later than the click, so its length is waited for before the rows
    // are read.
    scene.RunUntil([&] { return draft->ListModel()->rowCount() == catchers; });
    for (int index = 0; index < catchers; ++index)
        EXPECT_EQ(draft->ListModel()->At(index)->GetPositionLetter(), "C");
    scene.ScreenshotsInPlace("draft_scouting");

    // Without a lead scout nobody chooses the favourites, and the screen stays.
    if (const auto franchise = ControllerEngines::Get().franchise)
        if (const auto scouts = franchise->GetDraftScouts()) scouts->LeaderScout.reset();
    scene.Advance(4000);
    scene.Click("MenuButton");
    // The menu is the reverse of the one on draft day: scouting is offered and picking is not.
    EXPECT_TRUE(scene.IsShown("AutoScoutButtonMenu"));
    EXPECT_FALSE(scene.IsShown("AutoPickButtonMenu")) << "nobody picks before the draft";
    scene.Click("AutoScoutButtonMenu");
    EXPECT_FALSE(scene.IsShown("DraftMenu")) << "a choice closes the menu";
    EXPECT_EQ(scene.stack.ShownToast(), "Hire a lead, a batting and a pitching scout to let them choose.");
    EXPECT_EQ(scene.Top(), draft);
    // A refused request must not use up the automatic scouting, so it is still available after the
    // scouts have been hired.
    EXPECT_FALSE(draft->Class()->HasUsedAutoScouting);

    // The scouts' button opens the staff, who can be hired from there.
    scene.Click("ScoutsButton");
    scene.Advance(300);
    EXPECT_TRUE(qobject_cast<DraftScoutsScreen*>(scene.Top()));
}

TEST(DraftDayTest, AProspectsUniversityOpensFromHisRowAndFromHisDetails) {
    HubCareer career;
    career.season->CurrentDay = 30;
    HubScene scene(career);
    scene.Settle();
    scene.stack.screens->LoadScreen("Clubhouse/DraftScreen", nullptr, false);
    scene.Advance(400);
    auto* draft = qobject_cast<DraftScreen*>(scene.Top());
    ASSERT_TRUE(draft);
    scene.RunUntil([&] { return scene.Find("DraftPlayerCell_0") != nullptr; });
    const auto prospect = draft->ListModel()->At(0);
    auto* row = qobject_cast<QQuickItem*>(scene.Find("DraftPlayerCell_0"));
    auto* link = qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(row, "PlayerUniversity"));
    ASSERT_TRUE(link && link->property("isLink").toBool()) << "a generated prospect comes from a university";
    // The link text may go on after the university with a " · " separator. section() keeps the
    // part before the first one, or the whole text if there is none.
    const QString universityName = TextOf(link).section(QStringLiteral(" · "), 0, 0);

    // Shared by both ways in. An ASSERT in here leaves only the lambda and not the test, so the
    // text passed in tells which way failed.
    const auto opensHisUniversity = [&](const char* from) {
        scene.Advance(400);
        auto* university = qobject_cast<UniversityScreen*>(scene.Top());
        ASSERT_TRUE(university) << from;
        EXPECT_TRUE(TextOf(university->UniversityName).startsWith(universityName)) << from;
        scene.Click("BackButton");
        scene.Advance(400);
        ASSERT_EQ(scene.Top(), draft) << "back returns to the draft from " << from;
    };
    test::Scene::Click(link);
    opensHisUniversity("the row");
    // The link lies inside the row, where a tap marks a favourite at this time of the season. The
    // click must stop at the link.
    EXPECT_FALSE(draft->Class()->IsFavorite(*prospect)) << "the link is not a tap on the row";

    // A revealed prospect's row opens his details, whose specialties line links to the same university.
    draft->Class()->listRevealedPlayers.push_back(prospect->Id);
    test::Scene::Click(row);
    scene.Advance(300);
    ASSERT_TRUE(scene.IsShown("UniversitySpecialtiesLabel"));
    scene.ScreenshotsInPlace("draft_details_university");
    scene.Click("UniversitySpecialtiesLabel");
    opensHisUniversity("the details");
}

// Both tables below test the limits from either side, so moving a limit by one point breaks a
// line.
TEST(DraftDetailsTest, TheProjectionAndTheDescriptionFollowTheRatingBands) {
    struct Projection {
        bool hasScout;
        int rating;
        bool isPitcher;
        int index;
    };
    // For batters the index changes at 35 and 55: 34 gives 2, 35 and 54 give 1, and 55 gives 0. A
    // pitcher stands one step better at the same rating, with 25 giving 1 and 40 giving 0. Without
    // a scout the index is 3, even for a 90.
    for (const Projection& c :
         {Projection{true, 25, true, 1}, Projection{true, 25, false, 2}, Projection{true, 34, false, 2},
          Projection{true, 35, false, 1}, Projection{true, 54, false, 1}, Projection{true, 40, true, 0},
          Projection{true, 55, false, 0}, Projection{false, 90, false, 3}})
        EXPECT_EQ(DraftDetailsDialog::ProjectionIndex(c.hasScout, c.rating, c.isPitcher), c.index)
            << c.rating << (c.isPitcher ? " pitcher" : " batter");

    // Each list holds one entry with the name of its band, so the first entry tells which list was
    // chosen.
    ScoutingMetadata metadata;
    metadata.ListDraftReportAwfulPlayers = {"awful"};
    metadata.ListDraftReportBadPlayers = {"bad"};
    metadata.ListDraftReportMediumPlayers = {"medium"};
    metadata.ListDraftReportGoodPlayers = {"good"};
    metadata.ListDraftReportGreatPlayers = {"great"};
    metadata.ListDraftReportAmazingPlayers = {"amazing"};
    // The limits belong to the lower band: up to 14 is awful, 15 to 30 bad, 31 to 45 medium, 46 to
    // 60 good, 61 to 75 great, and 76 is amazing.
    const std::vector<std::pair<int, std::string>> bands = {
        {14, "awful"}, {15, "bad"},  {30, "bad"},   {31, "medium"}, {40, "medium"}, {45, "medium"},
        {46, "good"},  {60, "good"}, {61, "great"}, {75, "great"},  {76, "amazing"}};
    for (const auto& [rating, list] : bands)
        EXPECT_EQ(DraftDetailsDialog::DescriptionsForRating(metadata, rating).front(), list) << rating;

    BaseballBatter prospect;
    // The potential serves as a zero-based index, so 2 picks the third text.
    prospect.setPlayerPotential(2);
    EXPECT_EQ(DraftDetailsDialog::GetReportDescriptionFromRatingAndPotential(prospect, {"a", "b", "c"}), "c");
    // The highest potential lies past the three texts. The choice is then random, so the test
    // accepts each of them.
    prospect.setPlayerPotential(SportsPlayer::POTENTIAL_MAX);
    const std::string drawn =
        DraftDetailsDialog::GetReportDescriptionFromRatingAndPotential(prospect, {"a", "b", "c"});
    EXPECT_TRUE(drawn == "a" || drawn == "b" || drawn == "c") << "a potential past the list draws any entry";
}

TEST(DraftListModelTest, ANewOrderMovesTheKeptRowsAndMakesOnlyTheNewOnes) {
    std::vector<std::shared_ptr<BaseballPlayer>> players;
    for (int index = 0; index < 5; ++index) {
        auto batter = std::make_shared<BaseballBatter>();
        batter->Id = "p" + std::to_string(index);
        players.push_back(batter);
    }
    DraftProspectListModel model;
    // The fifth player is held back, so that the second order has somebody new to bring in.
    model.SetPlayers({players[0], players[1], players[2], players[3]});
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.At(3), players[3]);
    // The counters are connected after the first fill, so they see only the changes from one order
    // to the next.
    int inserted = 0, removed = 0, moved = 0;
    // Qt reports an inclusive range, so rows 2 to 4 count as 4 - 2 + 1 = 3.
    QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int last) { inserted += last - first + 1; });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                     [&](const QModelIndex&, int first, int last) { removed += last - first + 1; });
    // Counts signals and not rows, since one move may carry several rows. The check below
    // therefore asks only for at least one.
    QObject::connect(&model, &QAbstractItemModel::rowsMoved, [&] { ++moved; });

    // From p0 p1 p2 p3 to p3 p0 p4 p2: p1 leaves, p4 is new and p3 comes to the front. p0 and p2
    // keep their order, so nothing else has to be removed or inserted. A model reset would give
    // the right rows but none of these signals.
    model.SetPlayers({players[3], players[0], players[4], players[2]});
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(removed, 1);
    EXPECT_GE(moved, 1);
    ASSERT_EQ(model.rowCount(), 4);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(model.At(row), (std::vector{players[3], players[0], players[4],
                                              players[2]})[static_cast<std::size_t>(row)]);

    // Set back to zero, so that the repeated order is judged by its own signals alone.
    inserted = removed = moved = 0;
    model.SetPlayers({players[3], players[0], players[4], players[2]});
    EXPECT_EQ(inserted + removed + moved, 0) << "the same order changes nothing";
}

} // namespace
} // namespace xb
