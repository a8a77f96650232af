// The draft from the hub on its day: the play button opens it, a paid
// reveal is stored with the season, the user drafts his pick, the computer
// clubs pick to the end, and every pick is found on his club's farm contract.
#include "baseball/BaseballDataContainer.h"
#include "state/DataContainer.h"
#include "ui/HubCareer.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/franchise/DraftScreen.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

TEST(DraftDayTest, TheHubOpensTheDraftWhereTheUserPicksAndTheClubsPickToTheEnd) {
    HubCareer career;
    auto& season = *career.season;
    season.CurrentDay = season.DraftDay();
    ASSERT_TRUE(season.IsDraftOpen());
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

    scene.Click("StartDraftButton");
    scene.RunUntil([&] { return draft->IsUsersTurn(); });
    const int picksBefore = draft->Draft()->PickingTeamIndex() + (draft->Draft()->CurrentRound() - 1) * 30;

    // A reveal is paid for and stored with the season at once.
    auto* list = qobject_cast<QQuickItem*>(scene.Find("PlayersList"));
    ASSERT_TRUE(list);
    scene.RunUntil([&] { return !list->childItems().isEmpty(); });
    scene.stack.scene.Screenshot("draft_mid_way_light.png");
    QObject* row = scene.Find("DraftPlayerCell_0");
    ASSERT_TRUE(row);
    test::Scene::Click(row);
    scene.Advance(300);
    EXPECT_EQ(scene.Text("RatingLabel"), "?");
    scene.Click("RevealButton");
    EXPECT_EQ(career.UserTeam().TrainingPoints(), 100);
    EXPECT_NE(scene.Text("RatingLabel"), "?");
    career.saver->WaitForPendingSaves();
    const auto storedClass = DataContainer::Instance().GetDraftClass<BaseballDraftClass>();
    ASSERT_TRUE(storedClass);
    EXPECT_EQ(storedClass->GetRevealedPlayersCount(), draft->Class()->GetRevealedPlayersCount());
    EXPECT_GT(storedClass->GetRevealedPlayersCount(), 0);
    scene.stack.scene.Screenshot("draft_details_light.png");

    scene.Click("DraftButton");
    EXPECT_FALSE(draft->IsUsersTurn());
    // Later picks of the user go to the lead scout's choice, or the first row.
    scene.RunUntil([&] {
        if (scene.Top() != draft) return true;
        if (draft->IsUsersTurn()) {
            test::Scene::Click(scene.Find("DraftPlayerCell_0"));
            scene.Advance(300);
            scene.Click("DraftButton");
        }
        return false;
    });
    EXPECT_GT(picksBefore, 0) << "the computer clubs picked before the user";
    EXPECT_TRUE(season.HasDraftedPlayers);
    EXPECT_EQ(scene.Top(), scene.Hub());

    int picks = 0;
    for (const auto& team : season.ListTeams)
        for (const auto& player : team->GetListAllPlayers())
            if (player->DraftTeamId == team->Id && player->DraftYear >= 0 && player->CurrentContract &&
                player->CurrentContract->isMinorTeam && player->DraftRound >= 1) {
                ++picks;
            }
    EXPECT_EQ(picks, static_cast<int>(season.ListTeams.size()) * season.DraftRoundsNumber());
    career.saver->WaitForPendingSaves();
    EXPECT_FALSE(DataContainer::Instance().GetDraftClass<BaseballDraftClass>())
        << "the closed draft deletes its class";
}

} // namespace
} // namespace xb
