// The franchise player's move to another club at a season's end: he takes the
// champion's ring and his skill points with him when the new club has fewer,
// signs a new contract and the profile follows him; a record whose player is
// not on the old club moves nobody.

#include "careers/MyPlayerEngine.h"
#include "model/PlayerProfile.h"
#include "model/SportsContract.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "support/LongCareer.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// Puts the first batter of the user's club in the franchise player's role within a prepared
// baseball career. The members depend on their order: the season comes from the career, and the
// clubs and the player come from the season.
class FranchisePlayerTeamChangeTest : public ::testing::Test {
protected:
    FranchisePlayerTeamChangeTest() {
        season.SeasonConfig->IsMyFranchisePlayerMode = true;
        me = oldTeam->listBatters.front();
        me->IsMyFranchisePlayer = true;
        engine.CreateFranchisePlayer(*me, false, false);
    }
    // The engine is shared by the whole process, so its player record is cleared for the next
    // test.
    ~FranchisePlayerTeamChangeTest() override { engine.RestartGame(); }

    test::LongCareer career{test::AssetsDir(), "franchise-player-team-change", 6502};
    BaseballSeason& season = *career.season;
    MyPlayerEngine& engine = MyPlayerEngine::GetInstance();
    std::shared_ptr<BaseballTeam> oldTeam = season.GetBaseballTeamById(DataContainer::Instance().getPlayerTeamId());
    // The first club in the list that is not the old one.
    std::shared_ptr<BaseballTeam> newTeam =
        season.ListTeams[0] == oldTeam ? season.ListTeams[1] : season.ListTeams[0];
    std::shared_ptr<BaseballBatter> me;
};

TEST_F(FranchisePlayerTeamChangeTest, HeMovesWithHisRingAndTheSkillPointsTheNewClubLacks) {
    struct Case {
        bool wasChampion;
        int oldPoints;
        int newPoints;
        int oldAfter;
        int newAfter;
    };
    // The points are taken over, not added: 30 against 5 leaves 0 and 30, not 35. With fewer or
    // equal points nothing moves.
    for (const Case& c : {Case{true, 30, 5, 0, 30}, Case{false, 5, 30, 5, 30}, Case{false, 12, 12, 12, 12}}) {
        SCOPED_TRACE(c.oldPoints);
        // The cases share one player, so he moves there, back and there again; his present club is
        // looked up each time.
        auto& from = *season.GetPlayerTeamById(me->Id);
        auto& to = from.Id == newTeam->Id ? *oldTeam : *newTeam;
        season.PlayoffsChampionTeamId = c.wasChampion ? from.Id : to.Id;
        from.SetSkillPoints(c.oldPoints);
        to.SetSkillPoints(c.newPoints);
        // A one-season contract is put back before each move, so the length checked below comes
        // from this move and not from the last.
        me->CurrentContract = std::make_shared<SportsContract>(1, 900, false, false);
        // Rings add up over the cases, so each is measured against the count just before its move.
        const int cups = me->CupTitles;

        ASSERT_TRUE(VornEngine::ChangeTeamInFranchiseMode(season, *engine.GetPlayer(), from, to));
        EXPECT_TRUE(to.getPlayerById(me->Id));
        EXPECT_FALSE(from.getPlayerById(me->Id));
        EXPECT_EQ(me->CupTitles, cups + (c.wasChampion ? 1 : 0));
        EXPECT_EQ(from.SkillPoints(), c.oldAfter);
        EXPECT_EQ(to.SkillPoints(), c.newAfter);
        EXPECT_EQ(me->CurrentContract->remainingDuration, MyPlayerEngine::CONTRACT_SEASONS);
        EXPECT_EQ(DataContainer::Instance().GetPlayer()->TeamId, to.Id);
    }
}

TEST_F(FranchisePlayerTeamChangeTest, ARecordWhosePlayerIsNotOnTheOldClubMovesNobody) {
    const auto before = newTeam->GetListAllPlayers().size();
    // The clubs are passed the wrong way round: the player is on the old club, so he is not found
    // on the one he should leave. The call returns false and rosters and profile stay as they
    // were.
    EXPECT_FALSE(VornEngine::ChangeTeamInFranchiseMode(season, *engine.GetPlayer(), *newTeam, *oldTeam));
    EXPECT_EQ(newTeam->GetListAllPlayers().size(), before);
    EXPECT_TRUE(oldTeam->getPlayerById(me->Id));
    EXPECT_EQ(DataContainer::Instance().GetPlayer()->TeamId, oldTeam->Id);
}

} // namespace
} // namespace xb
