// The international pick day from the hub: the play button opens the
// scouted prospects, an undo within the countdown signs nobody, and the next
// tap signs the prospect, who joins the user's team.
#include "franchise/ScoutingEngine.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballScouting.h"
#include "ui/HubCareer.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/franchise/ScoutingProspectsScreen.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

// Plays the pick day through the hub's own window, on a career put on day 0 of the preseason with
// its pick still unused. The fixture loads one scout, two reports and two prospects into the
// shared ScoutingEngine, and only then builds the scene over that career. The test taps cards and
// moves the clock, then checks both the screen and the career: the user's roster and whether the
// pick day is still open.
std::shared_ptr<BaseballBatter> Prospect(const std::string& id, const std::string& name) {
    auto prospect = std::make_shared<BaseballBatter>();
    prospect->Id = id;
    prospect->Name = name;
    prospect->preferedPosition = "SS";
    prospect->Age = 18;
    prospect->OriginCity = "Port Avelle";
    return prospect;
}

// The two ids are the report's only links to its scout and prospect, so they must match the ids
// given to the import.
ScoutingReport Report(const std::string& scoutId, const std::string& prospectId, const std::string& text) {
    ScoutingReport report(scoutId, prospectId);
    report.ReportText = text;
    report.Rating = 55;
    report.AccuracyLevel = ScoutingReport::ScoutingReportAccuracy::MEDIUM;
    return report;
}

class PickDayTest : public ::testing::Test {
protected:
    // The season flags and the engine's content are set before the scene exists, so the hub is
    // built on a career already at its pick day.
    PickDayTest() {
        auto& season = *career.season;
        season.IsPreseason = true;
        season.CurrentDay = 0;
        season.HasPickedInternationalProspect = false;
        auto scout = std::make_shared<Scout>("Okafor", 2, "Castamar");
        scout->Id = "scout-okafor";
        auto& scouting = ScoutingEngine::GetInstance();
        // The engine is a singleton, so it is emptied before the import and again in the
        // destructor, keeping one test's prospects out of the next.
        scouting.RestartGame();
        // The second report names "gone-scout", which is not in the list of scouts; its card must
        // cope with a scout that can't be found.
        BaseballScouting::ImportGameSave(
            scouting, {scout},
            {Report("scout-okafor", "p-ruiz", "Quick hands and a calm head at short."),
             Report("gone-scout", "p-lind", "A long swing, but the ball jumps off it.")},
            {Prospect("p-ruiz", "Mateo Ruiz"), Prospect("p-lind", "Aksel Lind")}, {});
        sceneHolder = std::make_unique<HubScene>(career);
    }
    ~PickDayTest() override { ScoutingEngine::GetInstance().RestartGame(); }

    ScoutingProspectsScreen* PickDay() const { return qobject_cast<ScoutingProspectsScreen*>(View().Top()); }
    // Null when there is no card at that index, which lets the test check where the list ends.
    QObject* CardButton(int index) const {
        QObject* card = View().Find(("ProspectCell_" + std::to_string(index)).c_str());
        return card ? ObjectTreeUtils::FindDeepChild(card, QStringLiteral("CardButton")) : nullptr;
    }
    bool IsOnUsersTeam(const std::string& id) const { return career.UserTeam().getPlayerById(id) != nullptr; }

    HubCareer career;
    // Declared after `career`, so it is destroyed before the career it was built on.
    std::unique_ptr<HubScene> sceneHolder;
    HubScene& View() const { return *sceneHolder; }
};

TEST_F(PickDayTest, AnUndoneCountdownSignsNobodyAndTheNextTapSignsTheProspect) {
    View().Settle();
    View().Click("PlayButton");
    View().Advance(400);
    ASSERT_TRUE(PickDay()) << "the play button opens the pick day";
    // Newest first: the last prospect found leads.
    ASSERT_TRUE(CardButton(0));
    ASSERT_TRUE(CardButton(1));
    // Two prospects were imported, so indexes 0 and 1 have cards and 2 has none.
    EXPECT_FALSE(CardButton(2));
    QObject* firstCard = View().Find("ProspectCell_0");
    EXPECT_EQ(ObjectTreeUtils::FindDeepChild(firstCard, QStringLiteral("ProspectName"))
                  ->property("text")
                  .toString(),
              "Aksel Lind");
    EXPECT_EQ(
        ObjectTreeUtils::FindDeepChild(firstCard, QStringLiteral("ScoutLabel"))->property("text").toString(),
        "Scouted by ")
        << "the report's scout is gone";
    View().ScreenshotsInPlace("pick_day");

    test::Scene::Click(CardButton(0));
    View().Advance(1000);
    EXPECT_TRUE(View().IsShown("LoadingLayout"));
    EXPECT_TRUE(PickDay()->IsCounting());
    // The bar drains with the time left to undo.
    ASSERT_TRUE(View().IsShown("CountdownBar"));
    // For a bar that drains evenly, 1 - 1000/delay falls between 0.6 and 0.8 only if the delay is
    // between 2500 and 5000.
    const double left = View().Find("CountdownBar")->property("progress").toDouble();
    EXPECT_GT(left, 0.6);
    EXPECT_LT(left, 0.8);
    View().ScreenshotsInPlace("pick_day_countdown");
    View().Click("UndoButton");
    // With the 1000 before the undo this makes 5000, enough for a countdown that had kept running
    // to end and sign the prospect.
    View().Advance(4000);
    EXPECT_FALSE(IsOnUsersTeam("p-lind")) << "an undo within the countdown signs nothing";
    EXPECT_FALSE(PickDay()->HasProspectArrived());
    EXPECT_TRUE(career.season->IsInternationalPickDay());

    // The other card is tapped this time, so a late signing from the undone tap would show up as
    // p-lind on the team.
    test::Scene::Click(CardButton(1));
    View().Advance(ScoutingProspectsScreen::DELAY_TO_UNDO + 100);
    // Passing the delay only starts the signing; the wait ends once the undo button is gone with
    // the pick screen still on top.
    View().RunUntil([&] { return PickDay() && !View().IsShown("UndoButton"); });
    EXPECT_TRUE(PickDay()->HasProspectArrived());
    EXPECT_TRUE(IsOnUsersTeam("p-ruiz"));
    EXPECT_FALSE(IsOnUsersTeam("p-lind"));
    EXPECT_FALSE(career.season->IsInternationalPickDay()) << "one prospect per pick day";
    View().Advance(400);
    EXPECT_FALSE(View().IsShown("CountdownBar"));
    View().ScreenshotsInPlace("pick_day_signed");

    // A tap on the overlay goes back to the hub.
    View().Click("LoadingLayout");
    View().Advance(400);
    // Ruling out null here keeps the next comparison from passing on two null pointers.
    EXPECT_TRUE(View().Hub());
    EXPECT_EQ(View().Top(), View().Hub());
}

} // namespace
} // namespace xb
